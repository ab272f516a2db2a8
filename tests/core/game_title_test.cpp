/*
 * Checks the free functions that turn a game number into its title and window caption, its level
 * number and its time-trial limit, and the number-to-text and clamped-addition helpers.
 */
#include <gtest/gtest.h>

#include "engine/settings.h"

namespace duo {
namespace {

// The caption is a fixed prefix followed by the title, with wider spacing for algebra games. The
// tables give the full padded strings, so every blank counts.
TEST(GameTitle, CaptionAndTitleForEachKindOfGame) {
    struct Case {
        int game_number;
        std::string title, caption;
    };
    // Games 101 to 121 are practice games named after their formula. 202 speaks of either of two
    // functions, 203 to 221 of any one of n functions, and 222 carries its own name.
    const Case cases[] = {
        {101, "Practice Game               z = Maximum(x,y) or z = Minimum(x,y)",
         "Algebra - Duomara              Practice Game               z = Maximum(x,y) or z = Minimum(x,y)"},
        {121, "Practice Game               z = a|x³| + b|y³| + c (a,b not = 0)",
         "Algebra - Duomara              Practice Game               z = a|x³| + b|y³| + c (a,b not = 0)"},
        {202, "Algebra Game                          Either of two functions",
         "Algebra - Duomara                       Algebra Game                          Either of two functions"},
        {203, "Algebra Game                          Any 1 of  3 functions",
         "Algebra - Duomara                       Algebra Game                          Any 1 of  3 functions"},
        {221, "Algebra Game                          Any 1 of  21 functions",
         "Algebra - Duomara                       Algebra Game                          Any 1 of  21 functions"},
        {222, "Algebra Game                          Numerion Level",
         "Algebra - Duomara                       Algebra Game                          Numerion Level"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game_title(c.game_number), c.title) << c.game_number;
        EXPECT_EQ(window_caption(c.game_number), c.caption) << c.game_number;
    }
}

TEST(GameNumbers, LevelLabelNumberAndTimeTrialLimit) {
    EXPECT_EQ(level_number(101), 1);
    EXPECT_EQ(level_number(107), 7);
    EXPECT_EQ(level_number(202), 1);
    EXPECT_EQ(level_number(222), 21);

    struct Case {
        int game_number, way, limit;
    };
    // Practice games allow 60 whatever the way to play. Algebra games allow 120, except way 2,
    // which allows 300, as 202 and 222 show.
    for (const Case& c : {Case{101, 0, 60}, Case{115, 2, 60}, Case{121, 1, 60}, Case{202, 0, 120},
                          Case{210, 1, 120}, Case{202, 2, 300}, Case{222, 2, 300}, Case{222, 0, 120}})
        EXPECT_EQ(time_trial_limit(c.game_number, c.way), c.limit) << c.game_number << " way " << c.way;
}

// space_signed gives zero and positive numbers a leading blank so they line up with negative ones.
// saturating_add clamps to the range -32768 to 32767, so 32700 + 127 stops at 32767.
TEST(Numbers, PlainSpaceSignedAndSaturation) {
    EXPECT_EQ(plain(-2), "-2");
    EXPECT_EQ(plain(0), "0");
    EXPECT_EQ(space_signed(3), " 3");
    EXPECT_EQ(space_signed(0), " 0");
    EXPECT_EQ(space_signed(-20), "-20");
    EXPECT_EQ(saturating_add(32700, 127), 32767);
    EXPECT_EQ(saturating_add(-32760, -20), -32768);
    EXPECT_EQ(saturating_add(100, 27), 127);
}

}  // namespace
}  // namespace duo
