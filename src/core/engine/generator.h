// The pieces of the problem generator that the start button's click puts
// together: the draws of the columns, the answer squares and the formula
// choices (generator_draws.cpp). BoardScreen::start_image_click
// (generator.cpp) runs the whole click.
#pragma once

#include <array>

#include "ui/platform.h"

namespace duo::generator {

// A whole number from m to m + k - 1: Int(k * R) + m.
int draw(Platform& platform, int k, int m);

// The eight columns of a problem, column i at index i - 1.
struct Columns {
    std::array<int, 8> x{};
    std::array<int, 8> y{};
};

// Draws x and y column by column, each column from its own range, redraws
// the cubed variables of families 13 to 16 (drawing cube_on_x) and 20, 21
// from the small ranges, shuffles the y values and orders the columns by x
// (equal x: the smaller y first; equal y too: the second y goes up by 1).
// `cube_on_x` is written for families 13 to 16 only. The fixes that belong
// to a family (|x| = |y| in families 1 and 2, zero divisors) come later.
Columns draw_columns(Platform& platform, int family, bool& cube_on_x);

// The five answer squares, left to right: the correct answer at a random
// place, the others in equal steps from it, 1 apart or a fifth of the
// spread `z_range` of the other z values when that is above 5.
std::array<int, 5> build_answer_choices(Platform& platform, int correct_answer, int z_range);

// The answer squares of Maximum and Minimum: steps of 2 around the correct
// answer, with the other number of the column (`decoy_value`) put in where
// it fits, so that the wrong one of the pair is always offered.
std::array<int, 5> insert_decoy_choice(Platform& platform, int correct_answer, int decoy_value);

// Choose Formula: the correct formula and four different wrong ones drawn
// from 1..last_formula, in ascending order.
std::array<int, 5> formula_choices(Platform& platform, int formula_number, int last_formula);

}  // namespace duo::generator
