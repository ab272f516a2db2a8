// A practice of ten problems drawn from what the problem log says of a
// player (mastery.h): a few formulas still being learnt, the mastered ones
// that are due for review, and mastered ones for the rest.
#pragma once

#include <array>
#include <vector>

#include "engine/catalogue.h"
#include "players/course.h"
#include "players/mastery.h"
#include "ui/platform.h"

namespace duo {

inline constexpr int practice_problems = 10;
// Formulas still being learnt take at most three of the ten problems: enough
// for a run that masters one (mastery_run), few enough that most of the
// practice is of formulas the player can already do.
inline constexpr int most_learning_problems = 3;

struct PracticeDraw {
    // The formulas (1..33) of the problems, in the order to play them;
    // empty when the player has nothing logged.
    std::vector<int> formulas;
    // What to play first when nothing is logged: the first step of the
    // recommended course, function 1 in Calculate Value, whose first
    // formula is suggested_formula.
    CoursePosition suggested_game;
    int suggested_formula = 1;
};

// Draws the practice from the formulas' states, formula n at n - 1:
//  1. up to most_learning_problems problems of Learning formulas, each
//     Learning formula once before any comes again;
//  2. every Due formula once, as many as there is room for;
//  3. Mastered formulas for the rest, each once before any comes again;
//     with none mastered, the Due formulas again, and with none due either,
//     the Learning ones again.
// The problems are then put in a random order. Every choice is a draw of
// the platform's random source, as the generator's (engine/generator.h).
// A player with no formula tried gets no problems, only the suggestion.
PracticeDraw draw_practice(const std::array<MasteryState, catalogue::formula_count>& states, Platform& platform);

}  // namespace duo
