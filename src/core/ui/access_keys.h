// Access keys of a menu: Alt and the underlined letter choose an item of the
// menu bar, the letter alone an item of an open menu. Both front ends mark
// them as a desktop menu does, with "&" before the key ("&File").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duo {

// The texts of one menu level's items: each caption with the "&" marker
// before its access key. The first letter or digit that starts a word comes
// first, then any other letter or digit, each item taking one that no item
// before it took (letter case ignored); an item left without one gets none.
// A "&" of the caption itself is doubled ("&&").
std::vector<std::string> with_access_keys(const std::vector<std::string>& captions);

// A menu text as the player reads it: the markers taken out, "&&" read as "&".
std::string without_access_key(std::string_view text);

}  // namespace duo
