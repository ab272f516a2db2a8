// Player names as sign-in sees them: the display name, names compared with
// letter case ignored, and the order of the sorted list of players.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duo {

// The name up to, not including, its first blank.
std::string display_name(std::string_view name);

// Equal when letter case is ignored, in any script (UTF-8 text; a byte that
// is not UTF-8 compares as itself).
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// The names in alphabetical order, letter case ignored; names that differ
// only in case stand in byte order.
std::vector<std::string> sorted_for_list(std::vector<std::string> names);

// The name with its letter case folded, as UTF-8 text: two names are the
// same ignoring case exactly when their folded forms are equal, and folded
// forms in byte order are in the list's order. A byte that is not UTF-8
// stays apart from every character (after them all).
std::string folded_name(std::string_view name);

// The list of players as sign-in shows it: the names sorted for the list,
// and beside each its folded form.
struct PlayerList {
    std::vector<std::string> names;
    std::vector<std::string> folded;
};
PlayerList player_list(std::vector<std::string> names);

// Whether the list holds `name` with letter case ignored.
bool listed_ignoring_case(const PlayerList& list, std::string_view name);

// The names of the list in whose folded form the folded `typed` text
// stands, in the list's order; every name when `typed` is empty.
std::vector<std::string> names_containing(const PlayerList& list, std::string_view typed);

}  // namespace duo
