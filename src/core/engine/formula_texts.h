// The texts of one problem: the formula with its parameters written in, and
// the four hints that the clock shows during Figure Formula and Calculate.
#pragma once

#include <array>
#include <string>

#include "engine/game_state.h"

namespace duo {

struct ProblemTexts {
    std::string formula;              // problem_formula_text
    std::array<std::string, 4> hints; // hint_texts, hint 1 to hint 4
};

// The texts of a problem of `family` (1..21). `first_formula` says which
// formula of a two-formula family is used: variant_pick == 0 for families
// 1, 2, 5, 6 and 12, linear_on_x for 7, 8 and 9, cube_on_x for 13 to 16; it
// is ignored by the one-formula families. The hints differ between the
// practice game, the Algebra Game and its level 21 (game_number 222).
// A family outside 1..21 gives empty texts.
ProblemTexts problem_texts(int game_number, int family, bool first_formula, int a, int b, int c);

// Reads the family, its formula flag and the parameters from the state and
// writes problem_formula_text and hint_texts.
void write_problem_texts(int game_number, GameState& state);

}  // namespace duo
