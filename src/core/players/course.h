// The recommended course of games: every practice function in Calculate
// Value and then in Figure Formula and Calculate, each followed by the
// Algebra Game level that first uses the next function in its ways to play,
// up to level 21 in Figure Formula and Calculate, where the course ends.
#pragma once

#include <cstdint>
#include <string>

#include "text/translation.h"

namespace duo {

struct CoursePosition {
    std::int16_t game_number = 101;
    int way_to_play = 0;
    friend bool operator==(const CoursePosition&, const CoursePosition&) = default;
};

// The last position: level 21 played as Figure Formula and Calculate.
bool course_ends(const CoursePosition& at);

// The next position of the course. Past the last one the table leads back
// to level 21 in Calculate Value, but the summary offers no step there.
CoursePosition next_in_course(const CoursePosition& at);

// How the confirmation names a game: its game name, detail and way to play
// put together. Level 21 ends its detail in "..." only as the game played.
std::string game_description(const CoursePosition& game, bool as_next_game);

// The text of the confirmation before advancing from `from` to `to`.
std::string advance_message(const CoursePosition& from, const CoursePosition& to);

// TRANSLATORS: the title of the message box before advancing, and the
// caption of the score summary's button that asks it: a button 367 px
// wide, bold 13 px letters.
inline constexpr const char* advance_title = N_("Advance to the next recommended game");

}  // namespace duo
