#include "explainer/step_lines.h"

#include "text/translation.h"

namespace duo::steps {

std::string number_text(long value) { return std::to_string(value); }

namespace {

// A negative number right after an operator goes in brackets, as a teacher
// writes it: "5 + (-2) = 3", "-2 × (-2)"; after "=" it never does.
bool ends_with_operator(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    for (const std::string_view sign : {"+", "-", "/", "×", "÷"})
        if (text.ends_with(sign)) return true;
    return false;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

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
            const bool bracketed = value->starts_with('-') && ends_with_operator(out);
            if (bracketed) out += '(';
            out += *value;
            if (bracketed) out += ')';
        } else {
            out.append(text.substr(open, close - open + 1));
        }
        pos = close + 1;
    }
    return out;
}

// The multiplication sign as the steps' texts write it.
constexpr std::string_view times_sign = "×";

void write_rows(std::span<const StepRow> rows, const StepPlan& plan, int shift,
                std::array<Label, 6>& lines) {
    for (const StepRow& row : rows) {
        if (!row.applies(plan.facts)) continue;
        const int line = row.step - 1 + shift;
        if (line < 0 || line >= static_cast<int>(lines.size())) continue;
        Label& label = lines[line];
        label.caption = plan.slots.fill(_(std::string(row.text).c_str()), row.step + shift);
        label.description.clear();
        if (label.caption.find(times_sign) != std::string::npos) {
            // The sign is the catalogue's choice, and a screen reader says it as a word.
            std::string spoken = label.caption;
            // TRANSLATORS: the word a screen reader says for the sign × in the worked steps.
            replace_all(spoken, times_sign, p_("multiplication sign, spoken", "times"));
            label.description = std::move(spoken);
            // TRANSLATORS: the sign for "times" in the worked steps ("-2 × (-2) × (-2)"); the
            // steps' texts keep ×, and this message chooses what the board shows for it.
            replace_all(label.caption, times_sign, p_("multiplication sign", "×"));
        }
        label.visible = true;
    }
}

}  // namespace duo::steps
