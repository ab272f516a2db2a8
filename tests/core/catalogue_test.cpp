/*
 * Checks the formula catalogue: evaluate's results for each formula, including negative quotients,
 * how formulas 1 to 33 fall into families, and the plain, scaled and family texts of the formulas.
 */
#include <gtest/gtest.h>

#include "engine/catalogue.h"

namespace duo {
namespace {

// One row per check: formula number, x and y, the coefficients a, b and c, and the z expected.
struct EvalCase {
    int formula, x, y, a, b, c, z;
};

// Formula 9 is "z = |x|/y drop remainder": with x = -7 and y = -2 it is 7 / -2 = -3.5, cut toward
// zero to -3 where rounding down would give -4.
TEST(Catalogue, EvaluatesWithCutTowardsZero) {
    const EvalCase cases[] = {
        {5, -3, 0, 0, 0, 0, -1},  {5, 3, 4, 0, 0, 0, 3},    {5, -9, 2, 0, 0, 0, -3},
        {7, -7, 2, 1, 0, 0, -3},  {7, 1, -9, 1, 0, 0, 0},   {23, -2, -3, 1, 0, 0, -2},
        {21, -2, -3, 1, 0, 0, 2}, {4, -5, 3, 1, 0, 0, 3},   {3, -5, 3, 1, 0, 0, 5},
        {18, -2, 3, -1, 2, 0, -4}, {1, 4, 4, 1, 0, 0, 4},   {2, -4, 7, 2, 0, 0, -8},
        {6, -3, -4, 2, 0, 0, 5},  {8, 2, -7, 1, 0, 0, -3},  {9, -7, -2, 1, 0, 0, -3},
        {10, -3, -8, 1, 0, 0, -2}, {11, 3, 5, 2, -1, 0, 5},  {12, 3, 5, 2, -1, 0, 9},
        {13, -3, 5, 2, 1, 0, 7},  {14, 3, -5, -1, 0, 0, -5}, {15, -3, 0, 2, 1, 0, 19},
        {16, 0, -3, -1, 4, 0, -5}, {17, -2, 3, 3, 1, 0, -17}, {19, 3, -2, 1, 0, 0, -4},
        {20, -2, 3, 2, 0, 0, -8}, {22, 2, -3, 1, 0, 0, -13}, {24, 2, -3, 1, 0, 0, 13},
        {25, -2, 0, 1, 3, 0, -5}, {26, 0, -2, -1, 0, 0, 8},  {27, -2, 0, 1, 0, 0, 8},
        {28, 0, -3, 2, -1, 0, 53}, {29, 2, -3, 3, 2, 1, 1},  {30, -2, -3, 3, 2, -1, 11},
        {31, -2, 3, 1, -1, 2, -3}, {32, -1, 2, 2, 1, 0, 6},  {33, -1, -2, 2, 1, -5, 5},
    };
    for (const auto& t : cases)
        EXPECT_EQ(catalogue::evaluate(t.formula, t.x, t.y, t.a, t.b, t.c), t.z)
            << "formula " << t.formula << " x " << t.x << " y " << t.y;
}

// Families 0 and 22 bound the range: 0 ends at 0 and 22 at formula 33.
TEST(Catalogue, FamiliesOwnTheirFormulaRanges) {
    EXPECT_EQ(catalogue::family_last_formula(22), 33);
    EXPECT_EQ(catalogue::family_last_formula(0), 0);
    int expected_family = 1;
    for (int f = 1; f <= 33; ++f) {
        // The expected family moves on by only one past each family's last formula, so every
        // family from 1 to 22 must own at least one formula, in order and without gaps.
        if (f > catalogue::family_last_formula(expected_family)) ++expected_family;
        EXPECT_EQ(catalogue::family_of_formula(f), expected_family) << f;
    }
    EXPECT_EQ(catalogue::first_formula(17), 29);
}

// Formulas 5, 6, 17, 18 and 29 to 33 are each alone in their family, so the family's text is their
// own.
TEST(Catalogue, TextsShareWhereTheFamilyHasOneFormula) {
    for (int f : {5, 6, 17, 18, 29, 30, 31, 32, 33})
        EXPECT_EQ(catalogue::formula_text(f),
                  catalogue::family_formula_text(catalogue::family_of_formula(f)))
            << f;
    // These formulas read the same scaled or not, while others gain the factor a, as formulas 3, 6
    // and 24 show below.
    for (int f = 11; f <= 18; ++f) EXPECT_EQ(catalogue::scaled_formula_text(f), catalogue::formula_text(f));
    for (int f = 25; f <= 33; ++f) EXPECT_EQ(catalogue::scaled_formula_text(f), catalogue::formula_text(f));
    EXPECT_EQ(catalogue::family_formula_text(16), "z = a|x³| + b  or  z = a|y³| + b");
    EXPECT_EQ(catalogue::formula_text(9), "z = |x|/y drop remainder");
    EXPECT_EQ(catalogue::formula_text(10), "z = |y|/x  drop remainder");
    EXPECT_EQ(catalogue::scaled_formula_text(3), "z = a(Maximum(|x|,|y|))");
    EXPECT_EQ(catalogue::scaled_formula_text(6), "z = a + (|x|+|y|)/2  drop remainder");
    EXPECT_EQ(catalogue::scaled_formula_text(24), "z = a(|y³|/x  drop remainder)");
}

}  // namespace
}  // namespace duo
