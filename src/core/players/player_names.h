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

}  // namespace duo
