// Judging an answer: a click on an answer square or on a formula choice, and
// the banners that the feedback clock takes down again.
#include <cstdlib>
#include <string>

#include "engine/board_screen.h"
#include "engine/worked_steps.h"
#include "engine/sounds.h"
#include "engine/verdicts.h"
#include "text/translation.h"

namespace duo {

namespace {

constexpr Rgb grey{200, 200, 200};
// TRANSLATORS: one line in a label 480 px wide above the board, 13 px letters.
constexpr const char* next_problem_prompt = N_("Please click on next problem button.");

bool is_active(const Label& square) { return square.pointer == Pointer::hand; }

// The number a square shows; a caption that is no number never equals an answer.
bool shows_number(const Label& square, int value) {
    const std::string& text = square.caption;
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0' && v == value;
}

}  // namespace

bool BoardScreen::start_button_visible() const { return screen.start_label.visible; }

void BoardScreen::show_start_button(const std::string& caption) {
    screen.start_label.font.size = 12;
    screen.start_label.caption = caption;
    state.after_game = AfterGame::none;
    screen.start_label.visible = true;
    screen.start_image.visible = true;
    screen.start_background_panel.visible = true;
}

void BoardScreen::hide_answer_square(int j) {
    screen.puzzle_square[j].visible = false;
    screen.puzzle_square_background[j].visible = false;
    screen.Big_red_X(j - 23).visible = false;
}

void BoardScreen::puzzle_square_mouse_down(int i) {
    Label& square = screen.puzzle_square[i];
    if (!is_active(square)) return;
    screen.puzzle_square_yellow.move(screen.puzzle_square_background[i].left + 1, square.top);
    screen.puzzle_square_yellow.visible = true;
    screen.puzzle_square_yellow.to_front();
}

void BoardScreen::puzzle_square_mouse_move(int, int x, int y) {
    // The frame goes when the pointer leaves the square to the left or above;
    // the far limit lies beyond the board, so right and below keep it.
    constexpr int limit = 660;
    if (x < 0 || y < 0 || x > limit || y > limit) screen.puzzle_square_yellow.visible = false;
}

void BoardScreen::puzzle_square_mouse_up(int) {}

void BoardScreen::puzzle_square_click(int i) {
    BoardElements& b = screen;
    Label& square = b.puzzle_square[i];
    // Only an active square of a running problem takes an answer.
    if (!is_active(square) || !state.problem_running || start_button_visible()) {
        sound_beep(settings, platform);
        return;
    }
    // The answer is taken with a click; the pressed square's frame and the
    // introductions go.
    b.puzzle_square_yellow.visible = false;
    play_click_sound(settings, platform);
    b.initial_instructions_textbox[0].visible = false;
    b.initial_instructions_textbox[1].visible = false;
    // Right answer.
    if (shows_number(square, state.correct_answer)) {
        b.X_label.visible = false;
        b.Y_label.visible = false;
        b.formula_label.visible = false;
        for (int j = 24; j <= 28; ++j) b.puzzle_square[j].pointer = Pointer::no_drop;
        if (!settings.combat_game) b.total_game_score_label.visible = true;
        combat_answer_right();
        if (!settings.combat_game) say_verdict(*this, verdict::right(problem_points()));
        state.awaiting_answer = false;
        b.correct_image.visible = true;
        b.instruction_label.transparent = true;
        b.instruction_label.caption = _(next_problem_prompt);
        for (int j = 24; j <= 28; ++j)
            if (j != i) hide_answer_square(j);
        play_correct_sound(settings, platform);
        return;
    }
    // Wrong answer.
    combat_answer_wrong(i);
    mark_wrong_answer();
    Picture& cross = b.Big_red_X(i - 23);
    cross.move(square.left, square.top - 4);
    cross.visible = true;
    cross.to_front();
    if (settings.combat_game) return;
    say_verdict(*this, verdict::wrong(verdict::answer(*this)));
    b.X_label.visible = false;
    b.Y_label.visible = false;
    if (settings.way_to_play == figure_formula) b.formula_label.visible = false;
    reveal_answer(i);
}

void BoardScreen::mark_wrong_answer() {
    state.problem_score = -20;
    if (!settings.combat_game) {
        // TRANSLATORS: the time bonus of a wrong answer; shown in the status line below the board, in
        // a label 104 px wide, bold 13 px letters.
        screen.time_bonus.caption = _("Time Bonus 0");
        // TRANSLATORS: {1} is the points of the problem, after a blank when not negative (" 100", "-20");
        // shown in the status line below the board, in a label 82 px wide, bold 13 px letters.
        screen.score_label.caption = fill(_("Score {1}"), {space_signed(state.problem_score)});
    }
    state.bonus_frozen = true;
    state.awaiting_answer = true;
    play_wrong_sound(settings, platform);
    screen.incorrect_image.visible = true;
}

void BoardScreen::reveal_answer(int clicked) {
    BoardElements& b = screen;
    for (int j = 24; j <= 28; ++j) {
        if (shows_number(b.puzzle_square[j], state.correct_answer)) {
            b.puzzle_square_yellow_combat.move(b.puzzle_square[j].left, b.puzzle_square[j].top);
            b.puzzle_square_yellow_combat.visible = true;
            b.puzzle_square_yellow_combat.to_front();
            sound_beep(settings, platform);
            b.instruction_label.transparent = true;
            b.instruction_label.caption = _(next_problem_prompt);
            // TRANSLATORS: the caption of the start button between problems, one line in a label
            // 110 px wide above the button, bold italic 16 px letters.
            show_start_button(_("Next Problem"));
            b.X_label.visible = false;
            b.Y_label.visible = false;
        } else if (j != clicked) {
            hide_answer_square(j);
        }
    }
}

void BoardScreen::function_choice_click(int c) {
    BoardElements& b = screen;
    // A disabled choice takes no answer: in Combat only the player who buzzed in may answer.
    const CheckBox& box = b.function_choice_command[c];
    if (!state.problem_running || start_button_visible() || !box.enabled || !box.visible) return;
    play_click_sound(settings, platform);
    if (b.function_choice_label[c].caption == state.correct_formula_text) {
        b.X_label.visible = false;
        b.Y_label.visible = false;
        b.function_choice_label[0].caption = state.correct_formula_text;
        b.function_choice_label[0].fore = red;
        b.function_choice_label[0].struck = false;
        b.function_choice_command[0].visible = false;
        b.initial_instructions_textbox[0].visible = false;
        b.initial_instructions_textbox[1].visible = false;
        if (!settings.combat_game) b.total_game_score_label.visible = true;
        combat_answer_right();
        if (!settings.combat_game) say_verdict(*this, verdict::right(problem_points()));
        for (int k = 1; k <= 4; ++k) {
            b.function_choice_label[k].visible = false;
            b.function_choice_command[k].visible = false;
        }
        state.awaiting_answer = false;
        b.correct_image.visible = true;
        b.instruction_label.transparent = true;
        b.instruction_label.caption = _(next_problem_prompt);
        b.q_combat_instructions_label.visible = false;
        b.p_combat_instructions_label.visible = false;
        b.skip_problem_command.visible = false;
        play_correct_sound(settings, platform);
        return;
    }
    // Wrong choice.
    if (!settings.combat_game) {
        b.function_choice_label[0].caption = b.function_choice_label[c].caption;
        b.function_choice_command[0].enabled = false;
        b.function_choice_label[0].fore = grey;
        b.function_choice_label[0].struck = true;  // ruled out, not by its grey alone
    } else {
        b.function_choice_command[c].enabled = false;
        b.function_choice_label[c].fore = grey;
        b.function_choice_label[c].struck = true;
    }
    combat_answer_wrong(-1);
    mark_wrong_answer();
    if (settings.combat_game) return;
    say_verdict(*this, verdict::wrong(verdict::answer(*this)));
    for (int k = 1; k <= 4; ++k) {
        b.function_choice_label[k].visible = false;
        b.function_choice_command[k].visible = false;
    }
    b.X_label.visible = false;
    b.Y_label.visible = false;
    b.instruction_label.caption = _(next_problem_prompt);
    show_start_button(_("Next Problem"));
}

void BoardScreen::correct_feedback_step() {
    BoardElements& b = screen;
    if (!b.correct_image.visible || b.chalk_board.visible) return;
    if (++state.feedback_ticks <= 10) return;
    b.correct_image.visible = false;
    for (Element* e : std::initializer_list<Element*>{&b.q_player_label, &b.p_player_label, &b.q_player_score_label,
                                                      &b.p_player_score_label, &b.q_player_border_shape,
                                                      &b.p_player_border_shape})
        e->visible = false;
    show_worked_steps(settings, state, screen);
}

void BoardScreen::wrong_feedback_step() {
    BoardElements& b = screen;
    if (!b.incorrect_image.visible || b.chalk_board.visible) return;
    if (++state.feedback_ticks <= 20) return;
    b.incorrect_image.visible = false;
    state.feedback_ticks = 0;
    if (settings.combat_game && state.combat_tries <= 1) return;
    if (settings.way_to_play == choose_formula) {
        for (int k = 1; k <= 4; ++k) {
            b.function_choice_label[k].visible = false;
            b.function_choice_command[k].visible = false;
        }
        b.function_choice_label[0].caption = state.correct_formula_text;
        b.function_choice_label[0].fore = red;
        b.function_choice_label[0].struck = false;
        b.function_choice_command[0].visible = false;
    }
    if (settings.combat_game && settings.way_to_play == figure_formula) b.formula_label.visible = false;
    show_worked_steps(settings, state, screen);
}

}  // namespace duo
