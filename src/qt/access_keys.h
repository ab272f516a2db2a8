// Access keys of a menu: Alt and the underlined letter choose an item of the
// menu bar, the letter alone an item of an open menu.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace duo {

// The texts of one menu's items: each caption with the "&" marker before its
// access key. The first letter of a word comes first, then any other letter
// or digit, each item taking one that no item before it took; an item left
// without one gets none. A "&" of the caption itself is kept as "&&".
std::vector<QString> with_access_keys(const std::vector<std::string>& captions);

// A menu text as the player reads it: the markers taken out.
QString without_access_key(const QString& text);

}  // namespace duo
