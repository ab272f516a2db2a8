// Worked steps: whole-line comparisons of every branch of every function,
// for the three ways to play.
#include "engine/worked_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "explainer/step_arithmetic.h"
#include "mo_writer.h"
#include "text/translation.h"

namespace duo {
namespace {

// A problem as the generator leaves it, reduced to what the steps read.
struct Problem {
    // Codes 101 to 121 stand for functions 1 to 21, so the default 101 is function 1.
    // UnknownFunctionWritesNoSteps checks codes just outside that range.
    int family_code = 101;
    // In the cases, 1 picks the other form of a function: the minimum instead of the maximum for
    // functions 1 and 2, y over x for functions 5 and 6, and y² over x for function 12.
    int variant = 0;    // variant_pick
    // The one flag goes to both state fields, so a case sets the x or y form for whichever
    // function it names. False picks the y form, as in f7_ay and f13_y_cube_times_a.
    bool on_x = true;   // linear_on_x (functions 7 to 9) and cube_on_x (13 to 16)
    // With the defaults a = 1, b = 0 and c = 0, a step that multiplies by a or adds b or c is left
    // out. For example, f7_x_alone has a single line, while f7_x_plus_b, with b = -2, has a second
    // "Now add x to b" line.
    int a = 1, b = 0, c = 0;
    int x = 0, y = 0;   // the explained column
    // expect_explanation checks that state.correct_answer equals this after the call. For Choose
    // Formula it must also equal the caption of square 16.
    int z = 0;          // its answer
};

// One named case: the problem to load and the captions expected on the step lines, in order. Any
// line past the end of `lines` must come out untouched.
struct StepCase {
    const char* name;
    Problem p;
    std::vector<std::string> lines;
};

// Copied into state.problem_formula_text. The explainer's texts are compared character for
// character, so its spacing stays exactly as written.
constexpr const char* formula_text = "z = -2|x|  + 1";
// The first line of every Choose Formula and Figure Formula explanation, even for an unknown
// function. It is the formula text after a fixed lead-in.
constexpr const char* formula_line = "Step 1.  Determine the correct formula: z = -2|x|  + 1";
// Choose Formula starts with this in correct_answer. expect_explanation then demands p.z, so those
// cases pass only if the explainer replaces it with the value read from square 16.
constexpr int stale_answer = -999;

std::string number(int v) { return std::to_string(v); }

// The board and state as the generator leaves them for `way`; the squares of
// the columns that are not explained hold numbers (40s, 50s, 60s) that no
// case uses, so reading a wrong square shows in the texts.
struct Table {
    // Only way_to_play is set here. The explainer is handed settings, state and board together.
    Settings settings;
    GameState state;
    BoardElements board;

    // Builds the board for one case. The constructor chooses the explained column from `way`,
    // writes x, y and the answer cell there, and fills everything else with numbers no case uses.
    Table(int way, const Problem& p) {
        settings.way_to_play = way;
        // Squares 0 to 7 form the x row, 8 to 15 the y row and 16 to 23 the answer row. Column c
        // uses squares c-1, c+7 and c+15, so column 6 is squares 5, 13 and 21, holding 46, 56 and
        // 66 until they are overwritten below.
        for (int k = 1; k <= 8; ++k) {
            board.puzzle_square[k - 1].caption = number(40 + k);
            board.puzzle_square[k + 7].caption = number(50 + k);
            board.puzzle_square[k + 15].caption = number(60 + k);
        }
        // Squares 24 to 28 get p.z-2 through p.z+2, with square 26 holding p.z itself. For z = 5
        // they read 3, 4, 5, 6 and 7.
        for (int m = 24; m <= 28; ++m) board.puzzle_square[m].caption = number(p.z + m - 26);
        // Calculate Value explains column 1, which differs from its question column 5. A test that
        // read the question column would see 45 and 55 instead of x and y.
        int column = 1;
        state.correct_answer = p.z;
        state.question_column = 5;
        // Figure Formula explains its own question column, here 6, so x goes to square 5 and y to
        // square 13.
        if (way == figure_formula) {
            column = state.question_column = 6;
        } else if (way == choose_formula) {
            state.correct_answer = stale_answer;
            state.question_column = 3;
        }
        // These overwrite two of the 40s and 50s numbers written above. The chosen column's answer
        // square gets either z or "?".
        board.puzzle_square[column - 1].caption = number(p.x);
        board.puzzle_square[column + 7].caption = number(p.y);
        // The other two ways show "?" there. Their correct_answer was already set to p.z, so it
        // must simply stay.
        board.puzzle_square[column + 15].caption = way == choose_formula ? number(p.z) : "?";
        state.family_code = p.family_code;
        state.variant_pick = p.variant;
        // Both flags come from one case field because no case needs them to differ.
        state.linear_on_x = state.cube_on_x = p.on_x;
        state.param_a = p.a;
        state.param_b = p.b;
        state.param_c = p.c;
        state.problem_formula_text = formula_text;
        // The step lines as a new problem leaves them: hidden, with the
        // previous problem's texts, at their own place and colour.
        for (int i = 0; i < 6; ++i) {
            // The position and colour set here are never written by the explainer.
            // expect_explanation compares whole labels, so any change to left, top or fore makes a
            // case fail.
            Label& line = board.correct_step_label[i];
            // Hidden lines with old captions show whether the explainer both writes the caption
            // and makes the line visible.
            line.visible = false;
            line.caption = "old line " + number(i);
            line.left = 117;
            line.top = 219 + 23 * i;
            line.fore = red;
        }
    }
};

// What a screen reader is given for a line: nothing of its own when the
// caption says it, the caption with the sign × as a word when it has one.
std::string spoken(std::string line) {
    // A line without the sign gets an empty description. This is what expect_explanation demands
    // of every line the explainer writes.
    if (line.find("×") == std::string::npos) return "";
    // Each pass searches from the start again, which ends because "times" does not contain the
    // sign. For example, "-3 × (-3) × (-3)" becomes "-3 times (-3) times (-3)".
    for (std::size_t at = line.find("×"); at != std::string::npos; at = line.find("×"))
        line.replace(at, std::string("×").size(), "times");
    return line;
}

// Runs the explanation and compares every one of the six lines: the expected
// ones by caption and visibility, the others untouched; nothing but caption
// and visibility may change on any line.
void expect_explanation(int way, const Problem& p, const std::vector<std::string>& expected) {
    // Builds a fresh board for the case, so no state from an earlier case can leak in.
    Table t(way, p);
    // Copied before the call, so afterwards each line can be compared with what it was.
    const auto before = t.board.correct_step_label;
    // The explainer under test: it reads settings, state and the board squares, writes step lines,
    // and may set correct_answer.
    show_worked_steps(t.settings, t.state, t.board);
    // Only six step lines exist, so a case listing more could never pass.
    ASSERT_LE(expected.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("line " + number(static_cast<int>(i)));
        // A copy, so that putting the three allowed fields back does not touch the board itself.
        Label line = t.board.correct_step_label[i];
        if (i < expected.size()) {
            EXPECT_EQ(line.caption, expected[i]);
            // The screen reader text must be empty unless the caption has the × sign. If it does,
            // it must be the caption with the sign as "times".
            EXPECT_EQ(line.description, spoken(expected[i]));
            EXPECT_TRUE(line.visible);
            // Put back the three fields the explainer may change. The whole-label equality below
            // then proves no other field moved.
            line.caption = before[i].caption;
            line.description = before[i].description;
            line.visible = before[i].visible;
        }
        // For lines past the expected ones, this also proves they stayed hidden with their "old
        // line" captions.
        EXPECT_EQ(line, before[i]);
    }
    // Holds for every way: in Choose Formula it replaces stale_answer, and in the others it stays
    // as the Table set it.
    EXPECT_EQ(t.state.correct_answer, p.z);
}

// The plain steps one line lower with their numbers one higher, after the
// formula line.
std::vector<std::string> formula_first(const std::vector<std::string>& plain) {
    // Turns each plain line into its formula-first form. For example, "Step 1.  Compute 8/4 = 2"
    // becomes "Step 2.  Compute 8/4 = 2", placed after formula_line.
    std::vector<std::string> lines{formula_line};
    for (const std::string& line : plain) {
        // Every expected line starts "Step N." and has no earlier dot, so the first dot ends the
        // step number.
        const std::size_t dot = line.find('.');
        // Offset 5 skips "Step ", so for "Step 12." this reads "12". Whatever follows the dot,
        // including its spacing, is kept unchanged.
        const int step = std::stoi(line.substr(5, dot - 5));
        lines.push_back("Step " + number(step + 1) + line.substr(dot));
    }
    return lines;
}

// Calculate Value. The formula-first explanation of functions 5 to 21 is the
// same with every step one lower; functions 1 to 4 have texts of their own.
const StepCase plain_cases[] = {
    // Function 1: maximum or minimum, times a.
    {"f1_max", {.family_code = 101, .x = -3, .y = 5, .z = 5},
     {"Step 1.   5 is the maximum (largest) of -3 and 5"}},
    {"f1_min", {.family_code = 101, .variant = 1, .x = 4, .y = -6, .z = -6},
     {"Step 1.   -6 is the minimum (smallest) of 4 and -6"}},
    {"f1_max_times_a", {.family_code = 101, .a = -2, .x = 7, .y = 2, .z = -14},
     {"Step 1.   7 is the maximum (largest) of 7 and 2", "Step 2.   Compute -2 times 7 = -14"}},
    {"f1_min_times_a", {.family_code = 101, .variant = 1, .a = 3, .x = -4, .y = 1, .z = -12},
     {"Step 1.   -4 is the minimum (smallest) of -4 and 1", "Step 2.   Compute 3 times -4 = -12"}},
    // Function 2: of the absolute values.
    {"f2_max", {.family_code = 102, .x = -7, .y = 3, .z = 7},
     {"Step 1.   Compute the absolute value of -7 = 7",
      "Step 2.   Compute the absolute value of 3 = 3",
      "Step 3.  7 is the maximum (largest) of 7 and 3"}},
    {"f2_min_times_a", {.family_code = 102, .variant = 1, .a = -3, .x = -2, .y = -5, .z = -6},
     {"Step 1.   Compute the absolute value of -2 = 2",
      "Step 2.   Compute the absolute value of -5 = 5",
      "Step 3.  2 is the minimum (smallest) of 2 and 5", "Step 4.   Compute -3 times 2 = -6"}},
    // Function 3: a + (x + y)/2.
    {"f3_negative_sum_drops_remainder", {.family_code = 103, .a = 0, .x = -4, .y = 1, .z = -1},
     {"Step 1.  Compute the sum of -4 and 1 = -3",
      "Step 2.   Divide the sum by two, drop remainder -3/2 = -1"}},
    {"f3_exact", {.family_code = 103, .a = 0, .x = 3, .y = 5, .z = 4},
     {"Step 1.  Compute the sum of 3 and 5 = 8", "Step 2.  Divide the sum by two 8/2 = 4"}},
    {"f3_plus_a", {.family_code = 103, .a = -4, .x = -9, .y = 2, .z = -7},
     {"Step 1.  Compute the sum of -9 and 2 = -7",
      "Step 2.   Divide the sum by two, drop remainder -7/2 = -3",
      "Step 3.   Compute -4 plus -3 = -7"}},
    // Function 4: a + (|x| + |y|)/2.
    {"f4_exact", {.family_code = 104, .a = 0, .x = -5, .y = 3, .z = 4},
     {"Step 1.  Compute the absolute value of -5 = 5", "Step 2.  Compute the absolute value of 3 = 3",
      "Step 3.  Compute the sum of 5 and 3 = 8", "Step 4.  Divide the sum by two:  8/2 = 4"}},
    {"f4_remainder_plus_a", {.family_code = 104, .a = 3, .x = -6, .y = -1, .z = 6},
     {"Step 1.  Compute the absolute value of -6 = 6",
      "Step 2.  Compute the absolute value of -1 = 1", "Step 3.  Compute the sum of 6 and 1 = 7",
      "Step 4.  Divide the sum by two, drop remainder:  7/2 = 3", "Step 5.   Compute 3 plus 3 = 6"}},
    // Function 5: x/y or y/x.
    {"f5_exact", {.family_code = 105, .x = 8, .y = 4, .z = 2}, {"Step 1.  Compute 8/4 = 2"}},
    {"f5_remainder", {.family_code = 105, .x = -7, .y = 2, .z = -3},
     {"Step 1.  Compute -7/2, drop remainder  = -3"}},
    {"f5_y_over_x_exact_times_a", {.family_code = 105, .variant = 1, .a = -2, .x = 3, .y = -9, .z = 6},
     {"Step 1.  Compute -9/3 = -3", "Step 2.   Compute -2 times -3 = 6"}},
    {"f5_y_over_x_remainder_times_a", {.family_code = 105, .variant = 1, .a = 2, .x = 4, .y = 7, .z = 2},
     {"Step 1.  Compute 7/4, drop remainder  = 1", "Step 2.   Compute 2 times 1 = 2"}},
    // Function 6: |x|/y or |y|/x; the divisor keeps its sign.
    {"f6_negative_divisor", {.family_code = 106, .x = -7, .y = -2, .z = -3},
     {"Step 1.  Compute the absolute value of -7 = 7", "Step 2.  Compute 7/(-2), drop remainder  = -3"}},
    {"f6_y_over_x_times_a", {.family_code = 106, .variant = 1, .a = 4, .x = -3, .y = -6, .z = -8},
     {"Step 1.  Compute the absolute value of -6 = 6", "Step 2.  Compute 6/(-3) = -2",
      "Step 3.   Compute 4 times -2 = -8"}},
    // Function 7: ax + b or ay + b.
    {"f7_x_alone", {.family_code = 107, .a = 1, .b = 0, .x = -4, .y = 6, .z = -4},
     {"Step 1.  Take the value of x:    -4"}},
    {"f7_x_plus_b", {.family_code = 107, .a = 1, .b = -2, .x = 5, .y = 1, .z = 3},
     {"Step 1.  Take the value of x:    5", "Step 2.  Now add x to b:   5 + (-2) = 3"}},
    {"f7_ay", {.family_code = 107, .on_x = false, .a = -2, .b = 0, .x = 6, .y = 3, .z = -6},
     {"Step 1.  Compute the value of ay:    -2 times  3 = -6"}},
    {"f7_ay_plus_b", {.family_code = 107, .on_x = false, .a = 2, .b = 1, .x = 2, .y = -4, .z = -7},
     {"Step 1.  Compute the value of ay:    2 times  -4 = -8", "Step 2.  Now add ay to b:   -8 + 1 = -7"}},
    {"f7_y_plus_b", {.family_code = 107, .on_x = false, .a = 1, .b = 2, .x = -9, .y = 0, .z = 2},
     {"Step 1.  Take the value of y:    0", "Step 2.  Now add y to b:   0 + 2 = 2"}},
    // Function 8: a|x| + b.
    {"f8_abs_alone", {.family_code = 108, .a = 1, .b = 0, .x = -6, .y = 2, .z = 6},
     {"Step 1.  Compute the absolute value of -6 = 6"}},
    {"f8_abs_plus_b", {.family_code = 108, .a = 1, .b = 2, .x = -3, .y = 4, .z = 5},
     {"Step 1.  Compute the absolute value of -3 = 3", "Step 2.  Now add |x| to b:   3 + 2 = 5"}},
    {"f8_a_abs_y_plus_b", {.family_code = 108, .on_x = false, .a = -1, .b = -2, .x = 1, .y = -4, .z = -6},
     {"Step 1.  Compute the absolute value of -4 = 4",
      "Step 2.  Compute the value of a|y|:    -1 times  4 = -4",
      "Step 3.  Now add a|y| to b:   -4 + (-2) = -6"}},
    {"f8_a_abs_x", {.family_code = 108, .a = 2, .b = 0, .x = 7, .y = -1, .z = 14},
     {"Step 1.  Compute the absolute value of 7 = 7",
      "Step 2.  Compute the value of a|x|:    2 times  7 = 14"}},
    // Function 9: ax² + b.
    {"f9_square", {.family_code = 109, .a = 1, .b = 0, .x = -3, .y = 8, .z = 9},
     {"Step 1.  Compute the value of x² :    -3 times  -3 = 9"}},
    {"f9_y_square_plus_b", {.family_code = 109, .on_x = false, .a = 1, .b = -1, .x = -2, .y = 4, .z = 15},
     {"Step 1.  Compute the value of y² :    4 times  4 = 16", "Step 2.  Now add y² to b:   16 + (-1) = 15"}},
    {"f9_a_square_plus_b", {.family_code = 109, .a = -2, .b = 2, .x = 5, .y = 3, .z = -48},
     {"Step 1.  Compute the value of x² :    5 times  5 = 25",
      "Step 2.  Compute the value of ax² :    -2 times  25 = -50",
      "Step 3.  Now add ax² to b:   -50 + 2 = -48"}},
    {"f9_a_y_square", {.family_code = 109, .on_x = false, .a = 2, .b = 0, .x = 9, .y = -1, .z = 2},
     {"Step 1.  Compute the value of y² :    -1 times  -1 = 1",
      "Step 2.  Compute the value of ay² :    2 times  1 = 2"}},
    // Function 10: axy + b.
    {"f10_product", {.family_code = 110, .a = 1, .b = 0, .x = -2, .y = 7, .z = -14},
     {"Step 1.  Compute the value of xy:    -2 times  7 = -14"}},
    {"f10_product_plus_b", {.family_code = 110, .a = 1, .b = 2, .x = 3, .y = 3, .z = 11},
     {"Step 1.  Compute the value of xy:    3 times  3 = 9", "Step 2.  Now add xy to b:   9 + 2 = 11"}},
    {"f10_a_product_plus_b", {.family_code = 110, .a = -1, .b = -2, .x = -4, .y = 5, .z = 18},
     {"Step 1.  Compute the value of xy:    -4 times  5 = -20",
      "Step 2.  Compute the value of axy:    -1 times  -20 = 20",
      "Step 3.  Now add axy to b:   20 + (-2) = 18"}},
    // Function 11: a|xy| + b; the signed product first.
    {"f11_abs_product", {.family_code = 111, .a = 1, .b = 0, .x = -3, .y = 4, .z = 12},
     {"Step 1.  Compute the value of xy:    -3 times  4 = -12",
      "Step 2.  Compute the absolute value of  -12 = 12"}},
    {"f11_abs_product_plus_b", {.family_code = 111, .a = 1, .b = -1, .x = 2, .y = -5, .z = 9},
     {"Step 1.  Compute the value of xy:    2 times  -5 = -10",
      "Step 2.  Compute the absolute value of  -10 = 10", "Step 3.  Now add |xy| to b:   10 + (-1) = 9"}},
    {"f11_a_abs_product_plus_b", {.family_code = 111, .a = -2, .b = 1, .x = -2, .y = -3, .z = -11},
     {"Step 1.  Compute the value of xy:    -2 times  -3 = 6",
      "Step 2.  Compute the absolute value of  6 = 6",
      "Step 3.  Compute the value of a|xy|:    -2 times  6 = -12",
      "Step 4.  Now add a|xy| to b:   -12 + 1 = -11"}},
    {"f11_a_abs_product", {.family_code = 111, .a = 2, .b = 0, .x = 1, .y = -4, .z = 8},
     {"Step 1.  Compute the value of xy:    1 times  -4 = -4",
      "Step 2.  Compute the absolute value of  -4 = 4",
      "Step 3.  Compute the value of a|xy|:    2 times  4 = 8"}},
    // Function 12: x²/y or y²/x.
    {"f12_drop_remainder_negative", {.family_code = 112, .x = 7, .y = -2, .z = -24},
     {"Step 1.  Compute the value of x² :    7 times  7 = 49",
      "Step 2.  Compute  49/(-2), drop remainder = -24"}},
    {"f12_y_square_over_x_exact", {.family_code = 112, .variant = 1, .x = 3, .y = -6, .z = 12},
     {"Step 1.  Compute the value of y² :    -6 times  -6 = 36", "Step 2.  Compute 36/3 = 12"}},
    {"f12_times_a", {.family_code = 112, .a = -3, .x = -4, .y = 3, .z = -15},
     {"Step 1.  Compute the value of x² :    -4 times  -4 = 16",
      "Step 2.  Compute  16/3, drop remainder = 5", "Step 3.   Compute -3 times 5 = -15"}},
    // Function 13: x³/y or y³/x.
    {"f13_divisor_one", {.family_code = 113, .x = -3, .y = 1, .z = -27},
     {"Step 1.  Compute the value of x³ :    -3 × (-3) × (-3) = -27", "Step 2.  Compute  -27/1 = -27"}},
    {"f13_y_cube_times_a", {.family_code = 113, .on_x = false, .a = 2, .x = -3, .y = 2, .z = -4},
     {"Step 1.  Compute the value of y³ :    2 × 2 × 2 = 8",
      "Step 2.  Compute  8/(-3), drop remainder = -2", "Step 3.   Compute 2 times -2 = -4"}},
    // Function 14: |x³|/y or |y³|/x.
    {"f14_negative_x", {.family_code = 114, .x = -2, .y = -3, .z = -2},
     {"Step 1.  Compute the value of x³ :    -2 × (-2) × (-2) = -8",
      "Step 2.  Compute the absolute value of x³ :   |-8| = 8",
      "Step 3.  Compute  |x³|/y, drop remainder :   8/(-3) = -2"}},
    {"f14_y_form_exact_times_a", {.family_code = 114, .on_x = false, .a = -1, .x = 9, .y = -3, .z = -3},
     {"Step 1.  Compute the value of y³ :    -3 × (-3) × (-3) = -27",
      "Step 2.  Compute the absolute value of y³ :   |-27| = 27",
      "Step 3.  Compute  |y³|/x :   27/9 = 3", "Step 4.   Compute -1 times 3 = -3"}},
    // Function 15: ax³ + b.
    {"f15_cube_alone", {.family_code = 115, .a = 1, .b = 0, .x = -2, .y = 5, .z = -8},
     {"Step 1.  Compute the value of x³ :    -2 × (-2) × (-2) = -8"}},
    {"f15_y_cube_plus_b", {.family_code = 115, .on_x = false, .a = 1, .b = 2, .x = -7, .y = 3, .z = 29},
     {"Step 1.  Compute the value of y³ :    3 × 3 × 3 = 27", "Step 2.  Now add y³ to b:   27 + 2 = 29"}},
    {"f15_a_cube_plus_b", {.family_code = 115, .a = -2, .b = -1, .x = 4, .y = 1, .z = -129},
     {"Step 1.  Compute the value of x³ :    4 × 4 × 4 = 64",
      "Step 2.  Compute the value of ax³:    -2 times  64 = -128",
      "Step 3.  Now add ax³ to b:   -128 + (-1) = -129"}},
    {"f15_a_y_cube", {.family_code = 115, .on_x = false, .a = 2, .b = 0, .x = 8, .y = -1, .z = -2},
     {"Step 1.  Compute the value of y³ :    -1 × (-1) × (-1) = -1",
      "Step 2.  Compute the value of ay³:    2 times  -1 = -2"}},
    // Function 16: a|x³| + b.
    {"f16_abs_cube", {.family_code = 116, .a = 1, .b = 0, .x = -3, .y = 2, .z = 27},
     {"Step 1.  Compute the value of x³ :    -3 × (-3) × (-3) = -27",
      "Step 2.  Compute the absolute value of x³ :    -27 = 27"}},
    {"f16_y_abs_cube_plus_b", {.family_code = 116, .on_x = false, .a = 1, .b = -2, .x = 4, .y = -2, .z = 6},
     {"Step 1.  Compute the value of y³ :    -2 × (-2) × (-2) = -8",
      "Step 2.  Compute the absolute value of y³ :    -8 = 8",
      "Step 3.  Now add |y³| to b:   8 + (-2) = 6"}},
    {"f16_a_abs_cube_plus_b", {.family_code = 116, .a = -1, .b = 1, .x = -5, .y = 3, .z = -124},
     {"Step 1.  Compute the value of x³ :    -5 × (-5) × (-5) = -125",
      "Step 2.  Compute the absolute value of x³ :    -125 = 125",
      "Step 3.  Compute the value of a|x³|:    -1 times  125 = -125",
      "Step 4.  Now add a|x³| to b:   -125 + 1 = -124"}},
    {"f16_a_y_abs_cube", {.family_code = 116, .on_x = false, .a = 2, .b = 0, .x = -1, .y = 3, .z = 54},
     {"Step 1.  Compute the value of y³ :    3 × 3 × 3 = 27",
      "Step 2.  Compute the absolute value of y³ :    27 = 27",
      "Step 3.  Compute the value of a|y³|:    2 times  27 = 54"}},
    // Function 17: ax + by + c.
    {"f17_sum_only", {.family_code = 117, .a = 1, .b = 1, .c = 0, .x = -3, .y = 8, .z = 5},
     {"Step 1.  Compute the value of x + y:    -3 + 8 = 5"}},
    {"f17_sum_plus_c", {.family_code = 117, .a = 1, .b = 1, .c = -1, .x = 2, .y = 4, .z = 5},
     {"Step 1.  Compute the value of x + y:    2 + 4 = 6", "Step 2.  Now add x + y to c:    6 + (-1) = 5"}},
    {"f17_by_plus_c", {.family_code = 117, .a = 1, .b = -2, .c = 1, .x = 4, .y = 3, .z = -1},
     {"Step 1.  Compute the value of by:    -2 times  3 = -6",
      "Step 2.  Now add x to by:    4 + (-6) = -2", "Step 3.  Now add x + by to c:    -2 + 1 = -1"}},
    {"f17_by", {.family_code = 117, .a = 1, .b = -1, .c = 0, .x = 0, .y = 5, .z = -5},
     {"Step 1.  Compute the value of by:    -1 times  5 = -5", "Step 2.  Now add x to by:    0 + (-5) = -5"}},
    {"f17_ax", {.family_code = 117, .a = 2, .b = 1, .c = 0, .x = -5, .y = 3, .z = -7},
     {"Step 1.  Compute the value of ax:    2 times  -5 = -10",
      "Step 2.  Compute the value of ax + y:    -10 + 3 = -7"}},
    {"f17_ax_plus_c", {.family_code = 117, .a = 2, .b = 1, .c = 1, .x = 1, .y = 1, .z = 4},
     {"Step 1.  Compute the value of ax:    2 times  1 = 2",
      "Step 2.  Compute the value of ax + y:    2 + 1 = 3", "Step 3.  Now add ax + y to c:    3 + 1 = 4"}},
    {"f17_ax_by_plus_c", {.family_code = 117, .a = -1, .b = 2, .c = 1, .x = 6, .y = -4, .z = -13},
     {"Step 1.  Compute the value of ax:    -1 times  6 = -6",
      "Step 2.  Compute the value of by:    2 times  -4 = -8",
      "Step 3.  Now add ax to by:    -6 + (-8) = -14", "Step 4.  Now add ax + by to c:    -14 + 1 = -13"}},
    {"f17_ax_by", {.family_code = 117, .a = -2, .b = -1, .c = 0, .x = 3, .y = 0, .z = -6},
     {"Step 1.  Compute the value of ax:    -2 times  3 = -6",
      "Step 2.  Compute the value of by:    -1 times  0 = 0", "Step 3.  Now add ax to by:    -6 + 0 = -6"}},
    // Function 18: a|x| + b|y| + c.
    {"f18_abs_sum", {.family_code = 118, .a = 1, .b = 1, .c = 0, .x = -2, .y = 3, .z = 5},
     {"Step 1.   Compute the absolute value of -2 = 2", "Step 2.   Compute the absolute value of 3 = 3",
      "Step 3.  Compute the value of |x| + |y|:    2 + 3 = 5"}},
    {"f18_abs_sum_plus_c", {.family_code = 118, .a = 1, .b = 1, .c = 1, .x = 4, .y = -1, .z = 6},
     {"Step 1.   Compute the absolute value of 4 = 4", "Step 2.   Compute the absolute value of -1 = 1",
      "Step 3.  Compute the value of |x| + |y|:    4 + 1 = 5",
      "Step 4.  Now add |x| + |y| to c:    5 + 1 = 6"}},
    {"f18_b_abs_y_plus_c", {.family_code = 118, .a = 1, .b = -2, .c = -1, .x = -6, .y = -4, .z = -3},
     {"Step 1.   Compute the absolute value of -6 = 6", "Step 2.   Compute the absolute value of -4 = 4",
      "Step 3.  Compute the value of b|y|:    -2 times  4 = -8",
      "Step 4.  Now add |x| to b|y|:    6 + (-8) = -2", "Step 5.  Now add |x| + b|y| to c:    -2 + (-1) = -3"}},
    {"f18_b_abs_y", {.family_code = 118, .a = 1, .b = 2, .c = 0, .x = 1, .y = -3, .z = 7},
     {"Step 1.   Compute the absolute value of 1 = 1", "Step 2.   Compute the absolute value of -3 = 3",
      "Step 3.  Compute the value of b|y|:    2 times  3 = 6", "Step 4.  Now add |x| to b|y|:    1 + 6 = 7"}},
    {"f18_a_abs_x_plus_c", {.family_code = 118, .a = -1, .b = 1, .c = 1, .x = -2, .y = 3, .z = 2},
     {"Step 1.   Compute the absolute value of -2 = 2",
      "Step 2.  Compute the value of a|x|:    -1 times  2 = -2",
      "Step 3.   Compute the absolute value of 3 = 3",
      "Step 4.  Compute the value of a|x| + |y|:    -2 + 3 = 1",
      "Step 5.  Now add a|x| + |y| to c:    1 + 1 = 2"}},
    {"f18_a_abs_x", {.family_code = 118, .a = 2, .b = 1, .c = 0, .x = -1, .y = -9, .z = 11},
     {"Step 1.   Compute the absolute value of -1 = 1",
      "Step 2.  Compute the value of a|x|:    2 times  1 = 2",
      "Step 3.   Compute the absolute value of -9 = 9",
      "Step 4.  Compute the value of a|x| + |y|:    2 + 9 = 11"}},
    {"f18_a_b_no_separate_abs_y", {.family_code = 118, .a = 2, .b = -1, .c = 0, .x = 5, .y = -7, .z = 3},
     {"Step 1.   Compute the absolute value of 5 = 5",
      "Step 2.  Compute the value of a|x|:    2 times  5 = 10",
      "Step 3.  Compute the value of b|y|:    -1 times  7 = -7",
      "Step 4.  Now add a|x| to b|y|:    10 + (-7) = 3"}},
    {"f18_a_b_plus_c", {.family_code = 118, .a = -2, .b = 2, .c = -1, .x = 3, .y = 4, .z = 1},
     {"Step 1.   Compute the absolute value of 3 = 3",
      "Step 2.  Compute the value of a|x|:    -2 times  3 = -6",
      "Step 3.  Compute the value of b|y|:    2 times  4 = 8",
      "Step 4.  Now add a|x| to b|y|:    -6 + 8 = 2",
      "Step 5.  Now add a|x| + b|y| to c:    2 + (-1) = 1"}},
    // Function 19: ax² + by² + c.
    {"f19_squares", {.family_code = 119, .a = 1, .b = 1, .c = 0, .x = -2, .y = 3, .z = 13},
     {"Step 1.  Compute the value of x² :    -2 times  -2 = 4",
      "Step 2.  Compute the value of y² :    3 times  3 = 9",
      "Step 3.  Compute the value of x² + y² :    4 + 9 = 13"}},
    {"f19_squares_plus_c", {.family_code = 119, .a = 1, .b = 1, .c = 1, .x = 2, .y = 2, .z = 9},
     {"Step 1.  Compute the value of x² :    2 times  2 = 4",
      "Step 2.  Compute the value of y² :    2 times  2 = 4",
      "Step 3.  Compute the value of x² + y² :    4 + 4 = 8",
      "Step 4.  Now add x² + y² to c:    8 + 1 = 9"}},
    {"f19_by_square_plus_c", {.family_code = 119, .a = 1, .b = 2, .c = -1, .x = 1, .y = -3, .z = 18},
     {"Step 1.  Compute the value of x² :    1 times  1 = 1",
      "Step 2.  Compute the value of y² :    -3 times  -3 = 9",
      "Step 3.  Compute the value of by² :    2 times  9 = 18",
      "Step 4.  Now add x² to by²:    1 + 18 = 19", "Step 5.  Now add x² + by² to c:    19 + (-1) = 18"}},
    {"f19_ax_square_plus_c", {.family_code = 119, .a = -2, .b = 1, .c = 1, .x = 3, .y = -4, .z = -1},
     {"Step 1.  Compute the value of x² :    3 times  3 = 9",
      "Step 2.  Compute the value of ax² :    -2 times  9 = -18",
      "Step 3.  Compute the value of y² :    -4 times  -4 = 16",
      "Step 4.  Compute the value of ax² + y² :    -18 + 16 = -2",
      "Step 5.  Now add ax² + y² to c:    -2 + 1 = -1"}},
    {"f19_ax_by_squares", {.family_code = 119, .a = 2, .b = -1, .c = 0, .x = 0, .y = 5, .z = -25},
     {"Step 1.  Compute the value of x² :    0 times  0 = 0",
      "Step 2.  Compute the value of ax² :    2 times  0 = 0",
      "Step 3.  Compute the value of by² :    -1 times  25 = -25",
      "Step 4.  Now add ax² to by² :    0 + (-25) = -25"}},
    {"f19_ax_by_squares_plus_c", {.family_code = 119, .a = -1, .b = 2, .c = -1, .x = 1, .y = 1, .z = 0},
     {"Step 1.  Compute the value of x² :    1 times  1 = 1",
      "Step 2.  Compute the value of ax² :    -1 times  1 = -1",
      "Step 3.  Compute the value of by² :    2 times  1 = 2",
      "Step 4.  Now add ax² to by² :    -1 + 2 = 1",
      "Step 5.  Now add ax² to by² to c:    1 + (-1) = 0"}},
    // Function 20: ax³ + by³ + c.
    {"f20_cubes_plus_c", {.family_code = 120, .a = 1, .b = 1, .c = -1, .x = -2, .y = 3, .z = 18},
     {"Step 1.  Compute the value of x³ :    -2 × (-2) × (-2) = -8",
      "Step 2.  Compute the value of y³ :    3 × 3 × 3 = 27",
      "Step 3.  Compute the value of x³ + y³ :    -8 + 27 = 19",
      "Step 4.  Now add x³ + y³ to c:    19 + (-1) = 18"}},
    {"f20_cubes", {.family_code = 120, .a = 1, .b = 1, .c = 0, .x = 2, .y = -1, .z = 7},
     {"Step 1.  Compute the value of x³ :    2 × 2 × 2 = 8",
      "Step 2.  Compute the value of y³ :    -1 × (-1) × (-1) = -1",
      "Step 3.  Compute the value of x³ + y³ :    8 + (-1) = 7"}},
    {"f20_by_cube", {.family_code = 120, .a = 1, .b = -2, .c = 0, .x = 1, .y = -2, .z = 17},
     {"Step 1.  Compute the value of x³ :    1 × 1 × 1 = 1",
      "Step 2.  Compute the value of y³ :    -2 × (-2) × (-2) = -8",
      "Step 3.  Compute the value of by³ :    -2 times  -8 = 16",
      "Step 4.  Now add x³ to by³:    1 + 16 = 17"}},
    {"f20_by_cube_plus_c", {.family_code = 120, .a = 1, .b = -1, .c = 1, .x = 2, .y = 1, .z = 8},
     {"Step 1.  Compute the value of x³ :    2 × 2 × 2 = 8",
      "Step 2.  Compute the value of y³ :    1 × 1 × 1 = 1",
      "Step 3.  Compute the value of by³ :    -1 times  1 = -1",
      "Step 4.  Now add x³ to by³:    8 + (-1) = 7", "Step 5.  Now add x³ + by³ to c:    7 + 1 = 8"}},
    {"f20_ax_cube", {.family_code = 120, .a = 2, .b = 1, .c = 0, .x = -1, .y = 2, .z = 6},
     {"Step 1.  Compute the value of x³ :    -1 × (-1) × (-1) = -1",
      "Step 2.  Compute the value of ax³ :    2 times  -1 = -2",
      "Step 3.  Compute the value of y³ :    2 × 2 × 2 = 8",
      "Step 4.  Compute the value of ax³ + y³ :    -2 + 8 = 6"}},
    {"f20_ax_cube_plus_c", {.family_code = 120, .a = -2, .b = 1, .c = -1, .x = 0, .y = -3, .z = -28},
     {"Step 1.  Compute the value of x³ :    0 × 0 × 0 = 0",
      "Step 2.  Compute the value of ax³ :    -2 times  0 = 0",
      "Step 3.  Compute the value of y³ :    -3 × (-3) × (-3) = -27",
      "Step 4.  Compute the value of ax³ + y³ :    0 + (-27) = -27",
      "Step 5.  Now add ax³ + y³ to c:    -27 + (-1) = -28"}},
    {"f20_ax_by_cubes_plus_c", {.family_code = 120, .a = -1, .b = 2, .c = 1, .x = 3, .y = -1, .z = -28},
     {"Step 1.  Compute the value of x³ :    3 × 3 × 3 = 27",
      "Step 2.  Compute the value of ax³ :    -1 times  27 = -27",
      "Step 3.  Compute the value of by³ :    2 times  -1 = -2",
      "Step 4.  Now add ax³ to by³ :    -27 + (-2) = -29",
      "Step 5.  Now add ax³ to by³ to c:    -29 + 1 = -28"}},
    {"f20_ax_by_cubes", {.family_code = 120, .a = 2, .b = -1, .c = 0, .x = 1, .y = 2, .z = -6},
     {"Step 1.  Compute the value of x³ :    1 × 1 × 1 = 1",
      "Step 2.  Compute the value of ax³ :    2 times  1 = 2",
      "Step 3.  Compute the value of by³ :    -1 times  8 = -8",
      "Step 4.  Now add ax³ to by³ :    2 + (-8) = -6"}},
    // Function 21: a|x³| + b|y³| + c.
    {"f21_abs_cubes", {.family_code = 121, .a = 1, .b = 1, .c = 0, .x = -2, .y = 3, .z = 35},
     {"Step 1.  Compute the value of |x³| :    |-2 × (-2) × (-2)| = 8",
      "Step 2.  Compute the value of |y³| :    |3 × 3 × 3| = 27",
      "Step 3.  Compute the value of |x³| + |y³| :    8 + 27 = 35"}},
    {"f21_abs_cubes_plus_c", {.family_code = 121, .a = 1, .b = 1, .c = -1, .x = 0, .y = -1, .z = 0},
     {"Step 1.  Compute the value of |x³| :    |0 × 0 × 0| = 0",
      "Step 2.  Compute the value of |y³| :    |-1 × (-1) × (-1)| = 1",
      "Step 3.  Compute the value of |x³| + |y³| :    0 + 1 = 1",
      "Step 4.  Now add |x³| + |y³| to c:    1 + (-1) = 0"}},
    {"f21_b_abs_y_cube_plus_c", {.family_code = 121, .a = 1, .b = -1, .c = 1, .x = 1, .y = -2, .z = -6},
     {"Step 1.  Compute the value of |x³| :    |1 × 1 × 1| = 1",
      "Step 2.  Compute the value of |y³| :    |-2 × (-2) × (-2)| = 8",
      "Step 3.  Compute the value of b|y³| :    -1 times  8 = -8",
      "Step 4.  Now add |x³| to b|y³|:    1 + (-8) = -7",
      "Step 5.  Now add |x³| + b|y³| to c:    -7 + 1 = -6"}},
    {"f21_b_abs_y_cube", {.family_code = 121, .a = 1, .b = 2, .c = 0, .x = -1, .y = -3, .z = 55},
     {"Step 1.  Compute the value of |x³| :    |-1 × (-1) × (-1)| = 1",
      "Step 2.  Compute the value of |y³| :    |-3 × (-3) × (-3)| = 27",
      "Step 3.  Compute the value of b|y³| :    2 times  27 = 54",
      "Step 4.  Now add |x³| to b|y³|:    1 + 54 = 55"}},
    {"f21_a_abs_x_cube_plus_c", {.family_code = 121, .a = 2, .b = 1, .c = -1, .x = -3, .y = -1, .z = 54},
     {"Step 1.  Compute the value of |x³| :    |-3 × (-3) × (-3)| = 27",
      "Step 2.  Compute the value of a|x³| :    2 times  27 = 54",
      "Step 3.  Compute the value of |y³| :    |-1 × (-1) × (-1)| = 1",
      "Step 4.  Compute the value of a|x³| + |y³| :    54 + 1 = 55",
      "Step 5.  Now add a|x³| + |y³| to c:    55 + (-1) = 54"}},
    {"f21_a_abs_x_cube", {.family_code = 121, .a = -1, .b = 1, .c = 0, .x = 2, .y = 2, .z = 0},
     {"Step 1.  Compute the value of |x³| :    |2 × 2 × 2| = 8",
      "Step 2.  Compute the value of a|x³| :    -1 times  8 = -8",
      "Step 3.  Compute the value of |y³| :    |2 × 2 × 2| = 8",
      "Step 4.  Compute the value of a|x³| + |y³| :    -8 + 8 = 0"}},
    // After a ≠ 1 the b|y³| step shows the signed cube of y between bars.
    {"f21_a_b_signed_cube_in_bars", {.family_code = 121, .a = -1, .b = 2, .c = 0, .x = 2, .y = -2, .z = 8},
     {"Step 1.  Compute the value of |x³| :    |2 × 2 × 2| = 8",
      "Step 2.  Compute the value of a|x³| :    -1 times  8 = -8",
      "Step 3.  Compute the value of b|y³| :    2 times  |-8| = 16",
      "Step 4.  Now add a|x³| to b|y³| :    -8 + 16 = 8"}},
    {"f21_a_b_plus_c", {.family_code = 121, .a = -1, .b = 2, .c = 1, .x = 2, .y = -2, .z = 9},
     {"Step 1.  Compute the value of |x³| :    |2 × 2 × 2| = 8",
      "Step 2.  Compute the value of a|x³| :    -1 times  8 = -8",
      "Step 3.  Compute the value of b|y³| :    2 times  |-8| = 16",
      "Step 4.  Now add a|x³| to b|y³| :    -8 + 16 = 8",
      "Step 5.  Now add a|x³| to b|y³| to c:    8 + 1 = 9"}},
};

// Choose Formula and Figure Formula and Calculate, functions 1 to 4, whose
// texts differ from the plain ones beyond the step number.
const StepCase formula_first_cases[] = {
    {"f1_max", {.family_code = 101, .x = -3, .y = 5, .z = 5},
     {formula_line, "Step 2.  5 is the maximum (largest) of -3 and 5"}},
    {"f1_min_times_a", {.family_code = 101, .variant = 1, .a = -2, .x = 4, .y = -6, .z = 12},
     {formula_line, "Step 2.  -6 is the minimum (smallest) of 4 and -6",
      "Step 3.   Compute -2 times -6 = 12"}},
    {"f2_min", {.family_code = 102, .variant = 1, .x = -7, .y = 3, .z = 3},
     {formula_line, "Step 2.  Compute the absolute value of -7 = 7",
      "Step 3.  Compute the absolute value of 3 = 3", "Step 4.  3 is the minimum (smallest) of 7 and 3"}},
    {"f2_max_times_a", {.family_code = 102, .a = 2, .x = -2, .y = -5, .z = 10},
     {formula_line, "Step 2.  Compute the absolute value of -2 = 2",
      "Step 3.  Compute the absolute value of -5 = 5",
      "Step 4.  5 is the maximum (largest) of 2 and 5", "Step 5.   Compute 2 times 5 = 10"}},
    {"f3_exact", {.family_code = 103, .a = 0, .x = 3, .y = 5, .z = 4},
     {formula_line, "Step 2.   Compute the sum of 3 and 5 = 8",
      "Step 3.   Divide the sum by two 8/2 = 4"}},
    {"f3_remainder_plus_a", {.family_code = 103, .a = 2, .x = -4, .y = 1, .z = 1},
     {formula_line, "Step 2.   Compute the sum of -4 and 1 = -3",
      "Step 3.   Divide the sum by two, drop remainder -3/2 = -1", "Step 4.   Compute 2 plus -1 = 1"}},
    {"f4_exact_no_colon", {.family_code = 104, .a = 0, .x = -5, .y = 3, .z = 4},
     {formula_line, "Step 2.  Compute the absolute value of -5 = 5",
      "Step 3.  Compute the absolute value of 3 = 3", "Step 4.  Compute the sum of 5 and 3 = 8",
      "Step 5.  Divide the sum by two 8/2 = 4"}},
    {"f4_remainder_plus_a_fills_six_lines", {.family_code = 104, .a = -4, .x = -6, .y = -1, .z = -1},
     {formula_line, "Step 2.  Compute the absolute value of -6 = 6",
      "Step 3.  Compute the absolute value of -1 = 1", "Step 4.  Compute the sum of 6 and 1 = 7",
      "Step 5.  Divide the sum by two, drop remainder:  7/2 = 3", "Step 6.   Compute -4 plus 3 = -1"}},
};

// Every plain case, functions 1 to 21, is checked in Calculate Value, where the squares of column
// 1 are explained.
TEST(WorkedSteps, CalculateValueExplainsColumnOne) {
    for (const StepCase& c : plain_cases) {
        SCOPED_TRACE(c.name);
        // Each case also checks that the lines past its own count stay untouched and that
        // correct_answer stays p.z.
        expect_explanation(calculate_value, c.p, c.lines);
    }
}

// Functions 5 to 21: the plain texts, one line lower with the next number.
// Figure Formula reads the question column; Choose Formula reads column 1 and
// takes its answer from square 16.
TEST(WorkedSteps, FormulaFirstShiftsThePlainStepsOfFunctions5To21) {
    // Functions 1 to 4 use spacing that differs from their plain texts, so they are covered by
    // formula_first_cases instead.
    for (const StepCase& c : plain_cases) {
        if (c.p.family_code < 105) continue;
        SCOPED_TRACE(c.name);
        // Choose Formula reads column 1 and Figure Formula reads column 6, so one expected text
        // proves both read the right squares.
        for (int way : {choose_formula, figure_formula}) {
            SCOPED_TRACE(way == choose_formula ? "Choose Formula" : "Figure Formula and Calculate");
            // The shifted lists end up one line longer. For example, the four-line
            // f11_a_abs_product_plus_b becomes five lines.
            expect_explanation(way, c.p, formula_first(c.lines));
        }
    }
}

// The expected texts of these cases already include the formula line.
TEST(WorkedSteps, FormulaFirstTextsOfFunctions1To4) {
    for (const StepCase& c : formula_first_cases) {
        SCOPED_TRACE(c.name);
        for (int way : {choose_formula, figure_formula}) {
            SCOPED_TRACE(way == choose_formula ? "Choose Formula" : "Figure Formula and Calculate");
            expect_explanation(way, c.p, c.lines);
        }
    }
}

// A family_code outside 101..121 writes no steps; the formula-first
// explanation still names the formula.
TEST(WorkedSteps, UnknownFunctionWritesNoSteps) {
    // Values just below the range (0 and 100), just above it (122), and the int extremes.
    for (int code : {0, 100, 122, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(code);
        // a keeps its default of 1, so this problem has no multiplying step in any case.
        const Problem p{.family_code = code, .x = 3, .y = 2, .z = 1};
        // No line is written, so all six keep their hidden "old line" state.
        expect_explanation(calculate_value, p, {});
        // Only the formula line is written. correct_answer must still be read from square 16 (z =
        // 1) even though the function is unknown.
        expect_explanation(choose_formula, p, {formula_line});
        expect_explanation(figure_formula, p, {formula_line});
    }
}

// The explainer never hides, moves or recolours a line: a line still showing
// stays as it is when the new explanation is shorter.
TEST(WorkedSteps, LinesNotWrittenKeepTheirState) {
    // Function 15 with a = 1 and b = 0 explains in a single line, leaving five lines unwritten.
    Table t(calculate_value, {.family_code = 115, .a = 1, .b = 0, .x = 2, .y = 1, .z = 8});
    // Visible old lines would fail this check if the explainer hid or cleared the lines it does
    // not write.
    for (Label& line : t.board.correct_step_label) line.visible = true;
    const auto before = t.board.correct_step_label;
    show_worked_steps(t.settings, t.state, t.board);
    EXPECT_EQ(t.board.correct_step_label[0].caption,
              "Step 1.  Compute the value of x³ :    2 × 2 × 2 = 8");
    // Whole-label equality covers visibility, caption, description, position and colour.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(t.board.correct_step_label[i], before[i]);
}

// The board shows the sign for "times" that the catalogue chooses, and a
// screen reader says it as the catalogue's word; a line written after one
// with the sign has no spoken text left over from it.
TEST(WorkedSteps, TheTimesSignIsTheCataloguesChoiceAndIsSpokenAsAWord) {
    // Function 13 on x = -3 and y = 1 writes its first line with the sign three times. Its second
    // line, "-27/1", has no sign.
    const Problem cube{.family_code = 113, .x = -3, .y = 1, .z = -27};
    struct Case {
        // With nullopt no catalogue is installed, so the board shows × and the screen reader says
        // "times".
        std::optional<MessageCatalogue> catalogue;
        const char* caption;
        const char* description;
    } cases[] = {
        {std::nullopt, "Step 1.  Compute the value of x³ :    -3 × (-3) × (-3) = -27",
         "Step 1.  Compute the value of x³ :    -3 times (-3) times (-3) = -27"},
        {MessageCatalogue::parse(test::mo_file({{"", test::mo_header("nplurals=2; plural=(n != 1);")},
                                                {"multiplication sign\x04×", "·"},
                                                {"multiplication sign, spoken\x04times", "mal"}})),
         "Step 1.  Compute the value of x³ :    -3 · (-3) · (-3) = -27",
         "Step 1.  Compute the value of x³ :    -3 mal (-3) mal (-3) = -27"},
    };
    // Not const, because each catalogue is moved out into use_catalogue.
    for (Case& c : cases) {
        SCOPED_TRACE(c.caption);
        use_catalogue(std::move(c.catalogue));
        Table t(calculate_value, cube);
        show_worked_steps(t.settings, t.state, t.board);
        EXPECT_EQ(t.board.correct_step_label[0].caption, c.caption);
        EXPECT_EQ(t.board.correct_step_label[0].description, c.description);
        EXPECT_EQ(t.board.correct_step_label[1].description, "");
        // The next problem, found by its formula first, writes line 0 anew.
        t.settings.way_to_play = figure_formula;
        t.state.question_column = 6;
        show_worked_steps(t.settings, t.state, t.board);
        EXPECT_EQ(t.board.correct_step_label[0].caption, formula_line);
        EXPECT_EQ(t.board.correct_step_label[0].description, "");
        // Keeps a translated catalogue from leaking into the tests that follow.
        use_catalogue(std::nullopt);
    }
}

// Calling again for the same problem writes the same texts; in Choose Formula
// the answer read from square 16 stays.
TEST(WorkedSteps, RepeatedCallWritesTheSameLines) {
    // Choose Formula starts with correct_answer at stale_answer. Square 16 holds z = 5, and the
    // explanation is three lines: the formula, x + y, then plus c.
    Table t(choose_formula, {.family_code = 117, .a = 1, .b = 1, .c = -1, .x = 2, .y = 4, .z = 5});
    show_worked_steps(t.settings, t.state, t.board);
    const auto first = t.board.correct_step_label;
    // A second call on the already written board must write the same captions and descriptions.
    show_worked_steps(t.settings, t.state, t.board);
    EXPECT_EQ(t.board.correct_step_label, first);
    EXPECT_EQ(first[2].caption, "Step 3.  Now add x + y to c:    6 + (-1) = 5");
    // The answer taken from square 16 on the first call is still there after the second.
    EXPECT_EQ(t.state.correct_answer, 5);
}

// The squares are read as numbers: a leading blank or a sign does not matter.
TEST(WorkedSteps, ReadsSpaceSignedCaptions) {
    // Figure Formula explains column 6, so square 5 holds x and square 13 holds y.
    Table t(figure_formula, {.family_code = 110, .a = 1, .b = 0, .x = 3, .y = -2, .z = -6});
    // The same value 3 with a leading blank. The expected line below shows it read as the number
    // 3.
    t.board.puzzle_square[5].caption = " 3";
    show_worked_steps(t.settings, t.state, t.board);
    EXPECT_EQ(t.board.correct_step_label[1].caption,
              "Step 2.  Compute the value of xy:    3 times  -2 = -6");
}

// A 0 divisor never reaches the explainer from a generated board (the
// generator shows 1 instead); should one appear, it is explained as 1.
TEST(WorkedSteps, ZeroDivisorIsExplainedAsOne) {
    // Function 5, x/y, with y = 0. It is explained as 7/1 with no remainder, matching divide(5, 0)
    // in DivisionCutsTowardZero.
    expect_explanation(calculate_value, {.family_code = 105, .x = 7, .y = 0, .z = 7},
                       {"Step 1.  Compute 7/1 = 7"});
    // The y form of function 13 divides y³ by x, so x = 0 is the divisor here. The line shows
    // -8/1.
    expect_explanation(calculate_value,
                       {.family_code = 113, .on_x = false, .x = 0, .y = -2, .z = -8},
                       {"Step 1.  Compute the value of y³ :    -2 × (-2) × (-2) = -8",
                        "Step 2.  Compute  -8/1 = -8"});
}

// One case for steps::divide: the operands, the expected whole part, and whether a nonzero
// remainder is reported.
struct DivisionCase {
    std::int16_t numerator, denominator, whole;
    bool remainder;
};

TEST(StepArithmetic, DivisionCutsTowardZero) {
    // The whole part is cut toward zero: -7/2 gives -3, not -4, and 49/-2 gives -24. The remainder
    // flag is true only when the division is inexact. A zero denominator acts as 1, so 5/0 gives 5
    // with no remainder.
    const DivisionCase cases[] = {
        {7, 2, 3, true},   {-7, 2, -3, true}, {-3, 2, -1, true}, {1, 2, 0, true},
        {49, -2, -24, true}, {8, 4, 2, false}, {-27, 1, -27, false}, {0, -5, 0, false},
        {27, 9, 3, false}, {5, 0, 5, false},
    };
    for (const DivisionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        // The Quotient's two fields are the ones the step texts use to choose between "= n" and ",
        // drop remainder".
        const steps::Quotient q = steps::divide(c.numerator, c.denominator);
        EXPECT_EQ(q.whole, c.whole);
        EXPECT_EQ(q.remainder, c.remainder);
    }
}

TEST(StepArithmetic, CaptionNumber) {
    // Captions are read as numbers. A leading blank or a + sign is accepted. Text after the number
    // is ignored, so "7 apples" gives 7, and a caption with no number gives 0. Halves go to the
    // even neighbour: 2.5 gives 2, and 3.5 gives 4. Out-of-range values stop at the 16-bit limits,
    // 32767 and -32768, rather than wrapping.
    const std::pair<const char*, int> cases[] = {
        {"-7", -7}, {" 12", 12}, {"0", 0}, {"?", 0}, {"", 0}, {"+4", 4}, {"2.5", 2},
        {"3.5", 4}, {"-0.6", -1}, {"7 apples", 7}, {"99999", 32767}, {"-99999", -32768},
    };
    for (const auto& [caption, value] : cases) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(steps::caption_number(caption), value);
    }
}

TEST(StepArithmetic, SixteenBitResultsWrap) {
    // Unlike caption_number, the arithmetic wraps modulo 65536. For example, 200 × 200 = 40000
    // comes out as -25536.
    EXPECT_EQ(steps::mul16(200, 200), -25536);  // 40000 - 65536
    // One past the largest 16-bit value wraps to the smallest.
    EXPECT_EQ(steps::add16(32767, 1), -32768);
    // abs16 on an ordinary negative value. The cube steps use it to turn -125 into 125.
    EXPECT_EQ(steps::abs16(-125), 125);
}

}  // namespace
}  // namespace duo
