// Worked steps over a grid of boards as the generator builds them: every
// function, flag and parameter value the generator draws, with x and y from
// all of their ranges, in turn in the three ways to play. Each explanation must be a run of numbered lines from line 0, each
// line's own arithmetic must hold, and the last line must arrive at the
// catalogue's z.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/worked_steps.h"

namespace duo {
namespace {

struct Drawn {
    int family, variant;
    bool on_x;
    int a, b, c, x, y;
};

std::string describe(const Drawn& d, int way) {
    std::ostringstream s;
    s << "function " << d.family << " variant " << d.variant << " on_x " << d.on_x << " a " << d.a
      << " b " << d.b << " c " << d.c << " x " << d.x << " y " << d.y << " way " << way;
    return s.str();
}

bool has_variant(int family) {
    return family == 1 || family == 2 || family == 5 || family == 6 || family == 12;
}
bool has_x_form(int family) { return (family >= 7 && family <= 9) || (family >= 13 && family <= 16); }

int formula_of(const Drawn& d) {
    const bool second = has_variant(d.family) ? d.variant == 1 : has_x_form(d.family) && !d.on_x;
    return catalogue::first_formula(d.family) + (second ? 1 : 0);
}

// The generator shows 1 where a divisor would be 0.
void replace_zero_divisor(Drawn& d) {
    int* divisor = nullptr;
    if (d.family == 5 || d.family == 6 || d.family == 12) divisor = d.variant == 0 ? &d.y : &d.x;
    if (d.family == 13 || d.family == 14) divisor = d.on_x ? &d.y : &d.x;
    if (divisor && *divisor == 0) *divisor = 1;
}

std::optional<int> to_int(std::string_view text) {
    int v = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// A number after an operator sign: a negative one in brackets, "(-4)", and
// only a negative one.
std::optional<int> operand(std::string_view text) {
    if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
        const auto v = to_int(text.substr(1, text.size() - 2));
        return v && *v < 0 ? v : std::nullopt;
    }
    const auto v = to_int(text);
    return v && *v >= 0 ? v : std::nullopt;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        if (end > pos) out.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

std::string strip_bars(std::string w, bool& had_bars) {
    had_bars = false;
    if (!w.empty() && w.front() == '|') w.erase(0, 1), had_bars = true;
    if (!w.empty() && w.back() == '|') w.pop_back(), had_bars = true;
    return w;
}

// Checks the arithmetic a step line states and gives the value it arrives
// at; an error text when the line does not add up or cannot be read, or
// when a negative number after an operator sign is not in brackets.
struct LineCheck {
    std::optional<int> value;
    std::string error;
};

LineCheck check_line(const std::string& line) {
    auto fail = [&](const char* why) { return LineCheck{std::nullopt, std::string(why) + ": " + line}; };
    for (const char* extreme : {"maximum", "minimum"}) {
        if (line.find(std::string(" is the ") + extreme) == std::string::npos) continue;
        const std::vector<std::string> w = words(line);
        const auto m = to_int(w.at(2)), p = to_int(w.at(w.size() - 3)), q = to_int(w.back());
        if (!m || !p || !q) return fail("unreadable comparison");
        const int expected = extreme[1] == 'a' ? std::max(*p, *q) : std::min(*p, *q);
        if (*m != expected) return fail("wrong extreme");
        return {m, ""};
    }
    const std::size_t eq = line.rfind(" = ");
    if (eq == std::string::npos) {  // "take the value of x:    v"
        const auto v = to_int(std::string_view(line).substr(line.rfind(' ') + 1));
        return v ? LineCheck{v, ""} : fail("no value");
    }
    const auto r = to_int(std::string_view(line).substr(eq + 3));
    if (!r) return fail("unreadable result");
    std::vector<std::string> t = words(std::string_view(line).substr(0, eq));
    if (t.size() >= 2 && t[t.size() - 2] == "drop" && t.back() == "remainder") t.resize(t.size() - 2);
    if (!t.empty() && t.back().back() == ',') t.back().pop_back();
    if (t.size() < 3) return fail("too short");
    const std::string& last = t.back();
    const std::string& op = t[t.size() - 2];
    bool bars = false;
    if (const std::size_t slash = last.find('/'); slash != std::string::npos) {
        const auto p = to_int(std::string_view(last).substr(0, slash));
        const auto q = operand(std::string_view(last).substr(slash + 1));
        if (!p || !q || *q == 0) return fail("unreadable division");
        if (*r != *p / *q) return fail("wrong quotient");
    } else if (t.size() >= 5 && op == "×" && t[t.size() - 4] == "×") {
        bool closing = false;
        const auto p = to_int(strip_bars(t[t.size() - 5], bars));
        const auto q = operand(t[t.size() - 3]);
        const auto s = operand(strip_bars(last, closing));
        if (!p || !q || !s || *p != *q || *q != *s || bars != closing) return fail("unreadable cube");
        const int cube = *p * *p * *p;
        if (*r != (bars ? std::abs(cube) : cube)) return fail("wrong cube");
    } else if (op == "+" || op == "plus" || op == "and") {
        const auto p = to_int(t[t.size() - 3]), q = op == "+" ? operand(last) : to_int(last);
        if (!p || !q) return fail("unreadable sum");
        if (*r != *p + *q) return fail("wrong sum");
    } else if (op == "times") {
        const auto p = to_int(t[t.size() - 3]), q = to_int(strip_bars(last, bars));
        if (!p || !q) return fail("unreadable product");
        if (*r != *p * (bars ? std::abs(*q) : *q)) return fail("wrong product");
    } else if (line.find("absolute value") != std::string::npos) {
        const auto p = to_int(strip_bars(last, bars));
        if (!p) return fail("unreadable absolute value");
        if (*r != std::abs(*p)) return fail("wrong absolute value");
    } else {
        return fail("unknown step");
    }
    return {r, ""};
}

// Explains one drawn problem the way `way` lays it out and returns what is
// wrong with the explanation, or an empty text.
std::string explain_and_check(const Drawn& d, int way, BoardElements& board) {
    const int z = catalogue::evaluate(formula_of(d), d.x, d.y, d.a, d.b, d.c);
    Settings settings;
    settings.way_to_play = way;
    GameState state;
    const int column = way == figure_formula ? 7 : 1;
    for (int k = 1; k <= 8; ++k) {
        board.puzzle_square[k - 1].caption = std::to_string(k - 5);
        board.puzzle_square[k + 7].caption = std::to_string(4 - k);
        board.puzzle_square[k + 15].caption = std::to_string(2 * k);
    }
    board.puzzle_square[column - 1].caption = std::to_string(d.x);
    board.puzzle_square[column + 7].caption = std::to_string(d.y);
    board.puzzle_square[column + 15].caption = way == choose_formula ? std::to_string(z) : "?";
    state.question_column = column;
    state.correct_answer = way == choose_formula ? 0 : z;
    state.family_code = 100 + d.family;
    state.variant_pick = d.variant;
    state.linear_on_x = state.cube_on_x = d.on_x;
    state.param_a = d.a;
    state.param_b = d.b;
    state.param_c = d.c;
    state.problem_formula_text = "F";
    for (Label& line : board.correct_step_label) line.visible = false, line.caption.clear();

    show_worked_steps(settings, state, board);

    const auto& lines = board.correct_step_label;
    std::size_t count = 0;
    while (count < lines.size() && lines[count].visible) ++count;
    for (std::size_t i = count; i < lines.size(); ++i)
        if (lines[i].visible || !lines[i].caption.empty()) return "line after a gap";
    const std::size_t first = way == calculate_value ? 0 : 1;
    if (count <= first || count > first + 5) return "line count " + std::to_string(count);
    if (first == 1 && lines[0].caption != "Step 1.  Determine the correct formula: F")
        return "formula line: " + lines[0].caption;
    LineCheck check;
    for (std::size_t i = first; i < count; ++i) {
        const std::string& caption = lines[i].caption;
        if (caption.rfind("Step " + std::to_string(i + 1) + ". ", 0) != 0) return "numbering: " + caption;
        check = check_line(caption);
        if (!check.error.empty()) return check.error;
    }
    if (check.value != z) return "ends with " + lines[count - 1].caption + ", answer " + std::to_string(z);
    if (state.correct_answer != z) return "correct_answer " + std::to_string(state.correct_answer);
    return "";
}

TEST(WorkedStepsSweep, EveryGeneratedKindOfBoardAddsUpToTheAnswer) {
    const std::vector<int> values = {-9, -4, -3, -1, 0, 1, 2, 5, 9};
    const std::vector<int> a8 = {-4, -3, -2, -1, 1, 2, 3, 4}, a4 = {-2, -1, 1, 2};
    const std::vector<int> b5 = {-2, -1, 0, 1, 2}, c3 = {-1, 0, 1}, unused = {7};
    int failures = 0, explained = 0;
    BoardElements board;
    for (int family = 1; family <= 21; ++family) {
        // Parameter draws of the generator (level 21 where a is fixed below);
        // a parameter the function does not use keeps an old value.
        std::vector<int> as = a8, bs = unused, cs = unused;
        if (family == 3) as = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
        if (family == 4) as = {-4, -3, -2, -1, 0, 1, 2, 3};
        if ((family >= 7 && family <= 11) || family == 15 || family == 16) as = a4, bs = b5;
        if (family >= 17) as = a4, bs = a4, cs = c3;
        std::vector<int> ys = values;
        if (family <= 2) ys.insert(ys.end(), {10, 11, 13, 19});  // |x| = |y| raised by 10
        const int flag_values = has_variant(family) || has_x_form(family) ? 2 : 1;
        for (int flag = 0; flag < flag_values; ++flag)
            for (int a : as)
                for (int b : bs)
                    for (int c : cs)
                        for (int x : values)
                            for (int y : ys) {
                                Drawn d{family, flag, flag == 0, a, b, c, x, y};
                                replace_zero_divisor(d);
                                // Each way to play takes every third board.
                                const int way = explained++ % 3;
                                const std::string error = explain_and_check(d, way, board);
                                if (error.empty()) continue;
                                ADD_FAILURE() << describe(d, way) << ": " << error;
                                if (++failures == 10) return;
                            }
    }
    EXPECT_GT(explained, 50000);
}

}  // namespace
}  // namespace duo
