// The function catalogue: 21 families, 33 formulas, their texts and how
// each formula turns x, y and the parameters into z.
#pragma once

#include <string>

namespace duo::catalogue {

inline constexpr int family_count = 21;
inline constexpr int formula_count = 33;

// The texts in the player's language.
std::string family_formula_text(int family);     // 1..21
std::string formula_text(int formula);           // 1..33
std::string scaled_formula_text(int formula);    // 1..33
int family_last_formula(int k);                          // 0..22 (0 gives 0)

int first_formula(int family);
int family_of_formula(int formula);

// Caption of the practice-game menu item of a function (1..21).
std::string function_menu_caption(int family);

// A quotient cut towards zero: 7/2 gives 3, -7/2 gives -3.
int cut_divide(int numerator, int denominator);

// z of formula n (1..33). A divisor is never 0 when this is called.
int evaluate(int formula, int x, int y, int a, int b, int c);

}  // namespace duo::catalogue
