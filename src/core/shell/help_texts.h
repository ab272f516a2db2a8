// The help window's topics: their titles and texts, and the window caption
// each one gets.
#pragma once

#include <array>
#include <string>

namespace duo {

// The topics a Help menu can open, by topic number.
inline constexpr std::array<int, 10> help_topics = {1, 2, 3, 7, 12, 16, 17, 18, 20, 21};

// The title shown at the top of the help window; empty for a number that is
// not a topic.
std::string help_title(int topic);

// The text of a topic; empty for a number that is not a topic.
std::string help_text(int topic);

// The help window's caption: the topic's title for the topics above 16,
// "Glossary" for the others.
std::string help_caption(int topic);

}  // namespace duo
