// What every generated problem must satisfy, checked over many problems of
// every game and way to play with a real random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board_screen.h"
#include "engine/catalogue.h"
#include "engine/generator.h"
#include "fake_platform.h"
#include "fake_requests.h"

namespace duo {
namespace {

// Dividing the 32-bit Mersenne Twister output by 2^32 gives a value in [0, 1). A fixed seed makes
// every run draw the same problems.
struct RandomPlatform : testing::FakePlatform {
    explicit RandomPlatform(unsigned seed) : gen(seed) {}
    std::mt19937 gen;
    double random() override { return gen() / 4294967296.0; }
};

using NoRequests = testing::RecordingRequests;

// Both ends of the range are included, so {0, 0} accepts only zero.
struct Range {
    int lo, hi;
    bool holds(int v) const { return v >= lo && v <= hi; }
};
// The ranges are given column by column. Columns 1 and 2 share a range, as do 5 and 6 and 7 and 8,
// and column 4 is always 0.
constexpr std::array<Range, 8> normal_x = {{{-9, -4}, {-9, -4}, {-3, -1}, {0, 0}, {1, 4}, {1, 4}, {5, 9}, {5, 9}}};
constexpr std::array<Range, 8> small_x = {{{-5, -3}, {-5, -3}, {-2, -1}, {0, 0}, {1, 2}, {1, 2}, {3, 5}, {3, 5}}};

TEST(GeneratorInvariants, ColumnsFollowTheirRanges) {
    RandomPlatform platform(11);
    for (int family = 1; family <= 21; ++family) {
        SCOPED_TRACE("family " + std::to_string(family));
        // Indexed by the small flag as a bool, so index 1 collects the draws made with the narrow
        // ranges.
        std::array<std::array<std::set<int>, 8>, 2> seen_x;  // [small][column]
        std::array<std::set<int>, 2> seen_y;
        std::set<bool> seen_cube;
        for (int n = 0; n < 2000; ++n) {
            bool cube_on_x = false;
            const generator::Columns c = generator::draw_columns(platform, family, cube_on_x);
            const bool cubes = family >= 13 && family <= 16;
            if (cubes) seen_cube.insert(cube_on_x);
            // Families 13 to 16 narrow whichever of x or y carries the cube, chosen by cube_on_x.
            // Families 20 and 21 narrow both.
            const bool small_xs = (cubes && cube_on_x) || family >= 20;
            const bool small_ys = (cubes && !cube_on_x) || family >= 20;
            const auto& ranges = small_xs ? small_x : normal_x;
            for (int i = 0; i < 8; ++i) {
                ASSERT_TRUE(ranges[i].holds(c.x[i])) << "column " << i + 1 << " x " << c.x[i];
                seen_x[small_xs][i].insert(c.x[i]);
                seen_y[small_ys].insert(c.y[i]);
            }
            // The columns that share a range must come out in ascending order of x.
            ASSERT_TRUE(c.x[0] <= c.x[1] && c.x[4] <= c.x[5] && c.x[6] <= c.x[7]);
            ASSERT_EQ(std::count(c.y.begin(), c.y.end(), 0), 1);
            const int y_limit = small_ys ? 5 : 9;  // one more after a tie
            for (int y : c.y) ASSERT_TRUE(y >= -y_limit && y <= y_limit + 1) << y;
            for (int i = 0; i + 1 < 8; ++i)
                if (c.x[i] == c.x[i + 1]) {
                    // Equal neighbouring x values must have strictly rising y, so no two columns
                    // are the same.
                    ASSERT_LT(c.y[i], c.y[i + 1]) << "columns " << i + 1 << ", " << i + 2;
                }
        }
        if (family >= 13 && family <= 16) {
            EXPECT_EQ(seen_cube.size(), 2u);
        }
        // Every value of every range turns up, in each column.
        for (int small = 0; small < 2; ++small) {
            // A kind of range that no draw of this family used is skipped. Practice families below
            // 13 only ever fill the normal set.
            if (seen_x[small][0].empty()) continue;
            const auto& ranges = small ? small_x : normal_x;
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(seen_x[small][i].size(), static_cast<std::size_t>(ranges[i].hi - ranges[i].lo + 1))
                    << (small ? "small" : "normal") << " column " << i + 1;
            const int limit = small ? 5 : 9;
            for (int v = -limit; v <= limit; ++v) EXPECT_TRUE(seen_y[small].count(v)) << "y " << v;
        }
    }
}

// A square's number; false when the caption is no whole number.
bool read_number(const Label& square, int& v) {
    const std::string& t = square.caption;
    char* end = nullptr;
    // strtol leaves end at the first character it could not read. A caption such as "?" therefore
    // fails, while "-3" reads fully.
    const long n = std::strtol(t.c_str(), &end, 10);
    if (t.empty() || *end != '\0') return false;
    v = static_cast<int>(n);
    return true;
}

// The formula whose choice text a label shows, 0 for none.
int formula_of_choice(const std::string& caption, bool scaled) {
    // Linear search over the whole catalogue. The first formula whose text matches exactly wins,
    // and 0 means the caption names none.
    for (int n = 1; n <= catalogue::formula_count; ++n)
        if ((scaled ? catalogue::scaled_formula_text(n) : catalogue::formula_text(n)) == caption) return n;
    return 0;
}

// The quotient formulas by their divisor.
bool divides_by_y(int f) { return f == 7 || f == 9 || f == 19 || f == 21 || f == 23; }
bool divides_by_x(int f) { return f == 8 || f == 10 || f == 20 || f == 22 || f == 24; }

// Everything that must hold of the board after a click; empty when it does.
std::string check_problem(const BoardScreen& board, int game, int way) {
    std::ostringstream err;
    const BoardElements& b = board.screen;
    const GameState& g = board.state;
    const int family = g.family();
    const int f = g.formula_number;
    // An algebra game covers families 1 up to its level, capped at 21, so 222 gives 21. A practice
    // game covers exactly one family, so 107 must draw only family 7.
    const int top_family = game > 200 ? std::min(game - 200, 21) : game - 100;
    if (family < (game > 200 ? 1 : top_family) || family > top_family) err << "family " << family << "; ";
    if (catalogue::family_of_formula(f) != family) err << "formula " << f << " of family " << family << "; ";
    if (!g.problem_running || !g.awaiting_answer || b.start_label.visible) err << "not running; ";
    // Parameters that must never be 0: a (but of the averages), and b where it goes with y.
    if (family != 3 && family != 4 && (g.param_a == 0 || std::abs(g.param_a) > 4)) err << "a " << g.param_a << "; ";
    if (family >= 17 && g.param_b == 0) err << "b 0; ";

    std::array<int, 8> x{}, y{}, z{};
    std::array<bool, 8> has_z{};
    for (int i = 0; i < 8; ++i) {
        if (!read_number(b.puzzle_square[i], x[i]) || !read_number(b.puzzle_square[i + 8], y[i]))
            return "column " + std::to_string(i + 1) + " without x or y";
        has_z[i] = read_number(b.puzzle_square[i + 16], z[i]);
    }
    const int q = g.question_column;
    // With calculate_value, column 1 repeats the question column, so the per-column checks start
    // at index 1 and skip the copy.
    int first = 0;  // columns whose three squares belong together
    if (way == calculate_value) {
        // Squares 0 and 8 carry the question column's x and y.
        if (q < 1 || q > 8 || b.puzzle_square[16].caption != "?") err << "question column " << q << "; ";
        if (q > 1 && (x[0] != x[q - 1] || y[0] != y[q - 1])) err << "copied column; ";
        if (catalogue::evaluate(f, x[0], y[0], g.param_a, g.param_b, g.param_c) != g.correct_answer)
            err << "correct answer; ";
        first = 1;
    }
    if (way == figure_formula) {
        // The "?" stands in the z row of the question column, square 16 + q - 1. Only when it is
        // there is the correct answer checked against that column.
        if (q < 1 || q > 8 || b.puzzle_square[q + 15].caption != "?") err << "question column " << q << "; ";
        else if (catalogue::evaluate(f, x[q - 1], y[q - 1], g.param_a, g.param_b, g.param_c) != g.correct_answer)
            err << "correct answer; ";
    }
    // Calculate_value is left out because its column 1 is a copy of the question column and may
    // break the order.
    if (way != calculate_value)
        for (int i = 0; i + 1 < 8; ++i)
            if (x[i] > x[i + 1]) err << "x row not ascending; ";
    for (int i = first; i < 8; ++i) {
        if (divides_by_y(f) && y[i] == 0) err << "y 0 divides in column " << i + 1 << "; ";
        if (divides_by_x(f) && x[i] == 0) err << "x 0 divides in column " << i + 1 << "; ";
        if (way == figure_formula && i == q - 1) continue;
        if (!has_z[i]) err << "column " << i + 1 << " without z; ";
        else if (z[i] != catalogue::evaluate(f, x[i], y[i], g.param_a, g.param_b, g.param_c))
            err << "z of column " << i + 1 << "; ";
    }
    // For families 1 and 2, equal sizes of x and y are rejected, except where |x| is 5 and y is 5.
    if (family <= 2)
        for (int i = first; i < 8; ++i)
            if (std::abs(x[i]) == std::abs(y[i]) && !(std::abs(x[i]) == 5 && y[i] == 5))
                err << "|x| = |y| in column " << i + 1 << "; ";

    // The five choices must show ascending formula numbers up to the last formula the level
    // allows, with the correct text exactly once. Game 222 passes 22 to family_last_formula and
    // compares against the scaled texts.
    if (way == choose_formula) {
        const bool scaled = game == 222;
        const int last = catalogue::family_last_formula(std::min(game - 200, 22));
        int previous = 0, correct = 0;
        for (int k = 0; k < 5; ++k) {
            const Label& l = b.function_choice_label[k];
            const int n = formula_of_choice(l.caption, scaled);
            if (!l.visible || n <= previous || n > last) err << "choice " << k << " '" << l.caption << "'; ";
            previous = n;
            if (l.caption == g.correct_formula_text) {
                ++correct;
                if (n != f) err << "correct formula text; ";
            }
        }
        if (correct != 1) err << "correct formula shown " << correct << " times; ";
        return err.str();
    }

    // Every answer square must be visible and numeric, strictly ascending, and hold the correct
    // answer exactly once.
    std::array<int, 5> answers{};
    for (int m = 0; m < 5; ++m)
        if (!b.puzzle_square[24 + m].visible || !read_number(b.puzzle_square[24 + m], answers[m]))
            err << "answer square " << 24 + m << "; ";
    if (!std::is_sorted(answers.begin(), answers.end()) ||
        std::adjacent_find(answers.begin(), answers.end()) != answers.end())
        err << "answers not ascending; ";
    if (std::count(answers.begin(), answers.end(), g.correct_answer) != 1) err << "correct answer not once; ";
    const bool decoy_row = family <= 2 && game != 222;
    if (decoy_row) {
        // The other number of the column is offered unless it is the answer or just above it.
        const int qx = way == calculate_value ? x[0] : x[q - 1];
        const int qy = way == calculate_value ? y[0] : y[q - 1];
        // The decoy is the column's other number. For x = 3 and y = 7 with answer 7 it is 3, and
        // family 2 compares its size.
        int other = qx == g.correct_answer ? qy : qx;
        if (family == 2) other = std::abs(other);
        if (other != g.correct_answer && other != g.correct_answer + 1 &&
            std::count(answers.begin(), answers.end(), other) == 0)
            err << "decoy " << other << " missing; ";
    } else {
        // Equal steps, up to rounding.
        std::array<int, 4> steps{};
        for (int m = 0; m < 4; ++m) steps[m] = answers[m + 1] - answers[m];
        if (*std::max_element(steps.begin(), steps.end()) - *std::min_element(steps.begin(), steps.end()) > 1)
            err << "uneven steps; ";
    }
    // The offered answers are added only on failure, to show what the generator produced.
    if (!err.str().empty()) {
        err << "answers";
        for (int a : answers) err << ' ' << a;
    }
    return err.str();
}

TEST(GeneratorInvariants, EveryProblemOfEveryGameHoldsTogether) {
    RandomPlatform platform(2024);
    NoRequests requests;
    std::vector<int> games;
    for (int g = 101; g <= 121; ++g) games.push_back(g);
    for (int g = 202; g <= 222; ++g) games.push_back(g);
    for (int game : games) {
        std::set<int> families;
        for (int way : {calculate_value, choose_formula, figure_formula}) {
            // Board settings turn off sound and the introductions, so start_image_click goes
            // straight to a new problem.
            if (way == choose_formula && game < 203) continue;  // the menus allow it from level 2 on
            Settings settings;
            settings.game_number = static_cast<std::int16_t>(game);
            settings.way_to_play = way;
            settings.sound_on = false;
            settings.first_intro_pending = false;
            settings.figure_intro_shown = true;
            BoardScreen board(settings, platform, requests);
            for (int n = 1; n <= 300; ++n) {
                // Each click starts the next problem, and problem_count must match the click count
                // n.
                board.start_image_click();
                families.insert(board.state.family());
                std::string err = check_problem(board, game, way);
                if (board.state.problem_count != n) err += "count; ";
                if (!err.empty()) {
                    ADD_FAILURE() << "game " << game << " way " << way << " problem " << n << ": " << err;
                    // Only the first failing problem of each way is reported, so one fault does
                    // not produce hundreds of failures.
                    break;
                }
            }
        }
        // Every game ran 300 or more problems, enough for an algebra level to draw each of its
        // families at least once and a practice game only its own.
        const int expected = game > 200 ? std::min(game - 200, 21) : 1;
        EXPECT_EQ(families.size(), static_cast<std::size_t>(expected)) << "game " << game;
    }
}

}  // namespace
}  // namespace duo
