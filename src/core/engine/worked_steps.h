// The worked solution that ends every problem: up to six numbered lines in
// the board's correct_step_label(0..5), each one step of the calculation
// worked with the problem's own numbers.
#pragma once

#include "engine/board_elements.h"
#include "engine/game_state.h"
#include "engine/settings.h"

namespace duo {

// Writes the explanation of the current problem. Calculate Value gets the
// plain steps; Choose Formula and Figure Formula and Calculate get the steps
// after a first line that names the formula. In Choose Formula the
// explanation is that of board column 1, and correct_answer becomes the z
// shown in square 16. Only the caption and visibility of step lines change;
// lines it does not write keep their state.
void show_worked_steps(const Settings& settings, GameState& state, BoardElements& board);

// The four writers that show_worked_steps chooses from: plain or
// formula-first, for functions 1 to 11 (family_code 101..111) or 12 to 21
// (112..121). A writer writes no function steps for a family_code outside
// its range (a formula-first writer still writes its formula line).
void show_steps_1_to_11(const Settings& settings, GameState& state, BoardElements& board);
void show_formula_steps_1_to_11(const Settings& settings, GameState& state, BoardElements& board);
void show_steps_12_to_21(const Settings& settings, GameState& state, BoardElements& board);
void show_formula_steps_12_to_21(const Settings& settings, GameState& state, BoardElements& board);

}  // namespace duo
