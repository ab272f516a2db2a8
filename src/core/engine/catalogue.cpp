#include "engine/catalogue.h"

#include <array>
#include <cstdlib>

#include "text/translation.h"

namespace duo::catalogue {

namespace {

struct Formula {
    const char* text;
    const char* scaled;
};

const std::array<std::string, family_count> family_texts = {
    // TRANSLATORS: a function's formulas, shown in the window's title. Translate only the words
    // (Maximum, Minimum, or, drop remainder, not); x, y, z, a, b, c, |x|, ², ³, +, /, = and the
    // blanks stay as they are.
    N_("z = Maximum(x,y) or z = Minimum(x,y)"),
    N_("z = Maximum( |x|,|y| ) or z = Minimum( |x|,|y| )"),
    // TRANSLATORS: a formula, in the window's title and beside a check box in Choose Formula: one line
    // in a label 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = (x + y)/2  drop remainder"),
    // TRANSLATORS: a formula, in the window's title and beside a check box in Choose Formula: one line
    // in a label 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = (|x|+|y|)/2  drop remainder"),
    N_("z = x/y  or  z = y/x  drop remainder"),
    N_("z = |x|/y  or  z = |y|/x  drop remainder"),
    N_("z = ax + b  or  z = ay + b"),
    N_("z = a|x| + b  or  z = a|y| + b"),
    N_("z = ax² + b  or  z = ay² + b"),
    "z = axy + b",
    "z = a|xy| + b",
    N_("z = x²/y  or  z = y²/x  drop remainder"),
    N_("z = x³/y  or  z = y³/x  drop remainder"),
    N_("z = |x³|/y  or  z = |y³|/x  drop remainder"),
    N_("z = ax³ + b  or  z = ay³ + b"),
    N_("z = a|x³| + b  or  z = a|y³| + b"),
    // TRANSLATORS: a formula, in the window's title and beside a check box in Choose Formula: one line
    // in a label 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = ax + by + c, (a,b not = 0)"),
    // TRANSLATORS: a formula, in the window's title and beside a check box in Choose Formula: one line
    // in a label 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = a|x| + b|y| + c (a,b not = 0)"),
    // TRANSLATORS: a formula, in the window's title and beside a check box in Choose Formula: one line
    // in a label 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = ax² + by² + c (a,b not = 0)"),
    // TRANSLATORS: a formula, in the window's title and beside a check box in Choose Formula: one line
    // in a label 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = ax³ + by³ + c (a,b not = 0)"),
    // TRANSLATORS: a formula, in the window's title and beside a check box in Choose Formula: one line
    // in a label 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = a|x³| + b|y³| + c (a,b not = 0)"),
};

// family_last_formula[k] for k = 0..22.
constexpr std::array<int, 23> last_formula = {0,  2,  4,  5,  6,  8,  10, 12, 14, 16, 17, 18,
                                              20, 22, 24, 26, 28, 29, 30, 31, 32, 33, 33};

const std::array<std::string, formula_count> formula_texts = {
    // TRANSLATORS: a formula, shown beside a check box in Choose Formula and in the verdict line.
    // Translate only the words (Maximum, Minimum, or, drop remainder, not); x, y, z, a, b, c, |x|,
    // ², ³, +, /, = and the blanks stay as they are. Beside the check box: one line in a label
    // 390 px wide (274 px in the two-player game), bold 18 px letters.
    N_("z = Maximum(x,y)"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = Minimum(x,y)"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = Maximum( |x|,|y| )"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = Minimum( |x|,|y| )"),
    family_texts[2],
    family_texts[3],
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = x/y  drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = y/x  drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = |x|/y drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = |y|/x  drop remainder"),
    "z = ax + b",
    "z = ay + b",
    "z = a|x| + b",
    "z = a|y| + b",
    "z = ax² + b",
    "z = ay² + b",
    family_texts[9],
    family_texts[10],
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = x²/y  drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = y²/x  drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = x³/y  drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = y³/x  drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = |x³|/y drop remainder"),
    // TRANSLATORS: a formula beside a check box: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    N_("z = |y³|/x  drop remainder"),
    "z = ax³ + b",
    "z = ay³ + b",
    "z = a|x³| + b",
    "z = a|y³| + b",
    family_texts[16],
    family_texts[17],
    family_texts[18],
    family_texts[19],
    family_texts[20],
};

// The texts with the parameter a written in, shown at level 21; the formulas
// whose text already carries their parameters keep it.
const std::array<std::string, formula_count> scaled_texts = [] {
    std::array<std::string, formula_count> t = formula_texts;
    // TRANSLATORS: a formula with the parameter a, shown beside a check box in Choose Formula at
    // level 21. Translate only the words (Maximum, Minimum, drop remainder); x, y, z, a, |x|, ², ³,
    // +, /, = and the blanks stay as they are. One line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[0] = N_("z = a(Maximum(x,y))");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[1] = N_("z = a(Minimum(x,y))");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[2] = N_("z = a(Maximum(|x|,|y|))");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[3] = N_("z = a(Minimum(|x|,|y|))");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[4] = N_("z = a + (x + y)/2  drop remainder");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[5] = N_("z = a + (|x|+|y|)/2  drop remainder");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[6] = N_("z = a(x/y  drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[7] = N_("z = a(y/x  drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[8] = N_("z = a(|x|/y drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[9] = N_("z = a(|y|/x  drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[18] = N_("z = a(x²/y  drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[19] = N_("z = a(y²/x  drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[20] = N_("z = a(x³/y  drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[21] = N_("z = a(y³/x  drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[22] = N_("z = a(|x³|/y drop remainder)");
    // TRANSLATORS: beside a check box at level 21: one line in a label 390 px wide (274 px in the
    // two-player game), bold 18 px letters.
    t[23] = N_("z = a(|y³|/x  drop remainder)");
    return t;
}();

const std::array<std::string, family_count> menu_captions = {
    // TRANSLATORS: an item of the menu Level > Individual Function Practice Game. Translate only
    // the words (Function, Average, Absolute Values, or, Drop Remainder); x, y, z, a, b, c, |x|,
    // ², ³, +, /, = and the blanks stay as they are.
    N_("Function 1  z = Maximum(x,y) or z = Minimum(x,y)"),
    N_("Function 2  z = Maximum( |x| , |y| ) or z = Minimum( |x| , |y| )"),
    N_("Function 3  Average, z = (x + y)/2  Drop Remainder"),
    N_("Function 4  Average of Absolute Values, z = (|x| + |y|)/2"),
    N_("Function 5  z = x/y  or  z = y/x  Drop Remainder"),
    N_("Function 6  z = |x|/y  or  z = |y|/x  Drop Remainder"),
    N_("Function 7  z = ax + b  or  z = ay + b"),
    N_("Function 8  z = a|x| + b  or  z = a|y| + b"),
    N_("Function 9  z = ax² + b  or  z = ay² + b"),
    N_("Function 10  z = axy + b"),
    N_("Function 11  z = a|xy| + b"),
    N_("Function 12  z = x²/y  or  z = y²/x  Drop Remainder"),
    N_("Function 13  z = x³/y  or  z = y³/x  Drop Remainder"),
    N_("Function 14  z = |x³|/y  or  z = |y³|/x  Drop Remainder"),
    N_("Function 15  z = ax³ + b  or  z = ay³ + b"),
    N_("Function 16  z = a|x|³ + b  or  z = a|y|³ + b"),
    N_("Function 17  z = ax + by + c"),
    N_("Function 18  z = a|x| + b|y| + c"),
    N_("Function 19  z = ax² + by² + c"),
    N_("Function 20  z = ax³ + by³ + c"),
    N_("Function 21  z = a|x|³ + b|y|³ + c"),
};

}  // namespace

std::string family_formula_text(int family) { return _(family_texts.at(family - 1).c_str()); }
std::string formula_text(int formula) { return _(formula_texts.at(formula - 1).c_str()); }
std::string scaled_formula_text(int formula) { return _(scaled_texts.at(formula - 1).c_str()); }
int family_last_formula(int k) { return last_formula.at(k); }
int first_formula(int family) { return last_formula.at(family - 1) + 1; }
std::string function_menu_caption(int family) { return _(menu_captions.at(family - 1).c_str()); }

int family_of_formula(int formula) {
    for (int k = 1; k <= family_count; ++k)
        if (formula <= last_formula[k]) return k;
    return 0;
}

int cut_divide(int numerator, int denominator) {
    // C++ integer division already truncates towards zero.
    return numerator / denominator;
}

int evaluate(int formula, int x, int y, int a, int b, int c) {
    const int ax = std::abs(x), ay = std::abs(y);
    const int x3 = x * x * x, y3 = y * y * y;
    switch (formula) {
        case 1: return a * (x > y ? x : y);
        case 2: return a * (x < y ? x : y);
        case 3: return a * (ax > ay ? ax : ay);
        case 4: return a * (ax < ay ? ax : ay);
        case 5: return a + cut_divide(x + y, 2);
        case 6: return a + cut_divide(ax + ay, 2);
        case 7: return a * cut_divide(x, y);
        case 8: return a * cut_divide(y, x);
        case 9: return a * cut_divide(ax, y);
        case 10: return a * cut_divide(ay, x);
        case 11: return a * x + b;
        case 12: return a * y + b;
        case 13: return a * ax + b;
        case 14: return a * ay + b;
        case 15: return a * x * x + b;
        case 16: return a * y * y + b;
        case 17: return a * x * y + b;
        case 18: return a * std::abs(x * y) + b;
        case 19: return a * cut_divide(x * x, y);
        case 20: return a * cut_divide(y * y, x);
        case 21: return a * cut_divide(x3, y);
        case 22: return a * cut_divide(y3, x);
        case 23: return a * cut_divide(std::abs(x3), y);
        case 24: return a * cut_divide(std::abs(y3), x);
        case 25: return a * x3 + b;
        case 26: return a * y3 + b;
        case 27: return a * std::abs(x3) + b;
        case 28: return a * std::abs(y3) + b;
        case 29: return a * x + b * y + c;
        case 30: return a * ax + b * ay + c;
        case 31: return a * x * x + b * y * y + c;
        case 32: return a * x3 + b * y3 + c;
        case 33: return a * std::abs(x3) + b * std::abs(y3) + c;
        default: return 0;
    }
}

}  // namespace duo::catalogue
