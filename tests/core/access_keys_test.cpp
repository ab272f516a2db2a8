// The menus' access keys, as both front ends mark them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/access_keys.h"

namespace duo {
namespace {

// Letters are compared without case: in the fifth case "AB" finds a taken by "ab" and marks B, and
// "ba" finds both its letters taken and gets no key, as do "S" and "- -".
TEST(AccessKeys, TakeAFreeWordStartThenAnyFreeLetterOrDigit) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"File", "Font", "Help"}, {"&File", "F&ont", "&Help"}},
        {{"Sound On", "Sound Off"}, {"&Sound On", "Sound &Off"}},
        {{"Save & Quit"}, {"&Save && Quit"}},
        {{"10 Problems", "1 Problem"}, {"&10 Problems", "1 &Problem"}},
        {{"ab", "AB", "ba"}, {"&ab", "A&B", "ba"}},
        {{"(x)", "- -"}, {"(&x)", "- -"}},
        {{"Sound", "Save", "S", "Tom & Jerry"}, {"&Sound", "S&ave", "S", "&Tom && Jerry"}},
        {{}, {}},
    };
    // A literal ampersand comes back doubled so that it is not read as a marker; the caption count
    // in the message tells a failing case apart.
    for (const auto& [captions, keyed] : cases) EXPECT_EQ(with_access_keys(captions), keyed) << captions.size();
}

TEST(AccessKeys, TheTextAsReadHasTheMarkersTakenOut) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"&Tom && Jerry", "Tom & Jerry"},
        {"F&ont", "Font"},
        {"- -", "- -"},
        {"&\xc3\x9c" "bung", "\xc3\x9c" "bung"},
        {"A&", "A&"},
        {"", ""},
    };
    // A doubled marker reads as one ampersand, and a lone one at the end, as in "A&", stays as
    // written.
    for (const auto& [text, plain] : cases) EXPECT_EQ(without_access_key(text), plain) << text;
}

}  // namespace
}  // namespace duo
