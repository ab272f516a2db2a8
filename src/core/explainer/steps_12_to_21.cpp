// Numbers and facts of the worked steps of functions 12 to 21.

#include "explainer/step_arithmetic.h"
#include "explainer/step_plans.h"

namespace duo::steps {

bool plan_steps_12_to_21(int family, Column column, const GameState& state, StepPlan& plan) {
    const std::int16_t x = column.x, y = column.y;
    const std::int16_t a = to16(state.param_a), b = to16(state.param_b);
    Slots& s = plan.slots;
    switch (family) {
        case 12: {
            // x²/y, or y²/x with variant_pick 1.
            const bool x_over_y = state.variant_pick == 0;
            const std::int16_t base = x_over_y ? x : y;
            const std::int16_t divisor = nonzero_divisor(x_over_y ? y : x);
            const Quotient q = divide(mul16(base, base), divisor);
            s.set_text("var", x_over_y ? "x" : "y");
            s.set("N", base);
            s.set("N*N", mul16(base, base));
            s.set("D", divisor);
            s.set("t", q.whole);
            if (q.remainder) plan.facts |= remainder;
            return true;
        }
        case 13:
        case 14:
        case 15:
        case 16: {
            // The cubed variable is x, or y in the y form; the texts name
            // its value x and the other one y.
            const std::int16_t u = state.cube_on_x ? x : y;
            const std::int16_t w = state.cube_on_x ? y : x;
            const std::int16_t cube = mul16(mul16(u, u), u);
            s.set_text("var", state.cube_on_x ? "x" : "y");
            s.set_text("other", state.cube_on_x ? "y" : "x");
            s.set("x", u);
            s.set("x*x*x", cube);
            s.set("|x*x*x|", abs16(cube));
            if (family == 13 || family == 14) {
                const std::int16_t divisor = nonzero_divisor(w);
                const Quotient q = divide(family == 13 ? cube : abs16(cube), divisor);
                s.set("y", divisor);
                s.set("t", q.whole);
                if (q.remainder) plan.facts |= remainder;
            } else {
                s.set("v", mul16(a, family == 15 ? cube : abs16(cube)));
            }
            return true;
        }
        case 17:
        case 18:
        case 19:
        case 20: {
            // The x term and the y term before a and b multiply them.
            std::int16_t x_term = x, y_term = y;
            if (family == 18) x_term = abs16(x), y_term = abs16(y);
            if (family == 19) x_term = mul16(x, x), y_term = mul16(y, y);
            if (family == 20) x_term = mul16(mul16(x, x), x), y_term = mul16(mul16(y, y), y);
            const std::int16_t ax = mul16(a, x_term), by = mul16(b, y_term);
            static constexpr const char* x_names[] = {"x", "|x|", "x*x", "x*x*x"};
            static constexpr const char* y_names[] = {"y", "|y|", "y*y", "y*y*y"};
            static constexpr const char* ax_names[] = {"a*x", "a*|x|", "a*x*x", "a*x*x*x"};
            static constexpr const char* by_names[] = {"b*y", "b*|y|", "b*y*y", "b*y*y*y"};
            const int k = family - 17;
            s.set("x", x);
            s.set("y", y);
            s.set(x_names[k], x_term);
            s.set(y_names[k], y_term);
            s.set(ax_names[k], ax);
            s.set(by_names[k], by);
            s.set("s", add16(ax, by));
            return true;
        }
        case 21: {
            // The values as read, then their absolute values.
            const std::int16_t X = abs16(x), Y = abs16(y);
            const std::int16_t X3 = mul16(mul16(X, X), X), Y3 = mul16(mul16(Y, Y), Y);
            s.set("x0", x);
            s.set("y0", y);
            s.set("y0*y0*y0", mul16(mul16(y, y), y));
            s.set("X*X*X", X3);
            s.set("Y*Y*Y", Y3);
            s.set("a*X*X*X", mul16(a, X3));
            s.set("b*Y*Y*Y", mul16(b, Y3));
            s.set("s", add16(mul16(a, X3), mul16(b, Y3)));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace duo::steps
