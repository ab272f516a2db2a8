// The board from the keyboard. Space and Enter press the start button, and
// the digit keys 1 to 5 stand for the five answer squares (left to right) or
// the five formula choices. Each key does exactly what a click on its element
// does, under the same rules: an element the board does not show cannot be
// clicked, an inactive answer square beeps, a disabled check box takes no
// tick.
#include "engine/board_screen.h"

namespace duo {

namespace {
int digit_of(Key key) {
    switch (key) {
        case Key::digit_1: return 1;
        case Key::digit_2: return 2;
        case Key::digit_3: return 3;
        case Key::digit_4: return 4;
        case Key::digit_5: return 5;
        default: return 0;
    }
}
}  // namespace

void BoardScreen::key_down(Key key) {
    BoardElements& b = screen;
    if (key == Key::space || key == Key::enter) {
        // Whatever the button reads: start, Next Problem, show scores, Play Again.
        if (b.start_image.visible) start_image_click();
        return;
    }
    const int n = digit_of(key);
    if (n == 0) return;
    if (b.puzzle_square[23 + n].visible) return puzzle_square_click(23 + n);
    CheckBox& box = b.function_choice_command[n - 1];
    if (!box.visible || !box.enabled) return;
    // A click on a check box flips its tick before its handler runs.
    box.checked = !box.checked;
    function_choice_click(n - 1);
}

}  // namespace duo
