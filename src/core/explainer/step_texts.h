// The step texts of the 21 functions, as tables of StepRow.
#pragma once

#include <span>

#include "explainer/step_lines.h"

namespace duo::steps {

// The rows of function `family` (1..21); empty for any other number. With
// `formula_first`, functions 1 to 4 give the texts of the explanation that
// starts with the formula step; the other functions use the same texts in
// both explanations.
std::span<const StepRow> step_rows(int family, bool formula_first);

}  // namespace duo::steps
