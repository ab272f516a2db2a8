#include "engine/board_screen.h"
#include "text/translation.h"

namespace duo {

// The three texts of the boxes that open a first game; the board looks each up
// with _() where it shows it.

const char* const function_one_intro_text =
    // TRANSLATORS: shown in a box on the board over the first problem of Function 1: a text box
    // 560 × 112 px, wrapped, 16 px letters, without a scroll bar.
    N_("You are in Function One of the Individual Function Practice Game, using the Calculate Value "
    "way to play. Look at the x and the y in the column: which one is larger? That larger number "
    "is the Maximum, and it is the z you are looking for. Find it among the purple squares with "
    "the yellow numbers and click on it.");

const char* const figure_formula_intro_text =
    // TRANSLATORS: shown in a box on the board over the first problem of Function 1 played in
    // Figure Formula and Calculate: a text box 560 × 132 px, wrapped, 16 px letters, without a
    // scroll bar.
    N_("You are in the Figure Formula And Calculate mode. First find the formula: here it is either "
    "Maximum or Minimum. Look at the columns: every z is the larger of the x and y above it, so "
    "the formula is the Maximum. Then find the z square with the \"?\", pick the larger of the x "
    "and y above it, and click that value in the purple fourth row. The \"Correct\" picture "
    "flashes when you are right.");

const char* const welcome_text =
    // TRANSLATORS: shown in a box on the board when a new player starts. Keep the line breaks. A
    // text box 608 × 200 px, wrapped, 16 px letters, with a scroll bar.
    N_("Welcome! You start in Function One of the Individual Function Practice Game, in the easiest "
    "way to play, Calculate Value. Click on the start button to begin.\r\n\r\n"
    "The other way to play a practice game is Figure Formula and Calculate; choose it in the "
    "\"Ways To Play\" menu.\r\n\r\n"
    "The recommended path: play each function in both ways, in the order of the list. After "
    "Function One comes Function Two, then Level One of the Algebra Game, where you first "
    "identify the function and then solve the problem, again in both ways. Master Function Three "
    "before Algebra Level Two, which adds the third way to play, Choose Formula. Then keep going, "
    "level by level, up to level 21.\r\n\r\n"
    "\"Advance To Next Suggested Game\" on the score summary is a shortcut along this path, and "
    "all the instructions are also in the Help menu.\r\n\r\n"
    "Play at a level that is neither too frustrating nor too easy. And when a friend is with you, "
    "try the two-player Combat! game from the Options menu.");

}  // namespace duo
