/*
 * Arithmetic for the worked steps in 16-bit signed values. Sums and products are formed in long
 * and then narrowed, so only the narrowing wraps. divide cuts a float quotient towards zero and
 * reports whether anything was cut. caption_number reads a square's caption as a whole number.
 */
#include "explainer/step_arithmetic.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace duo::steps {

// Keeps the low 16 bits: 40000 becomes −25536.
std::int16_t to16(long v) {
    // Conversion to a narrower signed type is modular since C++20.
    return static_cast<std::int16_t>(v);
}

std::int16_t add16(std::int16_t p, std::int16_t q) { return to16(long{p} + long{q}); }

// long holds any product of two 16-bit values, so 200 × 200 = 40000 is exact before it wraps to
// −25536.
std::int16_t mul16(std::int16_t p, std::int16_t q) { return to16(long{p} * long{q}); }

// The absolute value of −32768 is 32768, which wraps back to −32768.
std::int16_t abs16(std::int16_t v) { return to16(std::labs(long{v})); }

std::int16_t nonzero_divisor(std::int16_t denominator) { return denominator == 0 ? 1 : denominator; }

Quotient divide(std::int16_t numerator, std::int16_t denominator) {
    denominator = nonzero_divisor(denominator);
    // float holds every 16-bit value exactly: 7 / 2 gives 3.5, which is cut to 3 with a remainder,
    // and −7 / 2 gives −3.
    const float exact = static_cast<float>(numerator) / static_cast<float>(denominator);
    const float cut = std::trunc(exact);
    return {to16(static_cast<long>(cut)), exact != cut};
}

std::int16_t caption_number(std::string_view caption) {
    std::size_t i = 0;
    while (i < caption.size() && (caption[i] == ' ' || caption[i] == '\t')) ++i;
    bool negative = false;
    // The sign is consumed first, so "-" with no digits after it still yields 0.
    if (i < caption.size() && (caption[i] == '-' || caption[i] == '+')) negative = caption[i++] == '-';
    auto is_digit = [&] { return i < caption.size() && caption[i] >= '0' && caption[i] <= '9'; };
    bool digits = false;
    double value = 0;
    // "12.5" builds 12.5 and rounds to 12, while "13.5" rounds to 14.
    for (; is_digit(); ++i, digits = true) value = value * 10 + (caption[i] - '0');
    if (i < caption.size() && caption[i] == '.') {
        ++i;
        for (double place = 0.1; is_digit(); ++i, place /= 10, digits = true)
            value += place * (caption[i] - '0');
    }
    // Captions such as "", "-", "." or "abc" give 0.
    if (!digits) return 0;
    // std::nearbyint rounds halves to the even neighbour in the default mode.
    const double rounded = std::nearbyint(negative ? -value : value);
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // Out-of-range values saturate rather than wrap: "40000" gives 32767.
    if (rounded < lowest) return std::numeric_limits<std::int16_t>::min();
    if (rounded > highest) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

}  // namespace duo::steps
