// Numbers and facts of the worked steps of functions 12 to 21.

#include "explainer/step_arithmetic.h"
#include "explainer/step_plans.h"

namespace duo::steps {

// Fills plan.slots with the named values that the step texts of functions 12 to 21 show, and adds
// the remainder fact where a division drops one. It returns false for any other function number
// and leaves the plan as it was. The parameters a and b go through to16 first, so every product
// below is taken from 16-bit values.
bool plan_steps_12_to_21(int family, Column column, const Parameters& state, StepPlan& plan) {
    const std::int16_t x = column.x, y = column.y;
    const std::int16_t a = to16(state.param_a), b = to16(state.param_b);
    Slots& s = plan.slots;
    switch (family) {
        case 12: {
            // x²/y, or y²/x with variant_pick 1.
            const bool x_over_y = state.variant_pick == 0;
            const std::int16_t base = x_over_y ? x : y;
            // The divisor passes through nonzero_divisor, and that same value is the one stored as
            // D, so the text shows the number that was actually divided by. With x 7, y 2 and
            // variant_pick 0, N is 7, N*N is 49 and D is 2.
            const std::int16_t divisor = nonzero_divisor(x_over_y ? y : x);
            const Quotient q = divide(mul16(base, base), divisor);
            s.set_text("var", x_over_y ? "x" : "y");
            s.set("N", base);
            s.set("N*N", mul16(base, base));
            s.set("D", divisor);
            s.set("t", q.whole);
            // Only a division that leaves something over sets the remainder fact, so the texts can
            // say that the quotient t was cut.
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
            // w is the variable that is not cubed. Only functions 13 and 14 use it, as the
            // divisor.
            const std::int16_t w = state.cube_on_x ? y : x;
            const std::int16_t cube = mul16(mul16(u, u), u);
            s.set_text("var", state.cube_on_x ? "x" : "y");
            s.set_text("other", state.cube_on_x ? "y" : "x");
            s.set("x", u);
            s.set("x*x*x", cube);
            s.set("|x*x*x|", abs16(cube));
            // 13 divides the signed cube by the other variable and 14 divides its absolute value.
            // 15 and 16 instead multiply a by the signed and the absolute cube. With x -2 cubed,
            // 15 gives a times -8 and 16 gives a times 8.
            if (family == 13 || family == 14) {
                const std::int16_t divisor = nonzero_divisor(w);
                const Quotient q = divide(family == 13 ? cube : abs16(cube), divisor);
                // The slot "y" holds the divisor after nonzero_divisor rather than the raw w, so
                // that it matches the division.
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
            // The x term and the y term that a and b multiply, with the
            // names the texts give them.
            struct Term {
                const char *x, *y, *ax, *by;
            };
            // The rows are indexed by family minus 17. Their order must match the cases of term:
            // plain for 17, absolute for 18, square for 19, cube for 20.
            static constexpr Term names[] = {
                {"x", "y", "a*x", "b*y"},
                {"|x|", "|y|", "a*|x|", "b*|y|"},
                {"x*x", "y*y", "a*x*x", "b*y*y"},
                {"x*x*x", "y*y*y", "a*x*x*x", "b*y*y*y"},
            };
            auto term = [family](std::int16_t v) -> std::int16_t {
                switch (family) {
                    case 18: return abs16(v);
                    case 19: return mul16(v, v);
                    case 20: return mul16(mul16(v, v), v);
                    default: return v;
                }
            };
            // Only 17 to 20 reach this case, so the index stays within the four rows.
            const Term& name = names[family - 17];
            // With family 19, x 3, y -2, a 2 and b 1, term gives 9 and 4, ax is 18, by is 4, and s
            // is add16 of the two.
            const std::int16_t ax = mul16(a, term(x)), by = mul16(b, term(y));
            s.set("x", x);
            s.set("y", y);
            s.set(name.x, term(x));
            s.set(name.y, term(y));
            s.set(name.ax, ax);
            s.set(name.by, by);
            s.set("s", add16(ax, by));
            return true;
        }
        case 21: {
            // The values as read, then their absolute values.
            const std::int16_t X = abs16(x), Y = abs16(y);
            const std::int16_t X3 = mul16(mul16(X, X), X), Y3 = mul16(mul16(Y, Y), Y);
            // The signed x and y, and the cube of the signed y, are shown next to the absolute
            // cubes so that the texts can set the read values against those used in the sum.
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
