#include "engine/worked_steps.h"

#include <algorithm>

#include "engine/settings.h"
#include "explainer/step_arithmetic.h"
#include "explainer/step_plans.h"
#include "explainer/step_texts.h"
#include "text/translation.h"

namespace duo {

namespace {

using steps::Column;
using steps::StepPlan;

enum class Explanation { plain, formula_first };

using PlanFunction = bool (*)(int, Column, const steps::Parameters&, StepPlan&);

std::int16_t square_number(const BoardElements& board, int square) {
    return steps::caption_number(board.puzzle_square[square].caption);
}

// The column whose x and y the steps use. The plain explanation reads board
// column 1, where Calculate Value has copied the question. The formula-first
// one reads column 1 in Choose Formula, whose z in square 16 becomes the
// answer, and otherwise the question column.
Column read_column(Explanation kind, const Settings& settings, GameState& state,
                   const BoardElements& board) {
    int column = 1;
    if (kind == Explanation::formula_first) {
        if (settings.way_to_play == choose_formula)
            state.correct_answer = square_number(board, 16);
        else
            column = std::clamp(state.question_column, 1, 8);
    }
    return {square_number(board, column - 1), square_number(board, column + 7)};
}

StepPlan common_plan(const GameState& state) {
    using namespace steps;
    StepPlan plan;
    const std::int16_t a = to16(state.param_a), b = to16(state.param_b), c = to16(state.param_c);
    if (a == 1) plan.facts |= a_one;
    if (a == 0) plan.facts |= a_zero;
    if (b == 1) plan.facts |= b_one;
    if (b == 0) plan.facts |= b_zero;
    if (c == 0) plan.facts |= c_zero;
    plan.slots.set("a", a);
    plan.slots.set("b", b);
    plan.slots.set("c", c);
    plan.slots.set("z", to16(state.correct_answer));
    return plan;
}

void write_explanation(Explanation kind, PlanFunction plan_steps, const Settings& settings,
                       GameState& state, BoardElements& board) {
    const Column column = read_column(kind, settings, state, board);
    int shift = 0;
    if (kind == Explanation::formula_first) {
        Label& line = board.correct_step_label[0];
        // TRANSLATORS: the first line of the worked steps below the board; {1} is the problem's
        // formula, such as "z = Maximum(x,y)". One line on the board, from x = 117 to the right edge
        // of the 632 px board: at most about 515 px, bold 13 px letters.
        line.caption = fill(_("Step 1.  Determine the correct formula: {1}"), {state.problem_formula_text});
        line.description.clear();
        line.visible = true;
        shift = 1;
    }
    // Functions are 1..21; any other code is no function (0), whatever its size.
    const int code = state.family_code;
    const int family = code > 100 && code <= 121 ? code - 100 : 0;
    StepPlan plan = common_plan(state);
    const steps::Parameters parameters{state.param_a,     state.param_b,     state.param_c,
                                       state.variant_pick, state.linear_on_x, state.cube_on_x};
    if (!plan_steps(family, column, parameters, plan)) return;
    steps::write_rows(steps::step_rows(family, kind == Explanation::formula_first), plan, shift,
                      board.correct_step_label);
}

}  // namespace

void show_steps_1_to_11(const Settings& settings, GameState& state, BoardElements& board) {
    write_explanation(Explanation::plain, steps::plan_steps_1_to_11, settings, state, board);
}

void show_formula_steps_1_to_11(const Settings& settings, GameState& state, BoardElements& board) {
    write_explanation(Explanation::formula_first, steps::plan_steps_1_to_11, settings, state,
                      board);
}

void show_steps_12_to_21(const Settings& settings, GameState& state, BoardElements& board) {
    write_explanation(Explanation::plain, steps::plan_steps_12_to_21, settings, state, board);
}

void show_formula_steps_12_to_21(const Settings& settings, GameState& state, BoardElements& board) {
    write_explanation(Explanation::formula_first, steps::plan_steps_12_to_21, settings, state,
                      board);
}

void show_worked_steps(const Settings& settings, GameState& state, BoardElements& board) {
    const bool first_functions = state.family_code < 112;
    if (settings.way_to_play == calculate_value) {
        if (first_functions)
            show_steps_1_to_11(settings, state, board);
        else
            show_steps_12_to_21(settings, state, board);
    } else {
        if (first_functions)
            show_formula_steps_1_to_11(settings, state, board);
        else
            show_formula_steps_12_to_21(settings, state, board);
    }
}

}  // namespace duo
