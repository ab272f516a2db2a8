// The start button's click with a scripted random source: every draw of a
// problem is given, so whole boards can be compared.
#include "engine/generator.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/board_screen.h"
#include "shell/app.h"
#include "fake_platform.h"
#include "fake_requests.h"
#include "engine/sounds.h"

namespace duo {
namespace {

using testing::FakePlatform;

// The random number that makes Int(k * R) + m give v.
double pick(int k, int m, int v) { return (v - m + 0.5) / k; }
// The draw a8 that gives v (-4..-1, 1..4).
double a8(int v) { return pick(8, -4, v > 0 ? v - 1 : v); }

// The draw Int(k * R) + m covers m to m + k - 1, so {6, -9} spans -9..-4 and {1, 0} spans only 0;
// holds tests that half-open range.
struct Range {
    int k, m;
    bool holds(int v) const { return v >= m && v < m + k; }
};
// Columns 1 to 8; column 4 is always 0 and takes no draw.
constexpr std::array<Range, 8> ranges = {{{6, -9}, {6, -9}, {3, -3}, {1, 0}, {4, 1}, {4, 1}, {5, 5}, {5, 5}}};

// The draws that put `x_row` and `y_row` on the board. The x row must be
// ascending with distinct values, each in its column's range; the y row
// must hold one value of each column's range, in any order.
std::vector<double> column_draws(std::array<int, 8> x_row, std::array<int, 8> y_row) {
    // drawn_y[i] is the y value column i must draw, position[j] is the 1-based column whose y ends
    // up at board place j, and used marks columns already matched.
    std::array<int, 8> drawn_y{};
    std::array<int, 8> position{};
    std::array<bool, 8> used{};
    // Each y value is matched, in row order, to the first unused column whose range holds it. With
    // y_row below, -7 takes column 1, 2 takes column 5, 5 column 7, 0 column 4, -2 column 3, -4
    // column 2 (column 1 is used), 9 column 8 and 3 column 6. That gives position 1 5 7 4 3 2 8 6
    // and drawn_y -7 -4 -2 0 2 3 5 9.
    for (int j = 0; j < 8; ++j) {
        int slot = 0;
        while (used[slot] || !ranges[slot].holds(y_row[j])) ++slot;  // a bad row runs off the end
        used[slot] = true;
        drawn_y[slot] = y_row[j];
        position[j] = slot + 1;
    }
    std::vector<double> script;
    // The script lists x then y for each column in turn. Index 3 is column 4, which consumes no
    // draw; a value pushed for it would be left over and fail the empty check in click.
    for (int i = 0; i < 8; ++i) {
        if (i == 3) continue;
        script.push_back(pick(ranges[i].k, ranges[i].m, x_row[i]));
        script.push_back(pick(ranges[i].k, ranges[i].m, drawn_y[i]));
    }
    // Eight position draws follow, one per board place in order; pick(8, 1, p) yields p. The
    // positions found above are all distinct, so none of these draws repeats.
    for (int j = 0; j < 8; ++j) script.push_back(pick(8, 1, position[j]));
    return script;
}

// Takes the left script by value, appends the right one and returns the copy, so scripts chain
// with + and a named script such as minimum below stays intact for reuse.
std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Shared board rows. x_row is ascending and distinct, each value inside its column's range: -9 and
// -5 in -9..-4, -3 in -3..-1, 0, then 1 and 3 in 1..4, then 6 and 8 in 5..9. y_row holds one value
// from each range, so column_draws accepts both.
constexpr std::array<int, 8> x_row = {-9, -5, -3, 0, 1, 3, 6, 8};
constexpr std::array<int, 8> y_row = {-7, 2, 5, 0, -2, -4, 9, 3};



// Each test sets settings through with(), then calls load() to build a BoardScreen over those
// settings, the fake platform and the recorded requests, and drives it with click(). Settings are
// changed before load() because the board is constructed from them.
struct GeneratorTest : ::testing::Test {
    FakePlatform platform;
    testing::RecordingRequests requests;
    Settings settings;
    std::unique_ptr<BoardScreen> board;

    // Clears first_intro_pending and sets figure_intro_shown, so the first introductions do not
    // force Maximum (formula 1) and the drawn formula stands. Returns settings so a test can
    // change more fields.
    Settings& with(int game_number, int way) {
        settings.game_number = static_cast<std::int16_t>(game_number);
        settings.way_to_play = way;
        settings.first_intro_pending = false;
        settings.figure_intro_shown = true;
        return settings;
    }
    // Replaces any earlier board, so a test that changes settings can load again.
    void load() { board = std::make_unique<BoardScreen>(settings, platform, requests); }
    // The queued values feed the platform's random draws for this one click. The check afterwards
    // fails if any value went unused, so each script must hold exactly as many draws as the click
    // makes.
    void click(const std::vector<double>& script) {
        platform.script.assign(script.begin(), script.end());
        board->start_image_click();
        EXPECT_TRUE(platform.script.empty()) << platform.script.size() << " draws left";
    }
    // Inclusive range of square captions. Squares 0..7 are the x row, 8..15 the y row, 16..23 the
    // z row and 24..28 the five answer choices.
    std::vector<std::string> captions(int from, int to) const {
        std::vector<std::string> out;
        for (int k = from; k <= to; ++k) out.push_back(board->screen.puzzle_square[k].caption);
        return out;
    }
    // Indices of the visible squares among all 29, in ascending order.
    std::vector<int> visible_squares() const {
        std::vector<int> out;
        for (int k = 0; k <= 28; ++k)
            if (board->screen.puzzle_square[k].visible) out.push_back(k);
        return out;
    }
};

using Strings = std::vector<std::string>;

// ---------------------------------------------------------------------------
// The answer squares.

TEST(GeneratorAnswerChoices, StepsFollowTheSpreadOfTheOtherZValues) {
    // correct is the right answer, z_range the spread of the other z values and position the
    // place, 1 to 5, drawn for the right answer. Above a spread of 5 the step is z_range / 5 and
    // each choice is rounded to the nearest whole number: for -4 with spread 6 at place 5,
    // subtracting 4.8, 3.6, 2.4 and 1.2 gives -8.8, -7.6, -6.4 and -5.2, which round to -9, -8, -6
    // and -5.
    struct Case {
        int correct, z_range, position;
        std::array<int, 5> expected;
    };
    const Case cases[] = {
        {7, 5, 2, {6, 7, 8, 9, 10}},        // up to 5: consecutive
        {7, 0, 5, {3, 4, 5, 6, 7}},
        {0, 7, 3, {-3, -1, 0, 1, 3}},       // step 1.4
        {7, 20, 1, {7, 11, 15, 19, 23}},    // step 4
        {-4, 6, 5, {-9, -8, -6, -5, -4}},   // step 1.2
    };
    // A fresh fake per case holds only the place draw, so each call reads exactly that value.
    for (const Case& c : cases) {
        FakePlatform p;
        p.script = {pick(5, 1, c.position)};
        EXPECT_EQ(generator::build_answer_choices(p, c.correct, c.z_range), c.expected)
            << "answer " << c.correct << " span " << c.z_range << " place " << c.position;
    }
}

// decoy is the number of the pair that Maximum or Minimum did not pick. In the first case the
// choices other than the decoy, 3 5 7 9, step by 2 with 5 at place 3, and -3 sits below them. In
// "minimum never last" the drawn place is 5, yet 4 comes out fourth with 6 above it.
TEST(GeneratorAnswerChoices, MaximumAndMinimumOfferTheOtherNumber) {
    struct Case {
        const char* name;
        int correct, decoy, position;
        std::array<int, 5> expected;
    };
    const Case cases[] = {
        {"maximum -3, 5 at place 3", 5, -3, 3, {-3, 3, 5, 7, 9}},
        {"maximum never first", 5, -3, 1, {-3, 5, 7, 9, 11}},
        {"maximum far below", 9, -8, 5, {-8, 3, 5, 7, 9}},
        {"minimum 4, 5 at place 2: one above fits no slot", 4, 5, 2, {2, 4, 6, 8, 10}},
        {"minimum never last", 4, 5, 5, {-2, 0, 2, 4, 6}},
        {"minimum between two choices", 2, 7, 2, {0, 2, 4, 7, 8}},
        {"minimum beyond the last", 2, 12, 1, {2, 4, 6, 8, 12}},
        {"absolute decoy equal to the answer", 5, 5, 5, {-1, 1, 3, 5, 7}},
    };
    // Each case gets its own fake holding only the place draw.
    for (const Case& c : cases) {
        FakePlatform p;
        p.script = {pick(5, 1, c.position)};
        EXPECT_EQ(generator::insert_decoy_choice(p, c.correct, c.decoy), c.expected) << c.name;
    }
}

// Draws over 1..33 with 7 as the answer. The first 7 repeats the answer and the second 1 repeats
// an earlier choice, so both are drawn again. 33, 1, 20 and 8 are kept and returned sorted
// together with 7, and all six draws are used.
TEST(GeneratorFormulaChoices, RepeatsAreDrawnAgainAndTheChoicesAscend) {
    FakePlatform p;
    p.script = {pick(33, 1, 7), pick(33, 1, 33), pick(33, 1, 1), pick(33, 1, 1), pick(33, 1, 20), pick(33, 1, 8)};
    EXPECT_EQ(generator::formula_choices(p, 7, 33), (std::array<int, 5>{1, 7, 8, 20, 33}));
    EXPECT_TRUE(p.script.empty());
}

// With every draw stuck at 1, drawing yields at most one new choice, yet both calls still return
// five distinct choices: the five smallest numbers, both when the answer 4 lies among them and
// when the answer is 1 itself.
TEST(GeneratorFormulaChoices, AStuckRandomSourceStillGivesFiveDifferentChoices) {
    FakePlatform p;  // every draw gives the lowest number
    EXPECT_EQ(generator::formula_choices(p, 4, 5), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(generator::formula_choices(p, 1, 33), (std::array<int, 5>{1, 2, 3, 4, 5}));
}

// With every draw at the bottom of its range, each x is its column's lowest value, so columns 1-2,
// 5-6 and 7-8 end up with the same x.
TEST(GeneratorColumns, AStuckRandomSourceStillKeepsEveryYValue) {
    FakePlatform p;
    bool cube_on_x = false;
    const generator::Columns c = generator::draw_columns(p, 3, cube_on_x);
    EXPECT_EQ(c.x, (std::array<int, 8>{-9, -9, -3, 0, 1, 1, 5, 5}));
    // Drawn y: -9 -9 -3 0 1 1 5 5; equal pairs of columns take y and y + 1.
    EXPECT_EQ(c.y, (std::array<int, 8>{-9, -8, -3, 0, 1, 2, 5, 6}));
}

// Family 13 with cube_on_x true draws a second, smaller set of x values, and the board keeps
// those. Columns 5 and 6 draw x 2 and 1 with y 3 and 4; sorting by x gives x 1, 2 with y 4, 3, so
// each y stays with its x. Columns 1 and 2 both draw x -4, so their y values -4 and -8 are ordered
// by y as -8, -4.
TEST(GeneratorColumns, EqualXOrdersByYAndCubesUseTheSmallRanges) {
    FakePlatform p;
    // Family 13: x and y column by column, then cube_on_x (true), then x again.
    p.script = {pick(6, -9, -5), pick(6, -9, -4), pick(6, -9, -5), pick(6, -9, -8),  // columns 1, 2
                pick(3, -3, -1), pick(3, -3, -2),                                    // column 3
                pick(4, 1, 2), pick(4, 1, 3), pick(4, 1, 1), pick(4, 1, 4),          // columns 5, 6
                pick(5, 5, 9), pick(5, 5, 6), pick(5, 5, 7), pick(5, 5, 8),          // columns 7, 8
                0.2,                                                                 // cube_on_x
                pick(3, -5, -4), pick(3, -5, -4), pick(2, -2, -1), pick(2, 1, 2), pick(2, 1, 1),
                pick(3, 3, 5), pick(3, 3, 5)};
    // Positions 1 to 8 in order leave every y in the column that drew it.
    for (int pos = 1; pos <= 8; ++pos) p.script.push_back(pick(8, 1, pos));
    bool cube_on_x = false;
    const generator::Columns c = generator::draw_columns(p, 13, cube_on_x);
    EXPECT_TRUE(cube_on_x);
    EXPECT_TRUE(p.script.empty());
    EXPECT_EQ(c.x, (std::array<int, 8>{-4, -4, -1, 0, 1, 2, 5, 5}));
    EXPECT_EQ(c.y, (std::array<int, 8>{-8, -4, -2, 0, 4, 3, 6, 8}));
}

// ---------------------------------------------------------------------------
// Whole problems.

TEST_F(GeneratorTest, MaximumInCalculateValueOffersTheSmallerNumber) {
    with(101, calculate_value);
    load();
    // Column 3 holds x = -3, y = 5; Maximum; question column 3; the decoy row at place 3.
    click(column_draws(x_row, y_row) + std::vector<double>{pick(2, 0, 0), a8(4), pick(8, 1, 3), pick(5, 1, 5),
                                                           pick(5, 1, 3)});
    // Squares 0 and 8 show the asked column's x and y, -3 and 5, in place of column 1. Square 16
    // is the question, and squares 17..23 hold the Maximum for columns 2..8, e.g. square 19 is
    // Maximum(0, 10) = 10.
    const BoardElements& b = board->screen;
    const GameState& g = board->state;
    EXPECT_EQ(g.family_code, 101);
    EXPECT_EQ(g.formula_number, 1);
    // The a8(4) draw is consumed, but param_a stays 1 at this level.
    EXPECT_EQ(g.param_a, 1);
    EXPECT_EQ(g.question_column, 3);
    EXPECT_EQ(g.correct_answer, 5);
    EXPECT_EQ(captions(0, 7), (Strings{"-3", "-5", "-3", "0", "1", "3", "6", "8"}));
    // |x| = |y| at x = 0, y = 0: y goes up by 10.
    EXPECT_EQ(captions(8, 15), (Strings{"5", "2", "5", "10", "-2", "-4", "9", "3"}));
    EXPECT_EQ(captions(16, 23), (Strings{"?", "2", "5", "10", "1", "3", "9", "8"}));
    // Same layout as the first decoy case: 3 5 7 9 step by 2 with 5 at place 3, and the smaller
    // number -3 fills the lowest slot.
    EXPECT_EQ(captions(24, 28), (Strings{"-3", "3", "5", "7", "9"}));
    // In Calculate Value only the question column's three squares (0, 8, 16) and the five answer
    // squares are shown.
    EXPECT_EQ(visible_squares(), (std::vector<int>{0, 8, 16, 24, 25, 26, 27, 28}));
    EXPECT_EQ(b.puzzle_square[16].fore, black);
    EXPECT_TRUE(b.formula_label.visible);
    EXPECT_EQ(b.formula_label.caption, "z = Maximum(x,y)");
    EXPECT_EQ(g.problem_formula_text, "z = Maximum(x,y)");
    EXPECT_EQ(g.hint_texts[3], "Hint 1: z = Maximum(x,y)");
    EXPECT_EQ(b.instruction_label.caption, "Click on the correct answer from the purple squares below.");
    EXPECT_FALSE(b.instruction_label.visible);  // the clock shows it
    EXPECT_TRUE(g.problem_running && g.awaiting_answer);
    EXPECT_FALSE(g.bonus_frozen);
    EXPECT_EQ(g.problem_score, 100);
    EXPECT_TRUE(b.X_label.visible && b.Y_label.visible && b.z_label.visible);
    for (const Shape& s : b.xy_back_shape) EXPECT_FALSE(s.visible);
    for (const Label& sq : b.puzzle_square) EXPECT_EQ(sq.pointer, Pointer::no_drop);
    EXPECT_EQ(b.window.pointer, Pointer::hourglass);
    EXPECT_FALSE(b.window.key_preview);
    EXPECT_EQ(b.Problem_number_label.caption, "Problem  1 of 10");
    EXPECT_TRUE(b.Problem_number_label.visible);
    EXPECT_EQ(b.time_bonus.caption, "Time Bonus 25");
    EXPECT_FALSE(b.start_label.visible || b.start_image.visible || b.start_background_panel.visible);
    // With sound on, the click sound plays before the new-problem sound.
    EXPECT_EQ(platform.sounds, (Strings{click_wave, new_problem_wave}));
    EXPECT_DOUBLE_EQ(g.problem_start_time, platform.mono);
}

TEST_F(GeneratorTest, CalculateValueSpreadLeavesOutSquare16) {
    with(103, calculate_value);
    load();
    // Average, a = 0. z by column: -8 -1 1 0 0 0 7 5; squares 17..23 span -1..7.
    click(column_draws(x_row, y_row) + std::vector<double>{pick(9, -4, 3), pick(8, 1, 7), pick(5, 1, 2)});
    EXPECT_EQ(board->state.param_a, 0);
    // Averages are cut toward zero: column 7 gives (6 + 9) / 2 = 7.5, which becomes 7, and column
    // 2 gives (-5 + 2) / 2 = -1.5, which becomes -1.
    EXPECT_EQ(board->state.correct_answer, 7);
    EXPECT_EQ(captions(16, 23), (Strings{"?", "-1", "1", "0", "0", "0", "7", "5"}));
    EXPECT_EQ(captions(0, 0), (Strings{"6"}));
    EXPECT_EQ(captions(8, 8), (Strings{"9"}));
    // The spread runs over squares 17..23, from -1 up to column 7's own 7, without column 1's -8
    // hidden behind the ?. That gives 8 / 5 = 1.6, and with 7 at place 2 the values 5.4, 7, 8.6,
    // 10.2 and 11.8 round to 5 7 9 10 12.
    EXPECT_EQ(captions(24, 28), (Strings{"5", "7", "9", "10", "12"}));  // step 1.6
    EXPECT_EQ(board->screen.formula_label.caption, "z = (x + y)/2, drop remainder");
}

TEST_F(GeneratorTest, FigureFormulaShowsTheWholeTableWithTheColumnOnYellow) {
    with(103, figure_formula);
    load();
    // Question column 7: the other z values span -8..5, step 2.6.
    click(column_draws(x_row, y_row) + std::vector<double>{pick(9, -4, -4), pick(8, 1, 7), pick(5, 1, 4)});
    const BoardElements& b = board->screen;
    EXPECT_EQ(captions(0, 7), (Strings{"-9", "-5", "-3", "0", "1", "3", "6", "8"}));
    EXPECT_EQ(captions(16, 23), (Strings{"-8", "-1", "1", "0", "0", "0", "?", "5"}));
    // Here the asked z is left out of the spread: the other values -8..5 give 13 / 5 = 2.6, and 7
    // at place 4 gives -0.8, 1.8, 4.4, 7 and 9.6, which round to -1 2 4 7 10.
    EXPECT_EQ(captions(24, 28), (Strings{"-1", "2", "4", "7", "10"}));
    EXPECT_EQ(board->state.correct_answer, 7);
    EXPECT_EQ(visible_squares().size(), 29u);
    // Every square and frame is shown. The asked column 7's three squares (6, 14, 22) get yellow
    // frames, and its z square is black while the other z squares are red.
    for (int k = 0; k <= 28; ++k) {
        EXPECT_TRUE(b.puzzle_square_background[k].visible) << k;
        const bool asked = k == 6 || k == 14 || k == 22;
        EXPECT_EQ(b.puzzle_square_background[k].image, asked ? "frame_yellow" : "frame_black") << k;
        if (k >= 16 && k <= 23) {
            EXPECT_EQ(b.puzzle_square[k].fore, k == 22 ? black : red) << k;
        }
    }
    for (const Shape& s : b.xy_back_shape) EXPECT_TRUE(s.visible);
    EXPECT_FALSE(b.formula_label.visible);
    EXPECT_EQ(board->state.hint_texts[0], "Hint 1:   z =  average of x and y, drop remainder");
}

TEST_F(GeneratorTest, NextProblemStartsFromACleanBoard) {
    with(103, figure_formula);
    load();
    // pick(8, 1, 2) asks column 2; the 0.5 values serve the other two draws.
    click(column_draws(x_row, y_row) + std::vector<double>{0.5, pick(8, 1, 2), 0.5});
    BoardElements& b = board->screen;
    // What answers, the clock and the explainer leave on the board.
    b.correct_step_label[5].visible = true;
    b.Big_red_X(3).visible = true;
    b.chalk_board.visible = true;
    b.incorrect_image.visible = true;
    b.puzzle_square_yellow_combat.visible = true;
    b.Q_label.visible = true;
    b.formula_label.visible = true;
    b.start_label.caption = "Next Problem";
    b.start_label.visible = true;
    b.puzzle_square[27].pointer = Pointer::hand;
    // The second problem asks column 5, so its z square 20 shows ?, and column 2's square 17 goes
    // back to red.
    click(column_draws(x_row, y_row) + std::vector<double>{0.5, pick(8, 1, 5), 0.5});
    EXPECT_FALSE(b.correct_step_label[5].visible || b.Big_red_X(3).visible || b.chalk_board.visible ||
                 b.incorrect_image.visible || b.puzzle_square_yellow_combat.visible || b.Q_label.visible ||
                 b.formula_label.visible || b.start_label.visible);
    EXPECT_EQ(b.puzzle_square[27].pointer, Pointer::no_drop);
    // Only the new asked column's three squares keep yellow frames; the earlier column's frames
    // are reset.
    int yellow = 0;
    for (const Picture& f : b.puzzle_square_background) yellow += f.image == "frame_yellow";
    EXPECT_EQ(yellow, 3);
    EXPECT_EQ(b.puzzle_square[17].fore, red);
    EXPECT_EQ(b.puzzle_square[20].caption, "?");
    EXPECT_EQ(b.Problem_number_label.caption, "Problem  2 of 10");
    EXPECT_EQ(board->state.problem_count, 2);
}

TEST_F(GeneratorTest, LevelTwoChooseFormulaOffersAllFiveFormulasInOrder) {
    with(203, choose_formula);
    load();
    // Family 3; wrong formulas drawn 5 (the right one), 2, 2 again, 4, 1, 3.
    click(std::vector<double>{pick(3, 1, 3)} + column_draws(x_row, y_row) +
          std::vector<double>{0.5, pick(5, 1, 5), pick(5, 1, 2), pick(5, 1, 2), pick(5, 1, 4), pick(5, 1, 1),
                              pick(5, 1, 3)});
    const BoardElements& b = board->screen;
    Strings labels;
    for (int k = 0; k < 5; ++k) {
        labels.push_back(b.function_choice_label[k].caption);
        EXPECT_TRUE(b.function_choice_label[k].visible);
        EXPECT_EQ(b.function_choice_label[k].fore, red);
        EXPECT_TRUE(b.function_choice_command[k].visible && b.function_choice_command[k].enabled);
        EXPECT_FALSE(b.function_choice_command[k].checked);
    }
    // All five formulas of family 3 appear, listed by formula number (Maximum first, the average
    // fifth), not in the draw order 5 2 4 1 3.
    EXPECT_EQ(labels, (Strings{"z = Maximum(x,y)", "z = Minimum(x,y)", "z = Maximum( |x|,|y| )",
                               "z = Minimum( |x|,|y| )", "z = (x + y)/2  drop remainder"}));
    EXPECT_EQ(board->state.formula_number, 5);
    EXPECT_EQ(board->state.correct_formula_text, "z = (x + y)/2  drop remainder");
    EXPECT_EQ(b.instruction_label.caption, "Click on the correct answer from the checkboxes below.");
    std::vector<int> expected(24);
    for (int k = 0; k < 24; ++k) expected[k] = k;
    // Choose Formula shows the whole table, squares 0..23, and no answer squares.
    EXPECT_EQ(visible_squares(), expected);
    EXPECT_EQ(captions(16, 23), (Strings{"-8", "-1", "1", "0", "0", "0", "7", "5"}));
    for (const Shape& s : b.xy_back_shape) EXPECT_TRUE(s.visible);
    EXPECT_FALSE(b.formula_label.visible);
}

TEST_F(GeneratorTest, LevelTwentyOneChoicesAreTheScaledTexts) {
    with(222, choose_formula);
    load();
    // Family 5, x/y, a = -3; the zero divisor in column 4 becomes 1.
    click(std::vector<double>{pick(21, 1, 5)} + column_draws(x_row, y_row) +
          std::vector<double>{pick(2, 0, 0), a8(-3), pick(33, 1, 7), pick(33, 1, 33), pick(33, 1, 1), pick(33, 1, 1),
                              pick(33, 1, 20), pick(33, 1, 8)});
    const BoardElements& b = board->screen;
    Strings labels;
    for (const Label& l : b.function_choice_label) labels.push_back(l.caption);
    // The six draws over 1..33 are those of RepeatsAreDrawnAgainAndTheChoicesAscend, so the
    // choices are the same numbers 1 7 8 20 33 in ascending order, with the right one, 7, second.
    EXPECT_EQ(labels, (Strings{"z = a(Maximum(x,y))", "z = a(x/y  drop remainder)", "z = a(y/x  drop remainder)",
                               "z = a(y²/x  drop remainder)", "z = a|x³| + b|y³| + c (a,b not = 0)"}));
    EXPECT_EQ(board->state.correct_formula_text, "z = a(x/y  drop remainder)");
    EXPECT_EQ(board->state.problem_formula_text, "z = -3(x/y, drop remainder)");
    // Column 4's y shows 1 instead of 0, so no y on the board is zero.
    EXPECT_EQ(captions(8, 15), (Strings{"-7", "2", "5", "1", "-2", "-4", "9", "3"}));
    // -3 * cut(x / y): -9/-7 -5/2 -3/5 0/1 1/-2 3/-4 6/9 8/3.
    EXPECT_EQ(captions(16, 23), (Strings{"-3", "6", "0", "0", "0", "0", "0", "-6"}));
}

TEST_F(GeneratorTest, YOverXReplacesTheZeroXByOne) {
    with(105, figure_formula);
    load();
    click(column_draws(x_row, y_row) + std::vector<double>{pick(2, 0, 1), a8(2), pick(8, 1, 1), pick(5, 1, 1)});
    EXPECT_EQ(board->state.formula_number, 8);
    EXPECT_EQ(board->state.param_a, 1);  // fixed below level 21
    EXPECT_EQ(captions(0, 7), (Strings{"-9", "-5", "-3", "1", "1", "3", "6", "8"}));
    // z is y / x cut toward zero, with column 4's x shown as 1: 2 / -5 gives 0, 5 / -3 gives -1
    // and -2 / 1 gives -2. Column 1 is asked, and its -7 / -9 cut to 0 is the answer.
    EXPECT_EQ(captions(16, 23), (Strings{"?", "0", "-1", "0", "-2", "-1", "1", "0"}));
    EXPECT_EQ(board->state.correct_answer, 0);
}

// ---------------------------------------------------------------------------
// First introductions.

TEST_F(GeneratorTest, FirstIntroductionsAskForTheMaximumOnce) {
    // text0 and text1 are the expected visibility of the first two instruction boxes, and
    // pending_after and shown_after the flags each case leaves in settings.
    struct Case {
        const char* name;
        int game_number, way;
        bool combat, pending, shown;
        bool text0, text1, pending_after, shown_after;
        int formula;
    };
    // Every case draws Minimum.
    const Case cases[] = {
        {"new player, Calculate Value", 101, calculate_value, false, true, false, true, false, false, false, 1},
        {"new player, Figure Formula", 101, figure_formula, false, true, false, true, true, false, true, 1},
        {"known player, first Figure Formula", 101, figure_formula, false, false, false, false, true, false, true, 1},
        {"known player, Calculate Value", 101, calculate_value, false, false, false, false, false, false, false, 2},
        {"Figure Formula seen before", 101, figure_formula, false, false, true, false, false, false, true, 2},
        {"combat", 101, calculate_value, true, true, false, false, false, true, false, 2},
        {"Algebra Game level 1", 202, figure_formula, false, true, false, false, false, true, false, 2},
    };
    // In these cases, formula 1 replaces the drawn Minimum whenever an introduction box shows.
    // Combat and a game number above 200 leave first_intro_pending untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's settings are reset for each case, because the click changes the flags that
        // the next case sets.
        settings = Settings{};
        settings.game_number = static_cast<std::int16_t>(c.game_number);
        settings.way_to_play = c.way;
        settings.combat_game = c.combat;
        settings.game_option = c.combat ? combat_game_option : ten_problem_game;
        settings.first_intro_pending = c.pending;
        settings.figure_intro_shown = c.shown;
        load();
        std::vector<double> script;
        // Games above 200 take one family draw before the columns, as in the level two tests.
        if (c.game_number > 200) script.push_back(pick(2, 1, 1));
        click(script + column_draws(x_row, y_row) +
              std::vector<double>{pick(2, 0, 1), 0.5, pick(8, 1, 2), 0.5, 0.5});
        const BoardElements& b = board->screen;
        EXPECT_EQ(board->state.formula_number, c.formula);
        // variant_pick follows the formula number, one lower.
        EXPECT_EQ(board->state.variant_pick, c.formula - 1);
        EXPECT_EQ(b.initial_instructions_textbox[0].visible, c.text0);
        EXPECT_EQ(b.initial_instructions_textbox[1].visible, c.text1);
        EXPECT_FALSE(b.initial_instructions_textbox[2].visible);
        EXPECT_EQ(settings.first_intro_pending, c.pending_after);
        EXPECT_EQ(settings.figure_intro_shown, c.shown_after);
    }
}

TEST_F(GeneratorTest, AfterTheIntroductionMinimumCanBeDrawnAgain) {
    settings = Settings{};  // a new player on Function 1
    load();
    EXPECT_TRUE(board->screen.initial_instructions_textbox[2].visible);
    const std::vector<double> minimum =
        column_draws(x_row, y_row) + std::vector<double>{pick(2, 0, 1), 0.5, 0.5, 0.5, 0.5};
    click(minimum);
    EXPECT_EQ(board->state.formula_number, 1);
    EXPECT_FALSE(board->screen.initial_instructions_textbox[2].visible);
    // The same script now yields Minimum: the first click used up the introduction, which had
    // forced Maximum.
    click(minimum);
    EXPECT_EQ(board->state.formula_number, 2);
    EXPECT_EQ(board->state.problem_formula_text, "z = Minimum(x,y)");
}

// ---------------------------------------------------------------------------
// The other meanings of the button, and Combat.

TEST_F(GeneratorTest, ShowScoresMakesNoProblemAndOpensTheSummary) {
    for (bool time_trial : {false, true}) {
        SCOPED_TRACE(time_trial ? "time trial" : "ten problems");
        settings = Settings{};
        settings.time_trial_game = time_trial;
        settings.game_option = time_trial ? time_trial_game_option : ten_problem_game;
        load();
        platform.sounds.clear();
        requests.shown.reset();
        // Stage the end of a game: ten problems played and the button reading show scores.
        board->state.problem_count = 10;
        board->screen.Problem_number_label.caption = "Time Left 3";
        board->screen.start_label.caption = "show scores";
        board->state.after_game = AfterGame::show_scores;
        // A single value is queued so that any draw would show as a shorter queue.
        platform.script = {0.25};
        board->start_image_click();
        EXPECT_EQ(requests.shown, ScreenId::summary);
        EXPECT_TRUE(board->state.reloading_form);
        EXPECT_EQ(platform.sounds, Strings{click_wave});
        EXPECT_EQ(platform.script.size(), 1u);  // nothing drawn
        if (time_trial) {
            EXPECT_EQ(board->screen.Problem_number_label.caption, "Time Left 0");
        }
        // The summary comes from a request, and the board is not reloaded.
        EXPECT_EQ(requests.reloads, 0);
    }
}

TEST_F(GeneratorTest, TimeTrialLeavesTheProblemNumberToTheClock) {
    settings = with(104, calculate_value);
    settings.time_trial_game = true;
    settings.game_option = time_trial_game_option;
    settings.sound_on = false;
    load();
    board->screen.Problem_number_label.caption = "stale";
    click(column_draws(x_row, y_row) + std::vector<double>{0.5, 0.5, 0.5});
    // In a time trial the click writes no problem number: the first click emptied the old caption,
    // and the second leaves the clock's text as it was.
    EXPECT_EQ(board->screen.Problem_number_label.caption, "");
    board->screen.Problem_number_label.caption = "Time Left 41";
    click(column_draws(x_row, y_row) + std::vector<double>{0.5, 0.5, 0.5});
    EXPECT_EQ(board->screen.Problem_number_label.caption, "Time Left 41");
    EXPECT_TRUE(board->screen.Problem_number_label.visible);
    EXPECT_EQ(platform.sounds, (Strings{new_problem_wave, new_problem_wave}));  // sound off: only this one
}

TEST_F(GeneratorTest, CombatLeavesTheAnswersToTheBuzzers) {
    for (int way : {calculate_value, choose_formula}) {
        SCOPED_TRACE(way);
        settings = with(203, way);
        settings.combat_game = true;
        settings.game_option = combat_game_option;
        load();
        BoardElements& b = board->screen;
        // Leftovers of an earlier buzz, set after load so that only the click can clear them.
        b.q_player_label.back = Rgb{224, 224, 224};
        board->state.q_buzzed = true;
        board->state.combat_tries = 2;
        board->state.second_chance_open = true;
        // Choose Formula makes five draws after the columns here, Calculate Value three.
        const std::vector<double> rest = way == choose_formula ? std::vector<double>{0.5, 0.1, 0.3, 0.5, 0.7}
                                                               : std::vector<double>{0.5, 0.5, 0.5};
        click(std::vector<double>{pick(3, 1, 3)} + column_draws(x_row, y_row) + rest);
        for (const Element* e : std::initializer_list<const Element*>{
                 &b.q_player_label, &b.q_player_score_label, &b.p_player_label, &b.p_player_score_label,
                 &b.q_combat_instructions_label, &b.p_combat_instructions_label, &b.skip_problem_command})
            EXPECT_TRUE(e->visible) << e->name;
        EXPECT_EQ(b.q_player_label.back, black);
        EXPECT_FALSE(board->state.q_buzzed || board->state.second_chance_open);
        EXPECT_EQ(board->state.combat_tries, 0);
        EXPECT_TRUE(b.window.key_preview);
        EXPECT_EQ(b.Problem_number_label.caption, "Problem  1");
        EXPECT_EQ(b.time_bonus.caption, "Q's Score  0");
        // Checkboxes appear only in Choose Formula, and right after the click none of them is
        // enabled.
        for (const CheckBox& box : b.function_choice_command) {
            EXPECT_EQ(box.visible, way == choose_formula);
            EXPECT_FALSE(box.enabled);
        }
        for (int k = 24; k <= 28; ++k) EXPECT_EQ(b.puzzle_square[k].pointer, Pointer::no_drop);
    }
}

// A random source for whole games.
struct RandomPlatform : FakePlatform {
    // A Mersenne Twister seeded with 7 gives the same sequence on every run, and dividing its
    // 32-bit output by 2^32 maps it into [0, 1).
    std::mt19937 gen{7};
    double random() override { return gen() / 4294967296.0; }
};

TEST(GeneratorPlayAgain, StartsTheFirstProblemOfANewCombatGame) {
    RandomPlatform platform;
    App app(platform, ScreenId::board);
    app.settings.combat_game = true;
    app.settings.game_option = combat_game_option;
    app.reload_board();
    app.tick(0);
    // Stage a finished combat game: a score, nine problems counted, Play Again on the button and a
    // picture still shown.
    BoardScreen* old = app.board();
    old->state.q_score = 5;
    old->state.problem_count = 9;
    old->screen.start_label.caption = "Play Again";
    old->state.after_game = AfterGame::play_again;
    old->screen.correct_image.visible = true;
    platform.sounds.clear();
    const int generation = app.generation();
    Event click;
    click.element = "start_image";
    app.dispatch(click);
    // The click loads a new board, so later checks read app.board() again rather than old.
    ASSERT_EQ(app.generation(), generation + 1);  // a freshly loaded board
    const BoardScreen& b = *app.board();
    EXPECT_EQ(b.state.q_score, 0);
    EXPECT_EQ(b.state.problem_count, 1);
    EXPECT_TRUE(b.state.problem_running);
    EXPECT_FALSE(b.state.reloading_form);
    EXPECT_EQ(b.screen.Problem_number_label.caption, "Problem  1");
    EXPECT_FALSE(b.screen.start_label.visible);
    EXPECT_EQ(b.screen.start_label.caption, "start");
    EXPECT_EQ(platform.sounds, (Strings{click_wave, new_problem_wave}));
}

}  // namespace
}  // namespace duo
