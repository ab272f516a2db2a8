// "Language" in the Settings menu of the board and the summary: one item
// for each language the game has a catalogue for, each named in its own
// language, the one spoken ticked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/elements.h"

namespace duo {

// `languages` are catalogue codes, "en" first; with fewer than two there is
// nothing to choose and the item is disabled.
MenuItem make_language_menu(const std::vector<std::string>& languages);
// Ticks the language spoken.
void apply_language_state(MenuBar& menu, const std::vector<std::string>& languages);
// The code of a Language item chosen from a menu bar, or nothing for any
// other item.
std::optional<std::string> language_menu_command(const std::vector<std::string>& languages,
                                                 std::string_view name, int index);

}  // namespace duo
