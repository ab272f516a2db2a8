// How a worked step line is put together: a step text is a template of
// literal text and named numbers in braces ("Step {n}.  Compute {a} times
// {t} = {z}"), chosen by the facts of the problem and written onto the
// board's correct_step_label lines.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/elements.h"

namespace duo::steps {

// Facts of a problem that decide which step texts are written.
using Facts = unsigned;
inline constexpr Facts none = 0;
inline constexpr Facts a_one = 1u << 0;      // a = 1
inline constexpr Facts a_zero = 1u << 1;     // a = 0
inline constexpr Facts b_one = 1u << 2;      // b = 1
inline constexpr Facts b_zero = 1u << 3;     // b = 0
inline constexpr Facts c_zero = 1u << 4;     // c = 0
inline constexpr Facts remainder = 1u << 5;  // the division leaves a remainder
inline constexpr Facts minimum = 1u << 6;    // the minimum rather than the maximum

// One step text. The row is written when every fact of `needs` holds and no
// fact of `excludes` does. `step` is the step's number in the plain
// explanation, which writes it on line step - 1.
struct StepRow {
    int step;
    Facts needs;
    Facts excludes;
    std::string_view text;  // marked for the catalogue, looked up where it is written

    bool applies(Facts facts) const { return (facts & needs) == needs && (facts & excludes) == 0; }
};

// The named values that fill a template. {n} is always the step number.
class Slots {
public:
    void set(std::string_view name, std::int16_t value);
    void set_text(std::string_view name, std::string text);

    // The template with every {name} replaced; a name without a value stays
    // as it stands, braces included.
    std::string fill(std::string_view text, int step_number) const;

private:
    const std::string* find(std::string_view name) const;
    std::vector<std::pair<std::string_view, std::string>> values_;
};

// What a family's arithmetic hands to the line writer.
struct StepPlan {
    Facts facts = none;
    Slots slots;
};

// Writes the rows that apply, each on line step - 1 + shift with step number
// step + shift, and makes the line visible. Only caption and visibility change.
void write_rows(std::span<const StepRow> rows, const StepPlan& plan, int shift,
                std::array<Label, 6>& lines);

// A number as the steps show it: a minus sign when negative, nothing else.
std::string number_text(long value);

}  // namespace duo::steps
