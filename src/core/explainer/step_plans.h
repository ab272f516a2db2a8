// The arithmetic of each function's worked steps: from the explained
// column and the problem's parameters, the facts that pick the step texts
// and the numbers that fill them.
#pragma once

#include <cstdint>

#include "explainer/step_lines.h"

namespace duo::steps {

// What a problem's steps depend on besides its column: the parameters and
// which variant of the function was drawn.
struct Parameters {
    int param_a = 0, param_b = 0, param_c = 0;
    int variant_pick = 0;     // 0: x over y, the maximum; otherwise the other way round
    bool linear_on_x = false;
    bool cube_on_x = false;
};

// x and y of the explained column.
struct Column {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// Functions 1 to 11 and 12 to 21: add the function's facts and numbers to
// `plan`, which already holds those of the parameters and the answer (the
// facts a_one, a_zero, b_one, b_zero, c_zero and the numbers a, b, c, z).
// Each returns false, leaving `plan` alone, for a function outside its range.
bool plan_steps_1_to_11(int family, Column column, const Parameters& state, StepPlan& plan);
bool plan_steps_12_to_21(int family, Column column, const Parameters& state, StepPlan& plan);

}  // namespace duo::steps
