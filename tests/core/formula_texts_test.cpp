/*
 * Checks the formula text and the four hint texts built for a generated problem. The first suite
 * calls problem_texts directly with a game number, a family, which of the family's formulas is
 * meant, and the parameters a, b and c. The second suite fills a GameState and lets
 * write_problem_texts pick the formula from the state's own flags. Both suites are table-driven
 * and name each generated test after its case, so a failure points at one row of the table.
 */
#include "engine/formula_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace duo {
namespace {

// Practice games are numbered 100 plus the family they drill, so practice_of(7) is 107.
constexpr int practice_of(int family) { return 100 + family; }
// Algebra levels are numbered from 202 upward, so level(1) is 202 and level(7) is 208.
constexpr int level(int l) { return 201 + l; }
// Written out on its own because level(21) would give 222, the one game whose texts speak of "a
// times" or "a plus" a function.
constexpr int level_21 = 222;

// One row of the problem_texts table, with the expected formula and hints written out in full so
// that every space and sign is compared.
struct TextCase {
    const char* name;
    int game_number;
    int family;
    // Chooses between the two formulas of a family: true gives the first, such as Maximum for
    // family 1 or x²/y for family 12, and false gives the other, such as Minimum or y/x.
    bool first_formula;
    // Parameters passed straight through. Families that do not use one leave it 0, and the
    // expected texts show only the parameters the family prints.
    int a, b, c;
    const char* formula;
    // Exactly four hints are expected. Where a game has fewer distinct hints, the last distinct
    // one fills the remaining places, as the practice rows show with hint 1 written four times.
    std::array<const char*, 4> hints;
};

// Practice rows give a single hint 1 with no alternative. Algebra rows first offer both formulas
// of the family joined by "or", then name the chosen one. Level 21 adds the value of a as a
// further step. For families with a and b, each hint adds one more value, so the linear_algebra
// row goes from ax + b to a = 2 and then to b = -1. Positive values are padded with a blank, as in
// "a =  2".
const TextCase text_cases[] = {
    // Maximum and Minimum.
    {"max_practice", practice_of(1), 1, true, 1, 0, 0, "z = Maximum(x,y)",
     {"Hint 1: z = Maximum(x,y)", "Hint 1: z = Maximum(x,y)", "Hint 1: z = Maximum(x,y)",
      "Hint 1: z = Maximum(x,y)"}},
    {"abs_min_algebra", level(4), 2, false, 1, 0, 0, "z = Minimum(|x|,|y|)",
     {"Hint 1:  z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)", "Hint 2: z = Minimum(|x|,|y|)",
      "Hint 2: z = Minimum(|x|,|y|)", "Hint 2: z = Minimum(|x|,|y|)"}},
    {"max_level_21_negative_a", level_21, 1, true, -3, 0, 0, "z = -3(Maximum(x,y))",
     {"Hint 1:  z = a times the Min(x,y) or z = a times the Max(x,y)",
      "Hint 2: z = a times the Maximum(x,y)", "Hint 3: z = a times the Maximum(x,y), a = -3",
      "Hint 3: z = a times the Maximum(x,y), a = -3"}},
    {"abs_min_level_21_a_one", level_21, 2, false, 1, 0, 0, "z = Minimum(|x|,|y|)",
     {"Hint 1:  z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)",
      "Hint 2: z = a times the Minimum(|x|,|y|)", "Hint 3: z = a times the Minimum(|x|,|y|), a = 1",
      "Hint 3: z = a times the Minimum(|x|,|y|), a = 1"}},

    // Averages: hint 2 repeats hint 1 below level 21.
    {"average_practice", practice_of(3), 3, true, 0, 0, 0, "z = (x + y)/2, drop remainder",
     {"Hint 1:   z =  average of x and y, drop remainder", "Hint 1:   z =  average of x and y, drop remainder",
      "Hint 1:   z =  average of x and y, drop remainder", "Hint 1:   z =  average of x and y, drop remainder"}},
    {"abs_average_algebra", level(9), 4, true, 0, 0, 0, "z = (|x| + |y|)/2, drop remainder",
     {"Hint 1:   z =  average of |x| and |y|, drop remainder ",
      "Hint 1:   z =  average of |x| and |y|, drop remainder ",
      "Hint 1:   z =  average of |x| and |y|, drop remainder ",
      "Hint 1:   z =  average of |x| and |y|, drop remainder "}},
    {"average_level_21_a_zero", level_21, 3, true, 0, 0, 0, "z = (x + y)/2, drop remainder",
     {"Hint 1:   z =  a plus the average of x and y, drop remainder ",
      "Hint 2:   z =  a plus the average of x and y, drop remainder , a = 0",
      "Hint 2:   z =  a plus the average of x and y, drop remainder , a = 0",
      "Hint 2:   z =  a plus the average of x and y, drop remainder , a = 0"}},
    {"average_level_21_negative_a", level_21, 3, true, -3, 0, 0,
     "z = -3  + ((x + y)/2), drop remainder) ",
     {"Hint 1:   z =  a plus the average of x and y, drop remainder ",
      "Hint 2:   z =  a plus the average of x and y, drop remainder , a = -3",
      "Hint 2:   z =  a plus the average of x and y, drop remainder , a = -3",
      "Hint 2:   z =  a plus the average of x and y, drop remainder , a = -3"}},
    {"abs_average_level_21", level_21, 4, true, 2, 0, 0, "z = 2 + ((|x| + |y|)/2), drop remainder) ",
     {"Hint 1:   z =  a plus the average of |x| and |y|, drop remainder ",
      "Hint 2:   z =  a plus the average of |x| and |y| + , a = 2",
      "Hint 2:   z =  a plus the average of |x| and |y| + , a = 2",
      "Hint 2:   z =  a plus the average of |x| and |y| + , a = 2"}},

    // Quotients.
    {"quotient_practice_second", practice_of(5), 5, false, 1, 0, 0, "z = y/x, drop remainder",
     {"Hint 1: z = y/x, drop remainder", "Hint 1: z = y/x, drop remainder", "Hint 1: z = y/x, drop remainder",
      "Hint 1: z = y/x, drop remainder"}},
    {"abs_quotient_algebra_trailing_blank", level(6), 6, true, 1, 0, 0, "z = |x|/y, drop remainder ",
     {"Hint 1: z = |x|/y or z = |y|/x  drop remainder", "Hint 2: z = |x|/y, drop remainder",
      "Hint 2: z = |x|/y, drop remainder", "Hint 2: z = |x|/y, drop remainder"}},
    {"square_quotient_practice", practice_of(12), 12, true, 1, 0, 0, "z = x²/y, drop remainder",
     {"Hint 1: z = x²/y, drop remainder", "Hint 1: z = x²/y, drop remainder", "Hint 1: z = x²/y, drop remainder",
      "Hint 1: z = x²/y, drop remainder"}},
    {"cube_quotient_algebra_family_pair", level(15), 13, true, 1, 0, 0, "z = x³/y, drop remainder",
     {"Hint 1: z = x³/y  or  z = y³/x  drop remainder", "Hint 2: z = x³/y, drop remainder",
      "Hint 2: z = x³/y, drop remainder", "Hint 2: z = x³/y, drop remainder"}},
    {"cube_quotient_level_21", level_21, 13, false, 2, 0, 0, "z = 2(y³/x, drop remainder)",
     {"Hint 1: z = a(x³/y) or z = a(y³/x)  drop remainder", "Hint 2: z = a(y³/x), drop remainder",
      "Hint 3: z = a(y³/x), drop remainder, a = 2", "Hint 3: z = a(y³/x), drop remainder, a = 2"}},
    {"abs_cube_quotient_level_21", level_21, 14, true, -1, 0, 0, "z = -1(|x³|/y, drop remainder)",
     {"Hint 1: z = a(|x³|/y) or z = a(|y³|/x)  drop remainder", "Hint 2: z = a(|x³|/y), drop remainder",
      "Hint 3: z = a(|x³|/y), drop remainder, a = -1", "Hint 3: z = a(|x³|/y), drop remainder, a = -1"}},

    // One variable with a and b.
    {"linear_algebra", level(7), 7, true, 2, -1, 0, "z = 2x  - 1",
     {"Hint 1:   z = ax + b or z = ay + b", "Hint 2:   z = ax + b", "Hint 3:   z = ax + b , a =  2",
      "Hint 4:   z = ax + b , a =  2 , b = -1"}},
    {"abs_linear_practice_b_zero", practice_of(8), 8, false, -1, 0, 0, "z = -|y| ",
     {"Hint 1:   z = a|y| + b", "Hint 2:   z = a|y| + b , a = -1", "Hint 3:   z = a|y| + b , a = -1 , b =  0",
      "Hint 3:   z = a|y| + b , a = -1 , b =  0"}},
    {"square_practice", practice_of(9), 9, true, 1, -2, 0, "z = x²  - 2",
     {"Hint 1:   z = ax² + b", "Hint 2:   z = ax² + b , a =  1", "Hint 3:   z = ax² + b , a =  1 , b = -2",
      "Hint 3:   z = ax² + b , a =  1 , b = -2"}},
    {"abs_cube_level_21", level_21, 16, false, -2, 2, 0, "z = -2|y³|  + 2",
     {"Hint 1:   z = a|x³| + b or z = a|y³| + b", "Hint 2:   z = a|y³| + b", "Hint 3:   z = a|y³| + b , a = -2",
      "Hint 4:   z = a|y³| + b , a = -2 , b =  2"}},

    // Product of x and y.
    {"product_practice", practice_of(10), 10, true, -2, 2, 0, "z = -2xy  + 2 ",
     {"Hint 1:   z =  axy + b , a = -2", "Hint 2:   z =  axy + b , a = -2 , b =  2",
      "Hint 2:   z =  axy + b , a = -2 , b =  2", "Hint 2:   z =  axy + b , a = -2 , b =  2"}},
    {"abs_product_algebra", level(11), 11, true, -1, 0, 0, "z = - |xy| ",
     {"Hint 1:   z =  a|xy| + b", "Hint 2:   z =  a|xy| + b , a = -1", "Hint 3:   z =  a|xy| + b , a = -1 , b =  0",
      "Hint 3:   z =  a|xy| + b , a = -1 , b =  0"}},

    // Two variables with a, b and c.
    {"plane_algebra_c_zero", level(20), 17, true, 2, 1, 0, "z = 2x  +  y ",
     {"Hint 1:   z = ax + by + c", "Hint 2:   z = ax + by + c , a =  2",
      "Hint 3:   z = ax + by + c , a =  2 , b =  1", "Hint 4:   z = ax + by + c , a =  2 , b =  1 , c =  0"}},
    {"abs_plane_practice", practice_of(18), 18, true, -2, -1, 1, "z = - 2|x|  - |y| +  1 ",
     {"Hint 1:   z =  a|x| + b|y| + c , a = -2", "Hint 2:   z =  a|x| + b|y| + c , a = -2 , b = -1",
      "Hint 3:   z =  a|x| + b|y| + c , a = -2 , b = -1 , c =  1",
      "Hint 3:   z =  a|x| + b|y| + c , a = -2 , b = -1 , c =  1"}},
    {"squares_level_21", level_21, 19, true, -1, -2, -1, "z = -x²  - 2y²  - 1 ",
     {"Hint 1:   z = ax² + by² + c", "Hint 2:   z = ax² + by² + c , a = -1",
      "Hint 3:   z = ax² + by² + c , a = -1 , b = -2", "Hint 4:   z = ax² + by² + c , a = -1 , b = -2 , c = -1"}},
    {"abs_cubes_level_21", level_21, 21, true, 1, 2, -1, "z = |x³|  + 2|y³| - 1 ",
     {"Hint 1:   z =  a|x³| + b|y³| + c", "Hint 2:   z =  a|x³| + b|y³| + c , a =  1",
      "Hint 3:   z =  a|x³| + b|y³| + c , a =  1 , b =  2",
      "Hint 4:   z =  a|x³| + b|y³| + c , a =  1 , b =  2 , c = -1"}},

    // Parameters outside the drawn sets are still written out with their sign.
    {"linear_outside_drawn_values", level(7), 7, true, 3, 3, 0, "z = 3x  + 3",
     {"Hint 1:   z = ax + b or z = ay + b", "Hint 2:   z = ax + b", "Hint 3:   z = ax + b , a =  3",
      "Hint 4:   z = ax + b , a =  3 , b =  3"}},
};

// A failing case is named, not dumped as bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The cases are handed in through GetParam, and the PrintTo overload above makes a failing case
// show its name.
class ProblemTextsTest : public testing::TestWithParam<TextCase> {};

TEST_P(ProblemTextsTest, WritesFormulaAndFourHints) {
    const TextCase& t = GetParam();
    // Only the two outputs below are compared. A ProblemTexts holds one formula and an indexable
    // set of four hints.
    const ProblemTexts texts = problem_texts(t.game_number, t.family, t.first_formula, t.a, t.b, t.c);
    EXPECT_EQ(texts.formula, t.formula);
    // The streamed hint number counts from 1 to match the "Hint n" wording, so a mismatch in the
    // second hint reports "hint 2".
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(texts.hints[i], t.hints[i]) << "hint " << i + 1;
}

// The lambda turns each case's name into the test name. Names must therefore stay unique and use
// only letters, digits and underscores, which all the rows above do.
INSTANTIATE_TEST_SUITE_P(Families, ProblemTextsTest, testing::ValuesIn(text_cases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// write_problem_texts reads the flag that belongs to the family and ignores
// the others, which the generator leaves as they were.
struct StateCase {
    const char* name;
    int family;
    // In these cases variant_pick 0 selects the first formula for families 1 and 12 and 1 selects
    // the second. Family 12 with 1 gives y²/x even though both flags are true.
    int variant_pick;
    // For family 9, false selects the y formula although variant_pick is 0. Family 14 ignores this
    // flag: it is true there, yet the result follows cube_on_x.
    bool linear_on_x;
    // For families 14 and 15, true selects the x formula, as in -x³ + 1 with variant_pick 1. False
    // selects y, as in |y³|/x.
    bool cube_on_x;
    int a, b, c;
    const char* formula;
    const char* hint_1;
    const char* hint_4;
};

// Each row sets at least one flag that does not belong to its family against the result, so a text
// built from the wrong flag changes the formula. Family 19 has no choice of formula, and its hints
// carry no "or". Only hints 1 and 4 are compared here. That is enough to catch both the choice of
// formula and the full run of parameter values.
const StateCase state_cases[] = {
    {"max_by_variant_pick", 1, 0, false, false, 1, 0, 0, "z = Maximum(x,y)",
     "Hint 1:  z = Minimum(x,y) or z = Maximum(x,y)", "Hint 2: z = Maximum(x,y)"},
    {"square_quotient_by_variant_pick", 12, 1, true, true, 1, 0, 0, "z = y²/x, drop remainder",
     "Hint 1: z = x²/y or z = y²/x  drop remainder", "Hint 2: z = y²/x, drop remainder"},
    {"square_by_linear_on_x", 9, 0, false, true, 2, 0, 0, "z = 2y² ", "Hint 1:   z = ax² + b or z = ay² + b",
     "Hint 4:   z = ay² + b , a =  2 , b =  0"},
    {"cube_by_cube_on_x", 15, 1, false, true, -1, 1, 0, "z = -x³  + 1", "Hint 1:   z = ax³ + b or z = ay³ + b",
     "Hint 4:   z = ax³ + b , a = -1 , b =  1"},
    {"abs_cube_quotient_by_cube_on_x", 14, 0, true, false, 1, 0, 0, "z = |y³|/x, drop remainder",
     "Hint 1: z = |x³|/y or z = |y³|/x  drop remainder", "Hint 2: z = |y³|/x, drop remainder"},
    {"squares_without_flag", 19, 1, false, false, 2, -2, -1, "z = 2x²  - 2y²  - 1 ", "Hint 1:   z = ax² + by² + c",
     "Hint 4:   z = ax² + by² + c , a =  2 , b = -2 , c = -1"},
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class WriteProblemTextsTest : public testing::TestWithParam<StateCase> {};

TEST_P(WriteProblemTextsTest, UsesTheFamilysFlagAndReplacesOldTexts) {
    const StateCase& t = GetParam();
    // Old texts are placed first so that the test fails if write_problem_texts leaves any of them
    // in place instead of overwriting every field it owns.
    GameState state;
    state.problem_formula_text = "old formula";
    state.hint_texts = {"old 1", "old 2", "old 3", "old 4"};
    // The state stores its family as 100 plus the family number here. The rows use the bare number
    // and add the offset.
    state.family_code = 100 + t.family;
    state.variant_pick = t.variant_pick;
    state.linear_on_x = t.linear_on_x;
    state.cube_on_x = t.cube_on_x;
    state.param_a = t.a;
    state.param_b = t.b;
    state.param_c = t.c;

    // Every row uses level(7), an algebra game below level 21. The expected hint 1 therefore
    // offers both formulas, and no "a times" wording appears.
    write_problem_texts(level(7), state);

    // The formula and the first and last hints all have to come from the same choice of formula,
    // with the parameters written into hint 4.
    EXPECT_EQ(state.problem_formula_text, t.formula);
    EXPECT_EQ(state.hint_texts[0], t.hint_1);
    EXPECT_EQ(state.hint_texts[3], t.hint_4);
}

INSTANTIATE_TEST_SUITE_P(Flags, WriteProblemTextsTest, testing::ValuesIn(state_cases),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duo
