#include "engine/formula_texts.h"

#include <vector>

#include "engine/settings.h"
#include "text/translation.h"

namespace duo {

namespace {

// Which game the hints are written for.
enum Mode { practice = 0, algebra = 1, level_21 = 2 };

enum class Group { extreme, average, quotient, one_variable, product, two_variables };

// Which game-state flag picks the formula of a two-formula family.
enum class FormulaFlag { none, variant_pick, linear_on_x, cube_on_x };

using Pair = std::array<const char*, 2>;  // first formula, second formula

// ---------------------------------------------------------------------------
// Hint schedules: for every group and game, what each of the four hints
// shows: a heading whose {1} is filled with the pair text of the family or
// the formula's own text, then the first `tails` parameter tails.

enum class Body { pair, own, second };  // second: the level-21 second hint of the averages

struct HintStep {
    const char* heading;  // marked for the catalogue; {1} is the hint's formula
    Body body;
    int tails;
};

using Schedule = std::array<HintStep, 4>;

// TRANSLATORS: a hint shown on the board above the formula's place; {1} is the hint's formula,
// such as "z = Maximum(x,y), a = 2". One line in a label 595 px wide, bold 18 px letters.
constexpr const char* H1 = N_("Hint 1: {1}");
// TRANSLATORS: a hint shown on the board; {1} is the hint's formula. One line in a label 595 px
// wide, bold 18 px letters.
constexpr const char* H2 = N_("Hint 2: {1}");
// TRANSLATORS: a hint shown on the board; {1} is the hint's formula. One line in a label 595 px
// wide, bold 18 px letters.
constexpr const char* H3 = N_("Hint 3: {1}");
// TRANSLATORS: a hint shown on the board; {1} is the hint's formula. This one has two blanks
// after the colon. One line in a label 595 px wide, bold 18 px letters.
constexpr const char* K1 = N_("Hint 1:  {1}");
// TRANSLATORS: a hint shown on the board; {1} is the hint's formula. One line in a label 595 px
// wide, bold 18 px letters.
constexpr const char* K2 = N_("Hint 2:  {1}");
// TRANSLATORS: a hint shown on the board; {1} is the hint's formula. One line in a label 595 px
// wide, bold 18 px letters.
constexpr const char* K3 = N_("Hint 3:  {1}");
// TRANSLATORS: a hint shown on the board; {1} is the hint's formula. One line in a label 595 px
// wide, bold 18 px letters.
constexpr const char* K4 = N_("Hint 4:  {1}");

struct GroupHints {
    Group group;
    std::array<Schedule, 3> by_mode;    // practice, algebra, level 21
};

// Maximum/Minimum and the quotients share their hint pattern.
constexpr std::array<Schedule, 3> named_schedules = {{
    {{{H1, Body::own, 0}, {H1, Body::own, 0}, {H1, Body::own, 0}, {H1, Body::own, 0}}},
    {{{H1, Body::pair, 0}, {H2, Body::own, 0}, {H2, Body::own, 0}, {H2, Body::own, 0}}},
    {{{H1, Body::pair, 0}, {H2, Body::own, 0}, {H3, Body::own, 1}, {H3, Body::own, 1}}},
}};

const std::array<GroupHints, 6> group_hints = {{
    {Group::extreme, named_schedules},
    {Group::average, {{
        {{{K1, Body::own, 0}, {K1, Body::own, 0}, {K1, Body::own, 0}, {K1, Body::own, 0}}},
        {{{K1, Body::own, 0}, {K1, Body::own, 0}, {K1, Body::own, 0}, {K1, Body::own, 0}}},
        {{{K1, Body::own, 0}, {K2, Body::second, 1}, {K2, Body::second, 1}, {K2, Body::second, 1}}},
    }}},
    {Group::quotient, named_schedules},
    {Group::one_variable, {{
        {{{K1, Body::own, 0}, {K2, Body::own, 1}, {K3, Body::own, 2}, {K3, Body::own, 2}}},
        {{{K1, Body::pair, 0}, {K2, Body::own, 0}, {K3, Body::own, 1}, {K4, Body::own, 2}}},
        {{{K1, Body::pair, 0}, {K2, Body::own, 0}, {K3, Body::own, 1}, {K4, Body::own, 2}}},
    }}},
    {Group::product, {{
        {{{K1, Body::own, 1}, {K2, Body::own, 2}, {K2, Body::own, 2}, {K2, Body::own, 2}}},
        {{{K1, Body::own, 0}, {K2, Body::own, 1}, {K3, Body::own, 2}, {K3, Body::own, 2}}},
        {{{K1, Body::own, 0}, {K2, Body::own, 1}, {K3, Body::own, 2}, {K3, Body::own, 2}}},
    }}},
    {Group::two_variables, {{
        {{{K1, Body::own, 1}, {K2, Body::own, 2}, {K3, Body::own, 3}, {K3, Body::own, 3}}},
        {{{K1, Body::own, 0}, {K2, Body::own, 1}, {K3, Body::own, 2}, {K4, Body::own, 3}}},
        {{{K1, Body::own, 0}, {K2, Body::own, 1}, {K3, Body::own, 2}, {K4, Body::own, 3}}},
    }}},
}};

// ---------------------------------------------------------------------------
// Families whose parameter a scales a named formula (Maximum, Minimum,
// averages, quotients). Below level 21 a is the neutral value and the formula
// reads plainly; otherwise "z = " and a come before the scaled body.

struct NamedFamily {
    int family;
    Group group;
    FormulaFlag flag;
    Pair own;                  // the formula's own hint text
    Pair own_21;               // the same at level 21
    const char* pair;          // both formulas of the family
    const char* pair_21;
    const char* second_21;     // averages: the text of hints 2 to 4 at level 21
    int neutral_a;             // the a with which the formula reads plainly
    Pair plain;                // problem formula for the neutral a
    Pair scaled;               // follows "z = " and a otherwise
};

const std::array<NamedFamily, 9> named_families = {{
    {1, Group::extreme, FormulaFlag::variant_pick,
     // TRANSLATORS: a formula or a part of one, shown on the board as the problem's formula or in a
     // hint. Translate only the words (Maximum, Minimum, Max, Min, times the, plus the, average of,
     // and, or, drop remainder); x, y, z, a, |x|, ², ³, +, /, =, the brackets and the blanks stay as
     // they are. In a hint, after "Hint 1:", the hint is one line 595 px wide, bold 18 px letters.
     {N_("z = Maximum(x,y)"), N_("z = Minimum(x,y)")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = a times the Maximum(x,y)"), N_("z = a times the Minimum(x,y)")},
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_(" z = Minimum(x,y) or z = Maximum(x,y)"),
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_(" z = a times the Min(x,y) or z = a times the Max(x,y)"),
     nullptr, 1,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = Maximum(x,y)"), N_("z = Minimum(x,y)")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("(Maximum(x,y))"), N_("(Minimum(x,y))")}},
    {2, Group::extreme, FormulaFlag::variant_pick,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = Maximum(|x|,|y|)"), N_("z = Minimum(|x|,|y|)")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = a times the Maximum(|x|,|y|)"), N_("z = a times the Minimum(|x|,|y|)")},
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_(" z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)"),
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_(" z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)"),
     nullptr, 1,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = Maximum(|x|,|y|)"), N_("z = Minimum(|x|,|y|)")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("(Maximum(|x|,|y|))"), N_("(Minimum(|x|,|y|))")}},
    {3, Group::average, FormulaFlag::none,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_(" z =  average of x and y, drop remainder"), N_(" z =  average of x and y, drop remainder")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_(" z =  a plus the average of x and y, drop remainder "),
      N_(" z =  a plus the average of x and y, drop remainder ")},
     nullptr, nullptr,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     N_(" z =  a plus the average of x and y, drop remainder "), 0,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = (x + y)/2, drop remainder"), N_("z = (x + y)/2, drop remainder")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("  + ((x + y)/2), drop remainder) "), N_("  + ((x + y)/2), drop remainder) ")}},
    {4, Group::average, FormulaFlag::none,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_(" z =  average of |x| and |y|, drop remainder "), N_(" z =  average of |x| and |y|, drop remainder ")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_(" z =  a plus the average of |x| and |y|, drop remainder "),
      N_(" z =  a plus the average of |x| and |y|, drop remainder ")},
     nullptr, nullptr,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     N_(" z =  a plus the average of |x| and |y| + "), 0,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = (|x| + |y|)/2, drop remainder"), N_("z = (|x| + |y|)/2, drop remainder")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_(" + ((|x| + |y|)/2), drop remainder) "), N_(" + ((|x| + |y|)/2), drop remainder) ")}},
    {5, Group::quotient, FormulaFlag::variant_pick,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = x/y, drop remainder"), N_("z = y/x, drop remainder")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = a(x/y), drop remainder"), N_("z = a(y/x), drop remainder")},
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = x/y or z = y/x  drop remainder"),
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = a(x/y) or z = a(y/x)  drop remainder"),
     nullptr, 1,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = x/y, drop remainder"), N_("z = y/x, drop remainder")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("(x/y, drop remainder)"), N_("(y/x, drop remainder)")}},
    {6, Group::quotient, FormulaFlag::variant_pick,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = |x|/y, drop remainder"), N_("z = |y|/x, drop remainder")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = a(|x|/y), drop remainder"), N_("z = a(|y|/x), drop remainder")},
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = |x|/y or z = |y|/x  drop remainder"),
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = a(|x|/y) or z = a(|y|/x)  drop remainder"),
     nullptr, 1,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = |x|/y, drop remainder "), N_("z = |y|/x, drop remainder")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("(|x|/y, drop remainder)"), N_("(|y|/x, drop remainder)")}},
    {12, Group::quotient, FormulaFlag::variant_pick,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = x²/y, drop remainder"), N_("z = y²/x, drop remainder")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = a(x²/y), drop remainder"), N_("z = a(y²/x), drop remainder")},
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = x²/y or z = y²/x  drop remainder"),
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = a(x²/y) or z = a(y²/x)  drop remainder"),
     nullptr, 1,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = x²/y, drop remainder"), N_("z = y²/x, drop remainder")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("(x²/y, drop remainder)"), N_("(y²/x, drop remainder)")}},
    {13, Group::quotient, FormulaFlag::cube_on_x,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = x³/y, drop remainder"), N_("z = y³/x, drop remainder")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = a(x³/y), drop remainder"), N_("z = a(y³/x), drop remainder")},
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = x³/y  or  z = y³/x  drop remainder"),
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = a(x³/y) or z = a(y³/x)  drop remainder"),
     nullptr, 1,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = x³/y, drop remainder"), N_("z = y³/x, drop remainder")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("(x³/y, drop remainder)"), N_("(y³/x, drop remainder)")}},
    {14, Group::quotient, FormulaFlag::cube_on_x,
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = |x³|/y, drop remainder"), N_("z = |y³|/x, drop remainder")},
     // TRANSLATORS: a formula in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px letters.
     {N_("z = a(|x³|/y), drop remainder"), N_("z = a(|y³|/x), drop remainder")},
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = |x³|/y or z = |y³|/x  drop remainder"),
     // TRANSLATORS: both formulas in a hint, after "Hint 1:": one line 595 px wide in all, bold 18 px.
     N_("z = a(|x³|/y) or z = a(|y³|/x)  drop remainder"),
     nullptr, 1,
     // TRANSLATORS: the problem's formula on the board, one line from x = 215 to the right edge of the
     // 632 px board (about 415 px), bold 18 px letters.
     {N_("z = |x³|/y, drop remainder"), N_("z = |y³|/x, drop remainder")},
     // TRANSLATORS: the problem's formula after "z = " and a ("z = 3(Maximum(x,y))"), one line from
     // x = 215 to the right edge of the 632 px board (about 415 px), bold 18 px letters.
     {N_("(|x³|/y, drop remainder)"), N_("(|y³|/x, drop remainder)")}},
}};

// ---------------------------------------------------------------------------
// Families whose formula text is built term by term from a, b and c.

// Texts of one term for the values lowest .. lowest + 4; nullptr marks a
// value that the generator never draws for that term.
struct ByValue {
    int lowest;
    std::array<const char*, 5> text;
};

const char* lookup(const ByValue& table, int v) {
    const int i = v - table.lowest;
    if (i < 0 || i >= static_cast<int>(table.text.size())) return nullptr;
    return table.text[static_cast<std::size_t>(i)];
}

const ByValue b_plain = {-2, {" - 2", " - 1", "", " + 1", " + 2"}};
const ByValue b_product = {-2, {" - 2 ", " - 1 ", "", " + 1 ", " + 2 "}};
const ByValue c_term = {-1, {" - 1 ", "", " +  1 ", nullptr, nullptr}};

// The b terms of the two-variable families (b is never 0 there).
const ByValue b_17 = {-2, {" - 2y ", " - y ", nullptr, " +  y ", " +  2y "}};
const ByValue b_18 = {-2, {" - 2|y|", " - |y|", nullptr, " + |y|", " + 2|y|"}};
const ByValue b_19 = {-2, {" - 2y² ", " - y² ", nullptr, " +  y² ", " +  2y² "}};
const ByValue b_20 = {-2, {" - 2y³ ", " - y³ ", nullptr, " +  y³ ", " +  2y³ "}};
const ByValue b_21 = {-2, {" - 2|y³|", " - |y³|", nullptr, " + |y³|", " + 2|y³|"}};

const ByValue a_17 = {-2, {"z = -2x ", "z = -x ", nullptr, "z = x ", "z = 2x "}};
const ByValue a_18 = {-2, {"z = - 2|x| ", "z = - |x| ", nullptr, "z = |x| ", "z = 2|x| "}};
const ByValue a_19 = {-2, {"z = -2x² ", "z = -x² ", nullptr, "z = x² ", "z = 2x² "}};
const ByValue a_20 = {-2, {"z = -2x³ ", "z = -x³ ", nullptr, "z = x³ ", "z = 2x³ "}};
const ByValue a_21 = {-2, {"z = - 2|x³| ", "z = - |x³| ", nullptr, "z = |x³| ", "z = 2|x³| "}};

struct ParameterFamily {
    int family;
    Group group;
    FormulaFlag flag;
    Pair own;                        // the formula's own hint text
    const char* pair;                // both formulas (one-variable families)
    std::array<ByValue, 2> a_part;   // first formula, second formula
    Pair a_symbol;                   // the variable part of the a term
    const ByValue* b_part;
    const char* b_symbol;            // the variable part of the b term
    const ByValue* c_part;
};

const std::array<ParameterFamily, 12> parameter_families = {{
    {7, Group::one_variable, FormulaFlag::linear_on_x,
     // TRANSLATORS: the two formulas of a function, shown in a hint. Translate only the word "or";
     // x, y, z, a, b, |x|, ², ³, + and = stay as they are.
     // After "Hint 1:", the hint is one line 595 px wide, bold 18 px letters.
     {" z = ax + b", " z = ay + b"}, N_(" z = ax + b or z = ay + b"),
     {{{-2, {"z = -2x ", "z = -x ", nullptr, "z = x ", "z = 2x "}},
       {-2, {"z = -2y ", "z = -y ", nullptr, "z = y ", "z = 2y "}}}},
     {"x", "y"}, &b_plain, "", nullptr},
    {8, Group::one_variable, FormulaFlag::linear_on_x,
     // TRANSLATORS: the two formulas of a function in a hint, after "Hint 1:"; translate only the word
     // "or". The hint is one line 595 px wide, bold 18 px letters.
     {" z = a|x| + b", " z = a|y| + b"}, N_(" z = a|x| + b or z = a|y| + b"),
     {{{-2, {"z = -2|x| ", "z = -|x| ", nullptr, "z = |x| ", "z = 2|x| "}},
       {-2, {"z = -2|y| ", "z = -|y| ", nullptr, "z = |y| ", "z = 2|y| "}}}},
     {"|x|", "|y|"}, &b_plain, "", nullptr},
    {9, Group::one_variable, FormulaFlag::linear_on_x,
     // TRANSLATORS: the two formulas of a function in a hint, after "Hint 1:"; translate only the word
     // "or". The hint is one line 595 px wide, bold 18 px letters.
     {" z = ax² + b", " z = ay² + b"}, N_(" z = ax² + b or z = ay² + b"),
     {{{-2, {"z = -2x² ", "z = -x² ", nullptr, "z = x² ", "z = 2x² "}},
       {-2, {"z = -2y² ", "z = -y² ", nullptr, "z = y² ", "z = 2y² "}}}},
     {"x²", "y²"}, &b_plain, "", nullptr},
    {10, Group::product, FormulaFlag::none,
     {" z =  axy + b", " z =  axy + b"}, nullptr,
     {{{-2, {"z = -2xy ", "z = -xy ", nullptr, "z = xy ", "z = 2xy "}},
       {-2, {"z = -2xy ", "z = -xy ", nullptr, "z = xy ", "z = 2xy "}}}},
     {"xy", "xy"}, &b_product, "", nullptr},
    {11, Group::product, FormulaFlag::none,
     {" z =  a|xy| + b", " z =  a|xy| + b"}, nullptr,
     {{{-2, {"z = - 2|xy| ", "z = - |xy| ", nullptr, "z = |xy| ", "z = 2|xy| "}},
       {-2, {"z = - 2|xy| ", "z = - |xy| ", nullptr, "z = |xy| ", "z = 2|xy| "}}}},
     {"|xy|", "|xy|"}, &b_plain, "", nullptr},
    {15, Group::one_variable, FormulaFlag::cube_on_x,
     // TRANSLATORS: the two formulas of a function in a hint, after "Hint 1:"; translate only the word
     // "or". The hint is one line 595 px wide, bold 18 px letters.
     {" z = ax³ + b", " z = ay³ + b"}, N_(" z = ax³ + b or z = ay³ + b"),
     {{{-2, {"z = -2x³ ", "z = -x³ ", nullptr, "z = x³ ", "z = 2x³ "}},
       {-2, {"z = -2y³ ", "z = -y³ ", nullptr, "z = y³ ", "z = 2y³ "}}}},
     {"x³", "y³"}, &b_plain, "", nullptr},
    {16, Group::one_variable, FormulaFlag::cube_on_x,
     // TRANSLATORS: the two formulas of a function in a hint, after "Hint 1:"; translate only the word
     // "or". The hint is one line 595 px wide, bold 18 px letters.
     {" z = a|x³| + b", " z = a|y³| + b"}, N_(" z = a|x³| + b or z = a|y³| + b"),
     {{{-2, {"z = -2|x³| ", "z = -|x³| ", nullptr, "z = |x³| ", "z = 2|x³| "}},
       {-2, {"z = -2|y³| ", "z = -|y³| ", nullptr, "z = |y³| ", "z = 2|y³| "}}}},
     {"|x³|", "|y³|"}, &b_plain, "", nullptr},
    {17, Group::two_variables, FormulaFlag::none, {" z = ax + by + c", " z = ax + by + c"}, nullptr,
     {{a_17, a_17}}, {"x", "x"}, &b_17, "y", &c_term},
    {18, Group::two_variables, FormulaFlag::none,
     {" z =  a|x| + b|y| + c", " z =  a|x| + b|y| + c"}, nullptr,
     {{a_18, a_18}}, {"|x|", "|x|"}, &b_18, "|y|", &c_term},
    {19, Group::two_variables, FormulaFlag::none, {" z = ax² + by² + c", " z = ax² + by² + c"}, nullptr,
     {{a_19, a_19}}, {"x²", "x²"}, &b_19, "y²", &c_term},
    {20, Group::two_variables, FormulaFlag::none, {" z = ax³ + by³ + c", " z = ax³ + by³ + c"}, nullptr,
     {{a_20, a_20}}, {"x³", "x³"}, &b_20, "y³", &c_term},
    {21, Group::two_variables, FormulaFlag::none,
     {" z =  a|x³| + b|y³| + c", " z =  a|x³| + b|y³| + c"}, nullptr,
     {{a_21, a_21}}, {"|x³|", "|x³|"}, &b_21, "|y³|", &c_term},
}};

// ---------------------------------------------------------------------------

// A term for a value that has no text of its own in its table: the number
// written out with its sign and the variable part, so that the formula still
// reads correctly.
std::string general_a_term(int a, const char* symbol) { return "z = " + plain(a) + symbol + " "; }

std::string general_signed_term(int v, const char* symbol) {
    if (v == 0) return "";
    return (v < 0 ? " - " + plain(-static_cast<long>(v)) : " + " + plain(v)) + symbol;
}

std::string term(const ByValue* table, int v, const char* symbol) {
    if (table == nullptr) return "";
    if (const char* text = lookup(*table, v)) return text;
    return general_signed_term(v, symbol);
}

// The parts from which the four hints are assembled.
struct HintSource {
    std::string pair;
    std::string own;
    std::string second;
    std::vector<std::string> tails;
};

std::array<std::string, 4> assemble_hints(Group group, Mode mode, const HintSource& source) {
    std::array<std::string, 4> hints;
    for (const GroupHints& g : group_hints) {
        if (g.group != group) continue;
        for (std::size_t i = 0; i < hints.size(); ++i) {
            const HintStep& step = g.by_mode[mode][i];
            std::string text;
            switch (step.body) {
                case Body::pair: text = source.pair; break;
                case Body::own: text = source.own; break;
                case Body::second: text = source.second; break;
            }
            for (int t = 0; t < step.tails && t < static_cast<int>(source.tails.size()); ++t)
                text += source.tails[static_cast<std::size_t>(t)];
            hints[i] = fill(_(step.heading), {text});
        }
    }
    return hints;
}

// A table's text in the player's language; nothing for no text.
const char* shown(const char* text) { return text != nullptr && *text != '\0' ? _(text) : ""; }

ProblemTexts named_texts(const NamedFamily& f, Mode mode, std::size_t formula, int a) {
    ProblemTexts texts;
    texts.formula =
        a == f.neutral_a ? std::string(shown(f.plain[formula])) : "z = " + plain(a) + shown(f.scaled[formula]);
    const bool l21 = mode == level_21;
    HintSource source;
    source.pair = shown(l21 ? f.pair_21 : f.pair);
    source.own = shown(l21 ? f.own_21[formula] : f.own[formula]);
    source.second = shown(f.second_21);
    source.tails = {", a = " + plain(a)};
    texts.hints = assemble_hints(f.group, mode, source);
    return texts;
}

ProblemTexts parameter_texts(const ParameterFamily& f, Mode mode, std::size_t formula, int a, int b, int c) {
    ProblemTexts texts;
    const char* a_text = lookup(f.a_part[formula], a);
    texts.formula = a_text != nullptr ? std::string(a_text) : general_a_term(a, f.a_symbol[formula]);
    texts.formula += term(f.b_part, b, f.b_symbol);
    texts.formula += term(f.c_part, c, "");
    HintSource source;
    source.pair = shown(f.pair);
    source.own = shown(f.own[formula]);
    source.tails = {" , a = " + space_signed(a), " , b = " + space_signed(b), " , c = " + space_signed(c)};
    texts.hints = assemble_hints(f.group, mode, source);
    return texts;
}

Mode mode_of(int game_number) {
    if (is_level_21(game_number)) return level_21;
    return game_number > 199 ? algebra : practice;
}

// The formula flag that each family reads from the game state.
FormulaFlag flag_of(int family) {
    for (const NamedFamily& f : named_families)
        if (f.family == family) return f.flag;
    for (const ParameterFamily& f : parameter_families)
        if (f.family == family) return f.flag;
    return FormulaFlag::none;
}

}  // namespace

ProblemTexts problem_texts(int game_number, int family, bool first_formula, int a, int b, int c) {
    const Mode mode = mode_of(game_number);
    const std::size_t formula = first_formula ? 0 : 1;
    for (const NamedFamily& f : named_families)
        if (f.family == family) return named_texts(f, mode, formula, a);
    for (const ParameterFamily& f : parameter_families)
        if (f.family == family) return parameter_texts(f, mode, formula, a, b, c);
    return {};
}

void write_problem_texts(int game_number, GameState& state) {
    bool first = true;
    switch (flag_of(state.family())) {
        case FormulaFlag::variant_pick: first = state.variant_pick == 0; break;
        case FormulaFlag::linear_on_x: first = state.linear_on_x; break;
        case FormulaFlag::cube_on_x: first = state.cube_on_x; break;
        case FormulaFlag::none: break;
    }
    ProblemTexts texts =
        problem_texts(game_number, state.family(), first, state.param_a, state.param_b, state.param_c);
    state.problem_formula_text = std::move(texts.formula);
    state.hint_texts = std::move(texts.hints);
}

}  // namespace duo
