#include "explainer/step_lines.h"

#include "text/translation.h"

namespace duo::steps {

std::string number_text(long value) { return std::to_string(value); }

void Slots::set(std::string_view name, std::int16_t value) { set_text(name, number_text(value)); }

void Slots::set_text(std::string_view name, std::string text) {
    for (auto& [slot, value] : values_) {
        if (slot == name) {
            value = std::move(text);
            return;
        }
    }
    values_.emplace_back(name, std::move(text));
}

const std::string* Slots::find(std::string_view name) const {
    for (const auto& [slot, value] : values_)
        if (slot == name) return &value;
    return nullptr;
}

std::string Slots::fill(std::string_view text, int step_number) const {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, open - pos));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (name == "n") {
            out += number_text(step_number);
        } else if (const std::string* value = find(name)) {
            out += *value;
        } else {
            out.append(text.substr(open, close - open + 1));
        }
        pos = close + 1;
    }
    return out;
}

void write_rows(std::span<const StepRow> rows, const StepPlan& plan, int shift,
                std::array<Label, 6>& lines) {
    for (const StepRow& row : rows) {
        if (!row.applies(plan.facts)) continue;
        const int line = row.step - 1 + shift;
        if (line < 0 || line >= static_cast<int>(lines.size())) continue;
        lines[line].caption = plan.slots.fill(_(std::string(row.text).c_str()), row.step + shift);
        lines[line].visible = true;
    }
}

}  // namespace duo::steps
