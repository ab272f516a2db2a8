// Every text of the worked steps, blanks exactly as shown on the board.
//
// A row is {step, needs, excludes, text}: the plain explanation writes step k
// on line k - 1; the row applies when all facts of `needs` hold and none of
// `excludes`. In a text, {n} is the step number, {var} the letter of the
// variable a one-variable formula works on (x, or y in its y form) and
// {other} the other letter; every other {name} is a number of the problem.
// In the y forms the numbers named x, |x|, x*x*x ... are those of y, and
// {y} is x.

#include "explainer/step_texts.h"

#include "text/translation.h"

namespace duo::steps {

namespace {

// Function 1: a·max(x, y) or a·min(x, y).
constexpr StepRow function_1[] = {
    // TRANSLATORS: a line of the worked steps shown below the board after an answer. The names
    // in braces are filled by the program; keep each of them as it stands: {n} is the step's
    // number; {var} is the letter x or y that a one-variable formula works on, {other} the other
    // letter; every other name in braces ({x}, {y}, {a}, {b}, {c}, {z}, {M}, {t}, {s}, {v}, {sum},
    // {N}, {D}, {|x|}, {x*x}, ...) is a number of the problem; in the y forms of a one-variable
    // formula the numbers named x, |x|, x*x ... are those of y. Translate only the words; x, y, z,
    // a, b, c, |x|, ², ³, +, /, = and × stay as they are (the message "×" with the context
    // "multiplication sign" chooses the sign the board shows). Each step is one line on the board,
    // from x = 117 to the right edge of the 632 px board: at most about 515 px, bold 13 px letters.
    {1, none, minimum, N_("Step {n}.   {M} is the maximum (largest) of {x} and {y}")},
    // TRANSLATORS: {n} the step's number; {M} the larger or smaller of the two numbers; {x} the value of x;
    // {y} the value of y.
    {1, minimum, none, N_("Step {n}.   {M} is the minimum (smallest) of {x} and {y}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {M} the larger or smaller of the
    // two numbers; {z} the answer z.
    {2, none, a_one, N_("Step {n}.   Compute {a} times {M} = {z}")},
};
constexpr StepRow function_1_formula_first[] = {
    // TRANSLATORS: a worked step of Function 1 (the formula found first); the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, minimum, N_("Step {n}.  {M} is the maximum (largest) of {x} and {y}")},
    // TRANSLATORS: {n} the step's number; {M} the larger or smaller of the two numbers; {x} the value of x;
    // {y} the value of y.
    {1, minimum, none, N_("Step {n}.  {M} is the minimum (smallest) of {x} and {y}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {M} the larger or smaller of the
    // two numbers; {z} the answer z.
    {2, none, a_one, N_("Step {n}.   Compute {a} times {M} = {z}")},
};

// Function 2: a·max(|x|, |y|) or a·min(|x|, |y|).
constexpr StepRow function_2[] = {
    // TRANSLATORS: a worked step of Function 2; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.   Compute the absolute value of {x} = {|x|}")},
    // TRANSLATORS: {n} the step's number; {y} the value of y; {|y|} the value of |y|.
    {2, none, none, N_("Step {n}.   Compute the absolute value of {y} = {|y|}")},
    // TRANSLATORS: {n} the step's number; {M} the larger or smaller of the two numbers; {|x|} the value of
    // |x|; {|y|} the value of |y|.
    {3, none, minimum, N_("Step {n}.  {M} is the maximum (largest) of {|x|} and {|y|}")},
    // TRANSLATORS: {n} the step's number; {M} the larger or smaller of the two numbers; {|x|} the value of
    // |x|; {|y|} the value of |y|.
    {3, minimum, none, N_("Step {n}.  {M} is the minimum (smallest) of {|x|} and {|y|}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {M} the larger or smaller of the
    // two numbers; {z} the answer z.
    {4, none, a_one, N_("Step {n}.   Compute {a} times {M} = {z}")},
};
constexpr StepRow function_2_formula_first[] = {
    // TRANSLATORS: a worked step of Function 2 (the formula found first); the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the absolute value of {x} = {|x|}")},
    // TRANSLATORS: {n} the step's number; {y} the value of y; {|y|} the value of |y|.
    {2, none, none, N_("Step {n}.  Compute the absolute value of {y} = {|y|}")},
    // TRANSLATORS: {n} the step's number; {M} the larger or smaller of the two numbers; {|x|} the value of
    // |x|; {|y|} the value of |y|.
    {3, none, minimum, N_("Step {n}.  {M} is the maximum (largest) of {|x|} and {|y|}")},
    // TRANSLATORS: {n} the step's number; {M} the larger or smaller of the two numbers; {|x|} the value of
    // |x|; {|y|} the value of |y|.
    {3, minimum, none, N_("Step {n}.  {M} is the minimum (smallest) of {|x|} and {|y|}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {M} the larger or smaller of the
    // two numbers; {z} the answer z.
    {4, none, a_one, N_("Step {n}.   Compute {a} times {M} = {z}")},
};

// Function 3: a + (x + y)/2, remainder dropped.
constexpr StepRow function_3[] = {
    // TRANSLATORS: a worked step of Function 3; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the sum of {x} and {y} = {sum}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {2, none, remainder, N_("Step {n}.  Divide the sum by two {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {2, remainder, none, N_("Step {n}.   Divide the sum by two, drop remainder {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {3, none, a_zero, N_("Step {n}.   Compute {a} plus {t} = {z}")},
};
constexpr StepRow function_3_formula_first[] = {
    // TRANSLATORS: a worked step of Function 3 (the formula found first); the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.   Compute the sum of {x} and {y} = {sum}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {2, none, remainder, N_("Step {n}.   Divide the sum by two {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {2, remainder, none, N_("Step {n}.   Divide the sum by two, drop remainder {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {3, none, a_zero, N_("Step {n}.   Compute {a} plus {t} = {z}")},
};

// Function 4: a + (|x| + |y|)/2, remainder dropped.
constexpr StepRow function_4[] = {
    // TRANSLATORS: a worked step of Function 4; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the absolute value of {x} = {|x|}")},
    // TRANSLATORS: {n} the step's number; {y} the value of y; {|y|} the value of |y|.
    {2, none, none, N_("Step {n}.  Compute the absolute value of {y} = {|y|}")},
    // TRANSLATORS: {n} the step's number; {|x|} the value of |x|; {|y|} the value of |y|; {sum} the sum.
    {3, none, none, N_("Step {n}.  Compute the sum of {|x|} and {|y|} = {sum}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {4, none, remainder, N_("Step {n}.  Divide the sum by two:  {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {4, remainder, none, N_("Step {n}.  Divide the sum by two, drop remainder:  {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {5, none, a_zero, N_("Step {n}.   Compute {a} plus {t} = {z}")},
};
constexpr StepRow function_4_formula_first[] = {
    // TRANSLATORS: a worked step of Function 4 (the formula found first); the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the absolute value of {x} = {|x|}")},
    // TRANSLATORS: {n} the step's number; {y} the value of y; {|y|} the value of |y|.
    {2, none, none, N_("Step {n}.  Compute the absolute value of {y} = {|y|}")},
    // TRANSLATORS: {n} the step's number; {|x|} the value of |x|; {|y|} the value of |y|; {sum} the sum.
    {3, none, none, N_("Step {n}.  Compute the sum of {|x|} and {|y|} = {sum}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {4, none, remainder, N_("Step {n}.  Divide the sum by two {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {sum} the sum; {t} the quotient, remainder dropped.
    {4, remainder, none, N_("Step {n}.  Divide the sum by two, drop remainder:  {sum}/2 = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {5, none, a_zero, N_("Step {n}.   Compute {a} plus {t} = {z}")},
};

// Function 5: a·(N/D), remainder dropped; N/D is x/y or y/x.
constexpr StepRow function_5[] = {
    // TRANSLATORS: a worked step of Function 5; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, remainder, N_("Step {n}.  Compute {N}/{D} = {t}")},
    // TRANSLATORS: {n} the step's number; {N} the number divided; {D} the number it is divided by; {t} the
    // quotient, remainder dropped.
    {1, remainder, none, N_("Step {n}.  Compute {N}/{D}, drop remainder  = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {2, none, a_one, N_("Step {n}.   Compute {a} times {t} = {z}")},
};

// Function 6: a·(|N|/D), remainder dropped; |x|/y or |y|/x.
constexpr StepRow function_6[] = {
    // TRANSLATORS: a worked step of Function 6; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the absolute value of {N} = {|N|}")},
    // TRANSLATORS: {n} the step's number; {|N|} the absolute value of the number divided; {D} the number it
    // is divided by; {t} the quotient, remainder dropped.
    {2, none, remainder, N_("Step {n}.  Compute {|N|}/{D} = {t}")},
    // TRANSLATORS: {n} the step's number; {|N|} the absolute value of the number divided; {D} the number it
    // is divided by; {t} the quotient, remainder dropped.
    {2, remainder, none, N_("Step {n}.  Compute {|N|}/{D}, drop remainder  = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {3, none, a_one, N_("Step {n}.   Compute {a} times {t} = {z}")},
};

// Function 7: a·x + b (or a·y + b).
constexpr StepRow function_7[] = {
    // TRANSLATORS: a worked step of Function 7; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, a_one, none, N_("Step {n}.  Take the value of {var}:    {v}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {a} the number a of
    // the formula; {x} the value of x; {v} the result of this product.
    {1, none, a_one, N_("Step {n}.  Compute the value of a{var}:    {a} times  {x} = {v}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {2, a_one, b_zero, N_("Step {n}.  Now add {var} to b:   {v} + {b} = {z}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {2, none, a_one | b_zero, N_("Step {n}.  Now add a{var} to b:   {v} + {b} = {z}")},
};

// Function 8: a·|x| + b (or a·|y| + b).
constexpr StepRow function_8[] = {
    // TRANSLATORS: a worked step of Function 8; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the absolute value of {x} = {|x|}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {a} the number a of
    // the formula; {|x|} the value of |x|; {v} the result of this product.
    {2, none, a_one, N_("Step {n}.  Compute the value of a|{var}|:    {a} times  {|x|} = {v}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {2, a_one, b_zero, N_("Step {n}.  Now add |{var}| to b:   {v} + {b} = {z}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {3, none, a_one | b_zero, N_("Step {n}.  Now add a|{var}| to b:   {v} + {b} = {z}")},
};

// Function 9: a·x² + b (or a·y² + b).
constexpr StepRow function_9[] = {
    // TRANSLATORS: a worked step of Function 9; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of {var}² :    {x} times  {x} = {x*x}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {a} the number a of
    // the formula; {x*x} the value of x·x; {v} the result of this product.
    {2, none, a_one, N_("Step {n}.  Compute the value of a{var}² :    {a} times  {x*x} = {v}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {2, a_one, b_zero, N_("Step {n}.  Now add {var}² to b:   {v} + {b} = {z}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {3, none, a_one | b_zero, N_("Step {n}.  Now add a{var}² to b:   {v} + {b} = {z}")},
};

// Function 10: a·x·y + b.
constexpr StepRow function_10[] = {
    // TRANSLATORS: a worked step of Function 10; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of xy:    {x} times  {y} = {x*y}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {x*y} the value of x·y; {v} the
    // result of this product.
    {2, none, a_one, N_("Step {n}.  Compute the value of axy:    {a} times  {x*y} = {v}")},
    // TRANSLATORS: {n} the step's number; {v} the result of this product; {b} the number b of the formula;
    // {z} the answer z.
    {2, a_one, b_zero, N_("Step {n}.  Now add xy to b:   {v} + {b} = {z}")},
    // TRANSLATORS: {n} the step's number; {v} the result of this product; {b} the number b of the formula;
    // {z} the answer z.
    {3, none, a_one | b_zero, N_("Step {n}.  Now add axy to b:   {v} + {b} = {z}")},
};

// Function 11: a·|x·y| + b.
constexpr StepRow function_11[] = {
    // TRANSLATORS: a worked step of Function 11; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of xy:    {x} times  {y} = {x*y}")},
    // TRANSLATORS: {n} the step's number; {x*y} the value of x·y; {|x*y|} the value of |x·y|.
    {2, none, none, N_("Step {n}.  Compute the absolute value of  {x*y} = {|x*y|}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {|x*y|} the value of |x·y|; {v}
    // the result of this product.
    {3, none, a_one, N_("Step {n}.  Compute the value of a|xy|:    {a} times  {|x*y|} = {v}")},
    // TRANSLATORS: {n} the step's number; {v} the result of this product; {b} the number b of the formula;
    // {z} the answer z.
    {3, a_one, b_zero, N_("Step {n}.  Now add |xy| to b:   {v} + {b} = {z}")},
    // TRANSLATORS: {n} the step's number; {v} the result of this product; {b} the number b of the formula;
    // {z} the answer z.
    {4, none, a_one | b_zero, N_("Step {n}.  Now add a|xy| to b:   {v} + {b} = {z}")},
};

// Function 12: a·(N²/D), remainder dropped; x²/y or y²/x.
constexpr StepRow function_12[] = {
    // TRANSLATORS: a worked step of Function 12; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of {var}² :    {N} times  {N} = {N*N}")},
    // TRANSLATORS: {n} the step's number; {N*N} the value of N·N; {D} the number it is divided by; {t} the
    // quotient, remainder dropped.
    {2, none, remainder, N_("Step {n}.  Compute {N*N}/{D} = {t}")},
    // TRANSLATORS: {n} the step's number; {N*N} the value of N·N; {D} the number it is divided by; {t} the
    // quotient, remainder dropped.
    {2, remainder, none, N_("Step {n}.  Compute  {N*N}/{D}, drop remainder = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {3, none, a_one, N_("Step {n}.   Compute {a} times {t} = {z}")},
};

// Function 13: a·(x³/y), remainder dropped (or y³/x).
constexpr StepRow function_13[] = {
    // TRANSLATORS: a worked step of Function 13; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of {var}³ :    {x} × {x} × {x} = {x*x*x}")},
    // TRANSLATORS: {n} the step's number; {x*x*x} the value of x·x·x; {y} the value of y; {t} the quotient,
    // remainder dropped.
    {2, none, remainder, N_("Step {n}.  Compute  {x*x*x}/{y} = {t}")},
    // TRANSLATORS: {n} the step's number; {x*x*x} the value of x·x·x; {y} the value of y; {t} the quotient,
    // remainder dropped.
    {2, remainder, none, N_("Step {n}.  Compute  {x*x*x}/{y}, drop remainder = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {3, none, a_one, N_("Step {n}.   Compute {a} times {t} = {z}")},
};

// Function 14: a·(|x³|/y), remainder dropped (or |y³|/x).
constexpr StepRow function_14[] = {
    // TRANSLATORS: a worked step of Function 14; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of {var}³ :    {x} × {x} × {x} = {x*x*x}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {x*x*x} the value of
    // x·x·x; {|x*x*x|} the value of |x·x·x|.
    {2, none, none, N_("Step {n}.  Compute the absolute value of {var}³ :   |{x*x*x}| = {|x*x*x|}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {other} the other
    // letter; {|x*x*x|} the value of |x·x·x|; {y} the value of y; {t} the quotient, remainder dropped.
    {3, none, remainder, N_("Step {n}.  Compute  |{var}³|/{other} :   {|x*x*x|}/{y} = {t}")},
    {3, remainder, none,
     // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {other} the other
     // letter; {|x*x*x|} the value of |x·x·x|; {y} the value of y; {t} the quotient, remainder dropped.
     N_("Step {n}.  Compute  |{var}³|/{other}, drop remainder :   {|x*x*x|}/{y} = {t}")},
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {t} the quotient, remainder
    // dropped; {z} the answer z.
    {4, none, a_one, N_("Step {n}.   Compute {a} times {t} = {z}")},
};

// Function 15: a·x³ + b (or a·y³ + b).
constexpr StepRow function_15[] = {
    // TRANSLATORS: a worked step of Function 15; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of {var}³ :    {x} × {x} × {x} = {x*x*x}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {2, a_one, b_zero, N_("Step {n}.  Now add {var}³ to b:   {v} + {b} = {z}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {a} the number a of
    // the formula; {x*x*x} the value of x·x·x; {v} the result of this product.
    {2, none, a_one, N_("Step {n}.  Compute the value of a{var}³:    {a} times  {x*x*x} = {v}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {3, none, a_one | b_zero, N_("Step {n}.  Now add a{var}³ to b:   {v} + {b} = {z}")},
};

// Function 16: a·|x³| + b (or a·|y³| + b).
constexpr StepRow function_16[] = {
    // TRANSLATORS: a worked step of Function 16; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of {var}³ :    {x} × {x} × {x} = {x*x*x}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {x*x*x} the value of
    // x·x·x; {|x*x*x|} the value of |x·x·x|.
    {2, none, none, N_("Step {n}.  Compute the absolute value of {var}³ :    {x*x*x} = {|x*x*x|}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {3, a_one, b_zero, N_("Step {n}.  Now add |{var}³| to b:   {v} + {b} = {z}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {a} the number a of
    // the formula; {|x*x*x|} the value of |x·x·x|; {v} the result of this product.
    {3, none, a_one, N_("Step {n}.  Compute the value of a|{var}³|:    {a} times  {|x*x*x|} = {v}")},
    // TRANSLATORS: {n} the step's number; {var} the letter x or y the formula works on; {v} the result of
    // this product; {b} the number b of the formula; {z} the answer z.
    {4, none, a_one | b_zero, N_("Step {n}.  Now add a|{var}³| to b:   {v} + {b} = {z}")},
};

// Function 17: a·x + b·y + c. Branches: a = 1 or not, b = 1 or not; the
// add-c step only when c is not 0.
constexpr StepRow function_17[] = {
    // TRANSLATORS: a worked step of Function 17; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    // a = 1, b = 1
    {1, a_one | b_one, none, N_("Step {n}.  Compute the value of x + y:    {x} + {y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {2, a_one | b_one, c_zero, N_("Step {n}.  Now add x + y to c:    {s} + {c} = {z}")},
    // a = 1, b not 1
    // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {y} the value of y; {b*y} the
    // value of b·y.
    {1, a_one, b_one, N_("Step {n}.  Compute the value of by:    {b} times  {y} = {b*y}")},
    // TRANSLATORS: {n} the step's number; {x} the value of x; {b*y} the value of b·y; {s} the result of this
    // sum.
    {2, a_one, b_one, N_("Step {n}.  Now add x to by:    {x} + {b*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {3, a_one, b_one | c_zero, N_("Step {n}.  Now add x + by to c:    {s} + {c} = {z}")},
    // a not 1, b = 1
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {x} the value of x; {a*x} the
    // value of a·x.
    {1, b_one, a_one, N_("Step {n}.  Compute the value of ax:    {a} times  {x} = {a*x}")},
    // TRANSLATORS: {n} the step's number; {a*x} the value of a·x; {y} the value of y; {s} the result of this
    // sum.
    {2, b_one, a_one, N_("Step {n}.  Compute the value of ax + y:    {a*x} + {y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {3, b_one, a_one | c_zero, N_("Step {n}.  Now add ax + y to c:    {s} + {c} = {z}")},
    // a not 1, b not 1
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {x} the value of x; {a*x} the
    // value of a·x.
    {1, none, a_one | b_one, N_("Step {n}.  Compute the value of ax:    {a} times  {x} = {a*x}")},
    // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {y} the value of y; {b*y} the
    // value of b·y.
    {2, none, a_one | b_one, N_("Step {n}.  Compute the value of by:    {b} times  {y} = {b*y}")},
    // TRANSLATORS: {n} the step's number; {a*x} the value of a·x; {b*y} the value of b·y; {s} the result of
    // this sum.
    {3, none, a_one | b_one, N_("Step {n}.  Now add ax to by:    {a*x} + {b*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {4, none, a_one | b_one | c_zero, N_("Step {n}.  Now add ax + by to c:    {s} + {c} = {z}")},
};

// Function 18: a·|x| + b·|y| + c.
constexpr StepRow function_18[] = {
    // TRANSLATORS: a worked step of Function 18; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.   Compute the absolute value of {x} = {|x|}")},
    // a = 1
    // TRANSLATORS: {n} the step's number; {y} the value of y; {|y|} the value of |y|.
    {2, a_one, none, N_("Step {n}.   Compute the absolute value of {y} = {|y|}")},
    // TRANSLATORS: {n} the step's number; {|x|} the value of |x|; {|y|} the value of |y|; {s} the result of
    // this sum.
    {3, a_one | b_one, none, N_("Step {n}.  Compute the value of |x| + |y|:    {|x|} + {|y|} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {4, a_one | b_one, c_zero, N_("Step {n}.  Now add |x| + |y| to c:    {s} + {c} = {z}")},
    // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {|y|} the value of |y|; {b*|y|}
    // the value of b·|y|.
    {3, a_one, b_one, N_("Step {n}.  Compute the value of b|y|:    {b} times  {|y|} = {b*|y|}")},
    // TRANSLATORS: {n} the step's number; {|x|} the value of |x|; {b*|y|} the value of b·|y|; {s} the result
    // of this sum.
    {4, a_one, b_one, N_("Step {n}.  Now add |x| to b|y|:    {|x|} + {b*|y|} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, a_one, b_one | c_zero, N_("Step {n}.  Now add |x| + b|y| to c:    {s} + {c} = {z}")},
    // a not 1
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {|x|} the value of |x|; {a*|x|}
    // the value of a·|x|.
    {2, none, a_one, N_("Step {n}.  Compute the value of a|x|:    {a} times  {|x|} = {a*|x|}")},
    // TRANSLATORS: {n} the step's number; {y} the value of y; {|y|} the value of |y|.
    {3, b_one, a_one, N_("Step {n}.   Compute the absolute value of {y} = {|y|}")},
    // TRANSLATORS: {n} the step's number; {a*|x|} the value of a·|x|; {|y|} the value of |y|; {s} the result
    // of this sum.
    {4, b_one, a_one, N_("Step {n}.  Compute the value of a|x| + |y|:    {a*|x|} + {|y|} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, b_one, a_one | c_zero, N_("Step {n}.  Now add a|x| + |y| to c:    {s} + {c} = {z}")},
    // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {|y|} the value of |y|; {b*|y|}
    // the value of b·|y|.
    {3, none, a_one | b_one, N_("Step {n}.  Compute the value of b|y|:    {b} times  {|y|} = {b*|y|}")},
    // TRANSLATORS: {n} the step's number; {a*|x|} the value of a·|x|; {b*|y|} the value of b·|y|; {s} the
    // result of this sum.
    {4, none, a_one | b_one, N_("Step {n}.  Now add a|x| to b|y|:    {a*|x|} + {b*|y|} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, none, a_one | b_one | c_zero, N_("Step {n}.  Now add a|x| + b|y| to c:    {s} + {c} = {z}")},
};

// Function 19: a·x² + b·y² + c.
constexpr StepRow function_19[] = {
    // TRANSLATORS: a worked step of Function 19; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of x² :    {x} times  {x} = {x*x}")},
    // a = 1
    // TRANSLATORS: {n} the step's number; {y} the value of y; {y*y} the value of y·y.
    {2, a_one, none, N_("Step {n}.  Compute the value of y² :    {y} times  {y} = {y*y}")},
    // TRANSLATORS: {n} the step's number; {x*x} the value of x·x; {y*y} the value of y·y; {s} the result of
    // this sum.
    {3, a_one | b_one, none, N_("Step {n}.  Compute the value of x² + y² :    {x*x} + {y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {4, a_one | b_one, c_zero, N_("Step {n}.  Now add x² + y² to c:    {s} + {c} = {z}")},
    // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {y*y} the value of y·y; {b*y*y}
    // the value of b·y·y.
    {3, a_one, b_one, N_("Step {n}.  Compute the value of by² :    {b} times  {y*y} = {b*y*y}")},
    // TRANSLATORS: {n} the step's number; {x*x} the value of x·x; {b*y*y} the value of b·y·y; {s} the result
    // of this sum.
    {4, a_one, b_one, N_("Step {n}.  Now add x² to by²:    {x*x} + {b*y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, a_one, b_one | c_zero, N_("Step {n}.  Now add x² + by² to c:    {s} + {c} = {z}")},
    // a not 1
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {x*x} the value of x·x; {a*x*x}
    // the value of a·x·x.
    {2, none, a_one, N_("Step {n}.  Compute the value of ax² :    {a} times  {x*x} = {a*x*x}")},
    // TRANSLATORS: {n} the step's number; {y} the value of y; {y*y} the value of y·y.
    {3, b_one, a_one, N_("Step {n}.  Compute the value of y² :    {y} times  {y} = {y*y}")},
    // TRANSLATORS: {n} the step's number; {a*x*x} the value of a·x·x; {y*y} the value of y·y; {s} the result
    // of this sum.
    {4, b_one, a_one, N_("Step {n}.  Compute the value of ax² + y² :    {a*x*x} + {y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, b_one, a_one | c_zero, N_("Step {n}.  Now add ax² + y² to c:    {s} + {c} = {z}")},
    // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {y*y} the value of y·y; {b*y*y}
    // the value of b·y·y.
    {3, none, a_one | b_one, N_("Step {n}.  Compute the value of by² :    {b} times  {y*y} = {b*y*y}")},
    // TRANSLATORS: {n} the step's number; {a*x*x} the value of a·x·x; {b*y*y} the value of b·y·y; {s} the
    // result of this sum.
    {4, none, a_one | b_one, N_("Step {n}.  Now add ax² to by² :    {a*x*x} + {b*y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, none, a_one | b_one | c_zero, N_("Step {n}.  Now add ax² to by² to c:    {s} + {c} = {z}")},
};

// Function 20: a·x³ + b·y³ + c.
constexpr StepRow function_20[] = {
    // TRANSLATORS: a worked step of Function 20; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of x³ :    {x} × {x} × {x} = {x*x*x}")},
    // a = 1
    // TRANSLATORS: {n} the step's number; {y} the value of y; {y*y*y} the value of y·y·y.
    {2, a_one, none, N_("Step {n}.  Compute the value of y³ :    {y} × {y} × {y} = {y*y*y}")},
    {3, a_one | b_one, none,
     // TRANSLATORS: {n} the step's number; {x*x*x} the value of x·x·x; {y*y*y} the value of y·y·y; {s} the
     // result of this sum.
     N_("Step {n}.  Compute the value of x³ + y³ :    {x*x*x} + {y*y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {4, a_one | b_one, c_zero, N_("Step {n}.  Now add x³ + y³ to c:    {s} + {c} = {z}")},
    // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {y*y*y} the value of y·y·y;
    // {b*y*y*y} the value of b·y·y·y.
    {3, a_one, b_one, N_("Step {n}.  Compute the value of by³ :    {b} times  {y*y*y} = {b*y*y*y}")},
    // TRANSLATORS: {n} the step's number; {x*x*x} the value of x·x·x; {b*y*y*y} the value of b·y·y·y; {s} the
    // result of this sum.
    {4, a_one, b_one, N_("Step {n}.  Now add x³ to by³:    {x*x*x} + {b*y*y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, a_one, b_one | c_zero, N_("Step {n}.  Now add x³ + by³ to c:    {s} + {c} = {z}")},
    // a not 1
    // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {x*x*x} the value of x·x·x;
    // {a*x*x*x} the value of a·x·x·x.
    {2, none, a_one, N_("Step {n}.  Compute the value of ax³ :    {a} times  {x*x*x} = {a*x*x*x}")},
    // TRANSLATORS: {n} the step's number; {y} the value of y; {y*y*y} the value of y·y·y.
    {3, b_one, a_one, N_("Step {n}.  Compute the value of y³ :    {y} × {y} × {y} = {y*y*y}")},
    {4, b_one, a_one,
     // TRANSLATORS: {n} the step's number; {a*x*x*x} the value of a·x·x·x; {y*y*y} the value of y·y·y; {s}
     // the result of this sum.
     N_("Step {n}.  Compute the value of ax³ + y³ :    {a*x*x*x} + {y*y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, b_one, a_one | c_zero, N_("Step {n}.  Now add ax³ + y³ to c:    {s} + {c} = {z}")},
    {3, none, a_one | b_one,
     // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {y*y*y} the value of y·y·y;
     // {b*y*y*y} the value of b·y·y·y.
     N_("Step {n}.  Compute the value of by³ :    {b} times  {y*y*y} = {b*y*y*y}")},
    // TRANSLATORS: {n} the step's number; {a*x*x*x} the value of a·x·x·x; {b*y*y*y} the value of b·y·y·y; {s}
    // the result of this sum.
    {4, none, a_one | b_one, N_("Step {n}.  Now add ax³ to by³ :    {a*x*x*x} + {b*y*y*y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, none, a_one | b_one | c_zero, N_("Step {n}.  Now add ax³ to by³ to c:    {s} + {c} = {z}")},
};

// Function 21: a·|x³| + b·|y³| + c. {x0}, {y0} are the values as read,
// X and Y their absolute values.
constexpr StepRow function_21[] = {
    // TRANSLATORS: a worked step of Function 21; the names in braces are explained
    // at the first step of Function 1. One line on the board, at most about 515 px, bold 13 px letters.
    {1, none, none, N_("Step {n}.  Compute the value of |x³| :    |{x0} × {x0} × {x0}| = {X*X*X}")},
    // a = 1
    // TRANSLATORS: {n} the step's number; {y0} the value of y; {Y*Y*Y} the value of Y·Y·Y.
    {2, a_one, none, N_("Step {n}.  Compute the value of |y³| :    |{y0} × {y0} × {y0}| = {Y*Y*Y}")},
    {3, a_one | b_one, none,
     // TRANSLATORS: {n} the step's number; {X*X*X} the value of X·X·X; {Y*Y*Y} the value of Y·Y·Y; {s} the
     // result of this sum.
     N_("Step {n}.  Compute the value of |x³| + |y³| :    {X*X*X} + {Y*Y*Y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {4, a_one | b_one, c_zero, N_("Step {n}.  Now add |x³| + |y³| to c:    {s} + {c} = {z}")},
    {3, a_one, b_one,
     // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {Y*Y*Y} the value of Y·Y·Y;
     // {b*Y*Y*Y} the value of b·Y·Y·Y.
     N_("Step {n}.  Compute the value of b|y³| :    {b} times  {Y*Y*Y} = {b*Y*Y*Y}")},
    // TRANSLATORS: {n} the step's number; {X*X*X} the value of X·X·X; {b*Y*Y*Y} the value of b·Y·Y·Y; {s} the
    // result of this sum.
    {4, a_one, b_one, N_("Step {n}.  Now add |x³| to b|y³|:    {X*X*X} + {b*Y*Y*Y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, a_one, b_one | c_zero, N_("Step {n}.  Now add |x³| + b|y³| to c:    {s} + {c} = {z}")},
    // a not 1
    {2, none, a_one,
     // TRANSLATORS: {n} the step's number; {a} the number a of the formula; {X*X*X} the value of X·X·X;
     // {a*X*X*X} the value of a·X·X·X.
     N_("Step {n}.  Compute the value of a|x³| :    {a} times  {X*X*X} = {a*X*X*X}")},
    // TRANSLATORS: {n} the step's number; {y0} the value of y; {Y*Y*Y} the value of Y·Y·Y.
    {3, b_one, a_one, N_("Step {n}.  Compute the value of |y³| :    |{y0} × {y0} × {y0}| = {Y*Y*Y}")},
    {4, b_one, a_one,
     // TRANSLATORS: {n} the step's number; {a*X*X*X} the value of a·X·X·X; {Y*Y*Y} the value of Y·Y·Y; {s}
     // the result of this sum.
     N_("Step {n}.  Compute the value of a|x³| + |y³| :    {a*X*X*X} + {Y*Y*Y} = {s}")},
    // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
    // the answer z.
    {5, b_one, a_one | c_zero, N_("Step {n}.  Now add a|x³| + |y³| to c:    {s} + {c} = {z}")},
    // After a ≠ 1 the b|y³| step shows the signed cube of y between bars.
    {3, none, a_one | b_one,
     // TRANSLATORS: {n} the step's number; {b} the number b of the formula; {y0*y0*y0} the value of y0·y0·y0;
     // {b*Y*Y*Y} the value of b·Y·Y·Y.
     N_("Step {n}.  Compute the value of b|y³| :    {b} times  |{y0*y0*y0}| = {b*Y*Y*Y}")},
    {4, none, a_one | b_one,
     // TRANSLATORS: {n} the step's number; {a*X*X*X} the value of a·X·X·X; {b*Y*Y*Y} the value of b·Y·Y·Y;
     // {s} the result of this sum.
     N_("Step {n}.  Now add a|x³| to b|y³| :    {a*X*X*X} + {b*Y*Y*Y} = {s}")},
    {5, none, a_one | b_one | c_zero,
     // TRANSLATORS: {n} the step's number; {s} the result of this sum; {c} the number c of the formula; {z}
     // the answer z.
     N_("Step {n}.  Now add a|x³| to b|y³| to c:    {s} + {c} = {z}")},
};

const std::span<const StepRow> plain_rows[] = {
    function_1,  function_2,  function_3,  function_4,  function_5,  function_6,  function_7,
    function_8,  function_9,  function_10, function_11, function_12, function_13, function_14,
    function_15, function_16, function_17, function_18, function_19, function_20, function_21,
};

const std::span<const StepRow> formula_first_rows[] = {
    function_1_formula_first,
    function_2_formula_first,
    function_3_formula_first,
    function_4_formula_first,
};

}  // namespace

std::span<const StepRow> step_rows(int family, bool formula_first) {
    if (family < 1 || family > static_cast<int>(std::size(plain_rows))) return {};
    if (formula_first && family <= static_cast<int>(std::size(formula_first_rows)))
        return formula_first_rows[family - 1];
    return plain_rows[family - 1];
}

}  // namespace duo::steps
