// Numbers and facts of the worked steps of functions 1 to 11.

#include <utility>

#include "explainer/step_arithmetic.h"
#include "explainer/step_plans.h"

namespace duo::steps {

namespace {

// Functions 1 and 2: the larger and the smaller of two values; the step
// names the maximum, or with variant_pick 1 the minimum.
void pick_extreme(std::int16_t first, std::int16_t second, const Parameters& state, StepPlan& plan) {
    std::int16_t larger = first, smaller = second;
    if (larger < smaller) std::swap(larger, smaller);
    if (state.variant_pick != 0) plan.facts |= minimum;
    plan.slots.set("M", state.variant_pick == 0 ? larger : smaller);
}

// Functions 3 to 6: the cut quotient {t} and whether it drops a remainder.
void set_quotient(Quotient q, StepPlan& plan) {
    if (q.remainder) plan.facts |= remainder;
    plan.slots.set("t", q.whole);
}

}  // namespace

bool plan_steps_1_to_11(int family, Column column, const Parameters& state, StepPlan& plan) {
    const std::int16_t x = column.x, y = column.y;
    const std::int16_t a = to16(state.param_a);
    // Functions 5 and 6 divide N by D: x by y, or y by x with variant_pick 1.
    const std::int16_t numerator = state.variant_pick == 0 ? x : y;
    const std::int16_t denominator = nonzero_divisor(state.variant_pick == 0 ? y : x);
    // Functions 7 to 9 work on x, or on y in their y form.
    const std::int16_t u = state.linear_on_x ? x : y;
    Slots& s = plan.slots;
    switch (family) {
        case 1:
            s.set("x", x);
            s.set("y", y);
            pick_extreme(x, y, state, plan);
            return true;
        case 2:
            s.set("x", x);
            s.set("y", y);
            s.set("|x|", abs16(x));
            s.set("|y|", abs16(y));
            pick_extreme(abs16(x), abs16(y), state, plan);
            return true;
        case 3: {
            const std::int16_t sum = add16(x, y);
            s.set("x", x);
            s.set("y", y);
            s.set("sum", sum);
            set_quotient(divide(sum, 2), plan);
            return true;
        }
        case 4: {
            const std::int16_t sum = add16(abs16(x), abs16(y));
            s.set("x", x);
            s.set("y", y);
            s.set("|x|", abs16(x));
            s.set("|y|", abs16(y));
            s.set("sum", sum);
            set_quotient(divide(sum, 2), plan);
            return true;
        }
        case 5:
            s.set("N", numerator);
            s.set("D", denominator);
            set_quotient(divide(numerator, denominator), plan);
            return true;
        case 6:
            s.set("N", numerator);
            s.set("|N|", abs16(numerator));
            s.set("D", denominator);
            set_quotient(divide(abs16(numerator), denominator), plan);
            return true;
        case 7:
        case 8:
        case 9:
            s.set_text("var", state.linear_on_x ? "x" : "y");
            s.set("x", u);
            s.set("|x|", abs16(u));
            s.set("x*x", mul16(u, u));
            s.set("v", family == 7   ? mul16(a, u)
                       : family == 8 ? mul16(a, abs16(u))
                                     : mul16(a, mul16(u, u)));
            return true;
        case 10:
        case 11: {
            const std::int16_t xy = mul16(x, y);
            s.set("x", x);
            s.set("y", y);
            s.set("x*y", xy);
            s.set("|x*y|", abs16(xy));
            s.set("v", family == 10 ? mul16(a, xy) : mul16(a, abs16(xy)));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace duo::steps
