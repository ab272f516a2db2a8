// The rank ladders, the averages of a player's scores and the promotion rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/ranks.h"

namespace duo {
namespace {

// A value to rank, the step rank_of must give on the chosen ladder, and that step's caption and
// name.
struct RankCase {
    bool time_trial;
    double value;
    int step;
    const char* caption;
    const char* name;
};

class RankAtBoundaries : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankAtBoundaries, StepCaptionAndName) {
    const RankCase& c = GetParam();
    const Ladder& steps = ladder(c.time_trial);
    // rank_of's result indexes the ladder directly, so it must stay within the ladder's steps.
    const int rank = rank_of(c.value, steps);
    EXPECT_EQ(rank, c.step);
    EXPECT_EQ(std::string(steps[rank].caption), c.caption);
    EXPECT_EQ(std::string(steps[rank].name), c.name);
}

// Each threshold is tried with the value just below it: 799.9 and 149.99 stay NOVICE, so a
// fraction is not rounded up into the next step; -32768 and 32767 are the extremes of a 16-bit
// score. Captions are compared exactly, padding included, as it differs between steps and ladders.
INSTANTIATE_TEST_SUITE_P(
    Ladders, RankAtBoundaries,
    ::testing::Values(
        RankCase{false, -32768, 0, "   0   NOVICE", "novice"}, RankCase{false, -20, 0, "   0   NOVICE", "novice"},
        RankCase{false, 799, 0, "   0   NOVICE", "novice"}, RankCase{false, 799.9, 0, "   0   NOVICE", "novice"},
        RankCase{false, 800, 1, "  800   LEARNER", "player"}, RankCase{false, 899, 1, "  800   LEARNER", "player"},
        RankCase{false, 900, 2, "  900   VETERAN", "veteran"}, RankCase{false, 999, 2, "  900   VETERAN", "veteran"},
        RankCase{false, 1000, 3, "  1000   CALCULATOR", "calculator"},
        RankCase{false, 1099, 3, "  1000   CALCULATOR", "calculator"},
        RankCase{false, 1100, 4, "  1100   MATH PRO", "math pro"},
        RankCase{false, 1149, 4, "  1100   MATH PRO", "math pro"},
        RankCase{false, 1150, 5, "  1150   MATH WHIZ", "math whiz"},
        RankCase{false, 1199, 5, "  1150   MATH WHIZ", "math whiz"},
        RankCase{false, 1200, 6, "  1200   MATH GENIUS", "math genius"},
        RankCase{false, 1229, 6, "  1200   MATH GENIUS", "math genius"},
        RankCase{false, 1230, 7, "  1230   NUMERION", "Numerion"},
        RankCase{false, 32767, 7, "  1230   NUMERION", "Numerion"},
        RankCase{true, -160, 0, "   0   NOVICE", "novice"}, RankCase{true, 149, 0, "   0   NOVICE", "novice"},
        RankCase{true, 149.99, 0, "   0   NOVICE", "novice"}, RankCase{true, 150, 1, "  150   LEARNER", "player"},
        RankCase{true, 299, 1, "  150   LEARNER", "player"}, RankCase{true, 300, 2, "  300   VETERAN", "veteran"},
        RankCase{true, 449, 2, "  300   VETERAN", "veteran"},
        RankCase{true, 450, 3, "    450   CALCULATOR", "calculator"},
        RankCase{true, 599, 3, "    450   CALCULATOR", "calculator"},
        RankCase{true, 600, 4, "    600   MATH PRO", "math pro"},
        RankCase{true, 749, 4, "    600   MATH PRO", "math pro"},
        RankCase{true, 750, 5, "    750   MATH WHIZ", "math whiz"},
        RankCase{true, 999, 5, "    750   MATH WHIZ", "math whiz"},
        RankCase{true, 1000, 6, "  1000   MATH GENIUS", "math genius"},
        RankCase{true, 1249, 6, "  1000   MATH GENIUS", "math genius"},
        RankCase{true, 1250, 7, "  1250   NUMERION", "Numerion"},
        RankCase{true, 2000, 7, "  1250   NUMERION", "Numerion"}),
    [](const ::testing::TestParamInfo<RankCase>& info) {
        // Test names take only letters, digits and underscores: -20 becomes "-20.000000" and then
        // "m20p000000".
        std::string v = std::to_string(info.param.value);
        for (char& ch : v)
            if (ch == '-') ch = 'm';
            else if (ch == '.') ch = 'p';
        return std::string(info.param.time_trial ? "TimeTrial_" : "TenProblem_") + v;
    });

struct AverageCase {
    const char* name;
    std::vector<std::int16_t> scores;
    double recent;
    int earlier;
};

class Averaging : public ::testing::TestWithParam<AverageCase> {};

TEST_P(Averaging, RecentAndEarlier) {
    const Averages a = averages(GetParam().scores);
    EXPECT_DOUBLE_EQ(a.recent, GetParam().recent);
    EXPECT_EQ(a.earlier, GetParam().earlier);
}

// Scores 100, 200, up to 100 × n.
std::vector<std::int16_t> one_to(int n) {
    std::vector<std::int16_t> v;
    for (int i = 1; i <= n; ++i) v.push_back(static_cast<std::int16_t>(100 * i));
    return v;
}

// Eleven games: the first, nine alike, and the last.
std::vector<std::int16_t> eleven(int first, int middle, int last) {
    // With eleven games, the recent average is games 2 to 11, (9 × middle + last) / 10, and the
    // earlier one is games 1 to 10, (first + 9 × middle) / 10.
    std::vector<std::int16_t> v{static_cast<std::int16_t>(first)};
    v.insert(v.end(), 9, static_cast<std::int16_t>(middle));
    v.push_back(static_cast<std::int16_t>(last));
    return v;
}

// Earlier stays 0 below eleven games. ElevenGames: recent 200 to 1100 averages 650, earlier 100 to
// 1000 averages 550. Earlier rounds halves to even: (805 + 7200) / 10 = 800.5 gives 800, (806 +
// 7209) / 10 = 801.5 gives 802, -20.5 gives -20 and -21.5 gives -22; recent is not rounded, 7209 /
// 10 = 720.9.
INSTANTIATE_TEST_SUITE_P(
    Scores, Averaging,
    ::testing::Values(AverageCase{"NoGames", {}, 0, 0}, AverageCase{"OneGame", {1040}, 1040, 0},
                      AverageCase{"ThreeGames", {900, 905, 899}, 2704.0 / 3, 0},
                      AverageCase{"TenGames", one_to(10), 550, 0},
                      AverageCase{"ElevenGames", one_to(11), 650, 550},
                      // games 6 to 15, and 5 to 14
                      AverageCase{"FifteenGames", one_to(15), 1050, 950},
                      AverageCase{"HalfRoundsDownToEven", eleven(805, 800, 0), 720, 800},
                      AverageCase{"HalfRoundsUpToEven", eleven(806, 801, 0), 720.9, 802},
                      AverageCase{"NegativeHalfToEven", eleven(-25, -20, 0), -18, -20},
                      AverageCase{"NegativeHalfUpToEven", eleven(-26, -21, 0), -18.9, -22},
                      AverageCase{"AllNegative", {-200, -160, -180}, -180, 0}),
    [](const ::testing::TestParamInfo<AverageCase>& info) { return std::string(info.param.name); });

struct PromotionCase {
    const char* name;
    bool time_trial;
    std::vector<std::int16_t> scores;
    bool promoted;
};

class Promoting : public ::testing::TestWithParam<PromotionCase> {};

// promoted compares the ranks of the earlier and recent averages on the given ladder.
TEST_P(Promoting, WhenTheAverageClimbsIntoAHigherRank) {
    const PromotionCase& c = GetParam();
    EXPECT_EQ(promoted(averages(c.scores), ladder(c.time_trial)), c.promoted);
}

// From890To905: 890 is LEARNER and (8010 + 1040) / 10 = 905 is VETERAN. From810To850: both
// LEARNER. ToExactlyTheThreshold reaches 900 exactly. FromNothing climbs from 0 to 800 and still
// counts as no promotion. TimeTrialLadder: 440 to 460 crosses 450; TimeTrialWithinRank: 460 to 514
// does not; on the ten-problem ladder 440 and 460 are both NOVICE.
INSTANTIATE_TEST_SUITE_P(
    Averages, Promoting,
    ::testing::Values(
        PromotionCase{"From890To905", false, eleven(890, 890, 1040), true},
        PromotionCase{"From810To850", false, eleven(810, 810, 1210), false},
        PromotionCase{"ToExactlyTheThreshold", false, eleven(890, 890, 990), true},
        // 899.5 rounds to 900, already VETERAN: the climb to 900.4 is no promotion
        PromotionCase{"EarlierRoundedIntoTheSameRank", false, eleven(895, 900, 904), false},
        PromotionCase{"Falling", false, eleven(1000, 1000, 0), false},
        PromotionCase{"TenGamesNever", false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1300}, false},
        PromotionCase{"FromNothing", false, eleven(0, 0, 8000), false},
        PromotionCase{"TimeTrialLadder", true, eleven(440, 440, 640), true},
        PromotionCase{"TimeTrialWithinRank", true, eleven(460, 460, 1000), false},
        PromotionCase{"ThatLadderOnlyOnTenProblems", false, eleven(440, 440, 640), false}),
    [](const ::testing::TestParamInfo<PromotionCase>& info) { return std::string(info.param.name); });

// Only letters are raised to capitals; digits, spaces, the division sign and ß come out unchanged.
TEST(Capitals, OnlyLettersChange) {
    EXPECT_EQ(capitals("math pro"), "MATH PRO");
    EXPECT_EQ(capitals("Numerion"), "NUMERION");
    // A translated name keeps its accents; the division sign and ß stay.
    EXPECT_EQ(capitals("campe\u00f3n \u00e4\u00fe\u00f7\u00df 1"), "CAMPE\u00d3N \u00c4\u00de\u00f7\u00df 1");
}

}  // namespace
}  // namespace duo
