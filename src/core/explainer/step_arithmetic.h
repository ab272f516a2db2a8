// The arithmetic of the worked steps: 16-bit whole numbers, quotients cut
// towards zero, and the remainder test made on the single-precision quotient.
#pragma once

#include <cstdint>
#include <string_view>

namespace duo::steps {

// Every value a step shows is a 16-bit signed whole number; results wrap the
// way a 16-bit register would (the board's values never come near the limits).
std::int16_t to16(long v);
std::int16_t add16(std::int16_t p, std::int16_t q);
std::int16_t mul16(std::int16_t p, std::int16_t q);
std::int16_t abs16(std::int16_t v);

// A division "drop remainder": the quotient in single precision, cut towards
// zero (-3.5 gives -3). It leaves a remainder when the exact quotient differs
// from the cut one. A zero divisor counts as 1, as the generator writes it on
// the board, so no explanation ever divides by zero.
struct Quotient {
    std::int16_t whole = 0;
    bool remainder = false;
};
Quotient divide(std::int16_t numerator, std::int16_t denominator);
std::int16_t nonzero_divisor(std::int16_t denominator);

// The number a square's caption shows: its leading number (blanks before it
// skipped, optional sign, digits, optional fraction) rounded to the nearest
// whole number, halves to even; 0 when the caption does not start with one.
// Limited to the 16-bit range.
std::int16_t caption_number(std::string_view caption);

}  // namespace duo::steps
