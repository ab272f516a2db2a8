// The list of players: names folded for comparing with letter case ignored,
// and the list's order, whatever the names have in common.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "players/player_names.h"

namespace duo {
namespace {

TEST(FoldedName, LowersEveryScriptAndKeepsWhatIsNotUtf8Apart) {
    const struct {
        std::string name, folded;
    } cases[] = {
        {"", ""},
        {"Ann LEE-Smith 2", "ann lee-smith 2"},
        {"\xC3\x89MILE \xC3\x89mile", "\xC3\xA9mile \xC3\xA9mile"},    // ÉMILE Émile
        {"\xD0\x90\xD0\xBD\xD1\x8F", "\xD0\xB0\xD0\xBD\xD1\x8F"},      // Аня
        {std::string("A\0B", 3), std::string("a\0b", 3)},
        {"Zo\xFF" "E", "zo\xF8\xFF" "e"},                                 // a stray byte
        {"\xC3Z", "\xF8\xC3z"},                                           // a sequence cut short
    };
    for (const auto& c : cases) EXPECT_EQ(folded_name(c.name), c.folded) << c.name;
}

// Alphabetical with letter case ignored, names alike but for case in byte
// order, a name before the longer names it begins, a byte that is not UTF-8
// after every character.
TEST(PlayerList, TheOrderOfTheList) {
    const std::vector<std::string> sorted = {
        "",
        std::string("ab\0", 3),
        "abcdefgh",
        "ABCDEFGH1",
        "abcdefgh1",
        "abcdefghABCDEFGH",
        "abcdefghabcdefgh",
        "abcdefghabcdefgh\x01",
        "abcdefghabcdefghZ",
        "Ann",
        "ann",
        "Ann Lee",
        "ann lee",
        "Player 10",
        "Player 100000",
        "Player 9",
        "Zed",
        "\xC3\x89mile",
        "\xC3\xA9mile",
        "\xFF",
    };
    std::vector<std::string> shuffled = sorted;
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
    const PlayerList list = player_list(shuffled);
    EXPECT_EQ(list.names, sorted);
    ASSERT_EQ(list.folded.size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(list.folded[i], folded_name(sorted[i])) << i;
}

// Many names that share long beginnings and differ in case, in length and
// past their first eight bytes: the list holds them in the order of their
// folded forms, then of the names.
TEST(PlayerList, ManyNamesAlikeStandAsTheirFoldedFormsThenTheNames) {
    const std::string pieces[] = {"a", "A", "b", "B", " ", std::string(1, '\0'), "\xC3\x89", "\xC3\xA9", "\xFF",
                                  "Player ", "PLAYER "};
    std::uint64_t state = 12345;
    const auto below = [&state](std::uint64_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    std::vector<std::string> names;
    for (int i = 0; i < 6000; ++i) {
        std::string name = below(3) == 0 ? std::string() : "Player PLAYER ";
        for (std::size_t n = below(9); n > 0; --n) name += pieces[below(std::size(pieces))];
        names.push_back(name);
    }
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = folded_name(a), fb = folded_name(b);
        return fa != fb ? fa < fb : a < b;
    });
    const PlayerList list = player_list(names);
    EXPECT_EQ(list.names, expected);
    ASSERT_EQ(list.folded.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list.folded[i], folded_name(expected[i])) << i;
}

}  // namespace
}  // namespace duo
