// The problem clock (Timer1): hints, the time bonus, the Time Trial clock,
// the end of a problem and of the game. Every elapsed time is read from the
// monotonic clock, so a problem that runs over midnight scores as any other.
#include <algorithm>
#include <cmath>

#include "engine/board_screen.h"
#include "engine/sounds.h"
#include "engine/verdicts.h"
#include "text/translation.h"

namespace duo {

void BoardScreen::timer1_tick() {
    BoardElements& b = screen;
    // Only a running problem has a clock.
    if (!state.problem_running) return;
    const double t = platform.monotonic_seconds() - state.problem_start_time;
    // Hints, while the problem waits for its answer.
    if (!start_button_visible() && !b.correct_image.visible) update_hints(t);
    // The question's Q and its equal sign, but in Choose Formula.
    if (settings.way_to_play != choose_formula) {
        b.equal_sign_label.visible = true;
        b.Q_label.visible = true;
        b.Q_background_image.visible = true;
    }
    // Outside Combat the answer squares show the hand.
    if (!settings.combat_game)
        for (int j = 24; j <= 28; ++j) b.puzzle_square[j].pointer = Pointer::hand;
    // The instruction, outside Combat, and the pointer back to normal.
    b.instruction_label.transparent = true;
    if (!settings.combat_game) b.instruction_label.visible = true;
    b.window.pointer = Pointer::normal;
    // The one-player status line; a Ten Problem Game's average from its
    // second problem on.
    if (!settings.combat_game) {
        b.score_label.visible = true;
        b.time_bonus.visible = true;
        if (settings.game_option == ten_problem_game && state.problem_count > 1) b.average_score_label.visible = true;
    }
    // A Time Trial's time left.
    if (settings.time_trial_game) {
        const long left = settings.time_trial_limit - state.time_used - static_cast<long>(std::floor(t));
        // TRANSLATORS: {1} is the number of seconds left; shown in the status line below the
        // board, in a label 118 px wide, bold 13 px letters.
        b.Problem_number_label.caption = fill(_("Time Left {1}"), {plain(std::max(left, 0L))});
    }
    // An answered problem ends, as does one whose start button is back.
    if (start_button_visible() || !state.awaiting_answer) return end_problem(t);
    // Otherwise the time bonus runs down.
    update_time_bonus(t);
}

void BoardScreen::update_hints(double t) {
    BoardElements& b = screen;
    const double d = settings.way_to_play == choose_formula ? 1000.0 : settings.hint_delay;
    const auto& h = state.hint_texts;
    if (t > d && !b.formula_label.visible) {
        sound_beep(settings, platform);
        b.formula_label.caption = h[0];
        b.formula_label.visible = true;
        state.hint_stage = 1;
    }
    for (int stage = 2; stage <= 4; ++stage) {
        if (t > stage * d && state.hint_stage == stage - 1) {
            if (h[stage - 1] != h[stage - 2]) sound_beep(settings, platform);
            b.formula_label.caption = h[stage - 1];
            state.hint_stage = stage;
        }
    }
}

void BoardScreen::update_time_bonus(double t) {
    if (t >= 60 || state.bonus_frozen || settings.combat_game) return;
    if (settings.way_to_play == figure_formula) {
        state.time_bonus_points = screen.formula_label.visible ? 0 : round_half_even(0.45 * (60 - t));
    } else {
        if (t >= 20) return;
        state.time_bonus_points = round_half_even(1.6 * (20 - t));
    }
    // TRANSLATORS: {1} is the bonus points with a blank before them (" 25"); shown in the status
    // line below the board, in a label 104 px wide, bold 13 px letters.
    screen.time_bonus.caption = fill(_("Time Bonus {1}"), {space_signed(state.time_bonus_points)});
    // TRANSLATORS: {1} is the points of the problem, after a blank when not negative (" 100", "-20");
    // shown in the status line below the board, in a label 82 px wide, bold 13 px letters.
    screen.score_label.caption = fill(_("Score {1}"), {space_signed(state.time_bonus_points + 100)});
}

void BoardScreen::end_problem(double t) {
    BoardElements& b = screen;
    state.problem_running = false;
    if (!settings.combat_game) {
        ProblemDone done;
        done.game_number = settings.game_number;
        done.function = state.family();
        done.formula = state.formula_number;
        done.way_to_play = settings.way_to_play;
        done.game_option = settings.game_option;
        done.right = !state.bonus_frozen;  // a wrong answer freezes the bonus and ends the problem
        done.seconds = t;
        done.hints = state.hint_stage;
        requests.log_problem(done);
    }
    state.time_used = saturating_add(static_cast<std::int16_t>(state.time_used),
                                     static_cast<int>(std::floor(t)));
    if (!settings.combat_game) {
        state.total_score = saturating_add(state.total_score, problem_points());
        // TRANSLATORS: {1} is the points of the game so far, after a blank when not negative;
        // shown in the status line below the board, in a label 114 px wide, bold 13 px letters.
        b.total_game_score_label.caption = fill(_("Total Score {1}"), {space_signed(state.total_score)});
    }
    if (settings.game_option == ten_problem_game && state.problem_count > 0) {
        const long average = static_cast<long>(std::floor(double(state.total_score) / state.problem_count));
        // TRANSLATORS: {1} is the average points per problem, written right after the words with
        // a blank before it when not negative (" 85", "-20"); shown in the status line below the
        // board, in a label 128 px wide, bold 13 px letters.
        b.average_score_label.caption = fill(_("Average Score{1}"), {space_signed(average)});
        b.average_score_label.visible = true;
    }
    bool over = false;
    switch (settings.game_option) {
        case ten_problem_game: over = state.problem_count >= 10; break;
        case time_trial_game_option: over = state.time_used >= settings.time_trial_limit; break;
        default: over = state.q_score == 5 || state.p_score == 5; break;
    }
    if (over) return game_over();
    show_start_button(_("Next Problem"));
    b.X_label.visible = false;
    b.Y_label.visible = false;
}

int BoardScreen::problem_points() const {
    return state.bonus_frozen ? state.problem_score : 100 + state.time_bonus_points;
}

void BoardScreen::game_over() {
    BoardElements& b = screen;
    const bool combat = settings.combat_game;
    // The start button leads on: to another game in Combat, to the scores
    // otherwise.
    if (combat) {
        // TRANSLATORS: the caption of the start button at the end of the two-player game, one line in
        // a label 110 px wide above the button, bold italic 16 px letters.
        b.start_label.caption = _("Play Again");
        // TRANSLATORS: one line in a label 480 px wide above the board, 13 px letters.
        b.instruction_label.caption = _("Click on the Play Again button to start another game.");
    } else {
        // TRANSLATORS: the caption of the start button at the end of a one-player game, one line in a
        // label 110 px wide above the button, bold italic 16 px letters.
        b.start_label.caption = _("show scores");
        // TRANSLATORS: one line in a label 480 px wide above the board, 13 px letters.
        b.instruction_label.caption = _("Now click on the show scores button to see your results.");
    }
    show_start_button(b.start_label.caption);
    state.after_game = combat ? AfterGame::play_again : AfterGame::show_scores;
    // The game-over banner; Combat's players and skip button go.
    b.advanced_game_over.visible = true;
    for (Element* e : std::initializer_list<Element*>{
             &b.q_player_label, &b.q_player_score_label, &b.p_player_label, &b.p_player_score_label,
             &b.q_combat_instructions_label, &b.p_combat_instructions_label, &b.q_player_border_shape,
             &b.p_player_border_shape, &b.skip_problem_command})
        e->visible = false;
    // Combat names the winner.
    if (combat)
        b.advanced_well_done_label.caption =
            // TRANSLATORS: {1} is the winner's letter, Q or P; shown in big letters on the chalk
            // board at the end of the two-player game, one line in a label 579 px wide, italic 48 px
            // letters (Comic Sans MS).
            fill(_("Well Done, Player {1}!!! "), {state.p_score < state.q_score ? "Q" : "P"});
    // The verdict on the last answer stays, and the end follows it.
    if (combat) {
        const bool q_won = state.p_score < state.q_score;
        say_verdict(*this, verdict::winner(q_won ? "Q" : "P", q_won ? state.q_score : state.p_score,
                                           q_won ? state.p_score : state.q_score), true);
    } else {
        say_verdict(*this, verdict::game_over(state.total_score), true);
    }
    // The chalk board comes up in front of everything.
    b.correct_image.visible = false;
    b.formula_label.visible = false;
    b.chalk_board.visible = true;
    b.chalk_board.to_front();
    state.game_over_time = platform.monotonic_seconds();
    // A one-player game is stored.
    if (combat) return;
    settings.game_score = state.total_score;
    requests.store_game();
}

void BoardScreen::game_over_countdown() {
    if (!game_over_countdown_running()) return;
    ++state.game_over_ticks;
    if (state.game_over_ticks == 10) play_game_over_sound(settings, platform);
    // In Combat the winner stays named on the board until the next game.
    if (state.game_over_ticks == 40 && !settings.combat_game) screen.chalk_board.visible = false;
}

bool BoardScreen::game_over_countdown_running() const {
    return screen.chalk_board.visible && state.game_over_ticks < 40;
}

}  // namespace duo
