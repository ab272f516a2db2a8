// The two-player game: Q and P buzz in with their keys, the first gets a few
// seconds to answer on the board, a right answer wins a point, a wrong answer
// or a time-out loses one and opens a steal window for the other player.
#include "engine/combat.h"

#include <optional>

#include "engine/worked_steps.h"
#include "engine/sounds.h"
#include "engine/verdicts.h"
#include "text/translation.h"

namespace duo {

namespace combat {

Player player(BoardScreen& board, Side side) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    if (side == Side::q)
        return {"Q", g.q_buzzed, g.q_score, b.q_player_label, b.q_player_score_label, b.q_combat_instructions_label,
                // TRANSLATORS: {1} is player Q's points; shown in the status line below the board of
                // the two-player game, in a label 104 px wide, bold 13 px letters.
                b.q_player_border_shape, b.time_bonus, N_("Q's Score  {1}")};
    return {"P", g.p_buzzed, g.p_score, b.p_player_label, b.p_player_score_label, b.p_combat_instructions_label,
            // TRANSLATORS: {1} is player P's points; shown in the status line below the board of the
            // two-player game, in a label 114 px wide, bold 13 px letters.
            b.p_player_border_shape, b.total_game_score_label, N_("P's Score  {1}")};
}

void set_labels_back(Player& player, Rgb back) {
    player.label.back = back;
    player.score_label.back = back;
}

void set_answers_open(BoardElements& b, bool open) {
    for (int j = 24; j <= 28; ++j) b.puzzle_square[j].pointer = open ? Pointer::hand : Pointer::no_drop;
    for (CheckBox& box : b.function_choice_command) box.enabled = open;
}

bool stop_waiting_for(BoardElements& b, Player& player) {
    if (!player.prompt.visible) return false;
    player.prompt.visible = false;
    player.border.visible = false;
    set_answers_open(b, false);
    return true;
}

void offer_next_problem(BoardScreen& board) {
    BoardElements& b = board.screen;
    b.instruction_label.transparent = true;
    b.instruction_label.caption = _("Please click on next problem button.");
    board.show_start_button(_("Next Problem"));
    b.X_label.visible = false;
    b.Y_label.visible = false;
}

void reveal_right_answer(BoardScreen& board, int clicked, bool explain) {
    BoardElements& b = board.screen;
    if (board.settings.way_to_play != choose_formula) {
        board.reveal_answer(clicked);
        return;
    }
    Label& first = b.function_choice_label[0];
    first.caption = board.state.correct_formula_text;
    first.fore = red;
    first.struck = false;
    b.function_choice_command[0].visible = false;
    for (int k = 1; k <= 4; ++k) {
        b.function_choice_label[k].visible = false;
        b.function_choice_command[k].visible = false;
    }
    b.X_label.visible = false;
    b.Y_label.visible = false;
    b.z_label.visible = false;
    if (explain) b.combat_answer_explanation.visible = true;
}

namespace {

void write_points(Player& player, int change) {
    player.points = saturating_add(static_cast<std::int16_t>(player.points), change);
    // TRANSLATORS: {1} is a player's points in the two-player game, under the player's name; one line
    // in a label 102 px wide, bold 16 px letters.
    player.score_label.caption = fill(_("Score {1}"), {plain(player.points)});
    player.status.caption = fill(_(player.status_text), {plain(player.points)});
}

void hide_player_labels(BoardElements& b) {
    for (Label* l : {&b.q_player_label, &b.q_player_score_label, &b.p_player_label, &b.p_player_score_label})
        l->visible = false;
}

std::string steal_instruction(const Player& thief) {
    // TRANSLATORS: {1} is the letter of the player who may steal, Q or P, which is also the key to
    // press; one line in a label 480 px wide above the board, 13 px letters.
    return fill(_("Player {1} may steal: press the \"{1}\" key."), {thief.name});
}

std::string time_left(const GameState& g) {
    // TRANSLATORS: {1} is the number of seconds left; shown in the status line below the board of
    // the two-player game, in a label 128 px wide, bold 13 px letters.
    return fill(_("Time Left {1}"), {plain(g.answer_time_limit - g.answer_elapsed)});
}

void buzz_in(BoardScreen& board, Side side) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    Player me = player(board, side);
    Player them = player(board, other(side));
    if (me.buzzed || me.label.back == locked_out_grey || !me.label.visible) return;
    // The buzzers close before any other key is seen.
    b.skip_problem_command.visible = false;
    g.second_chance_open = false;
    set_buzzers(b, false);
    ++g.combat_tries;
    say_verdict(board, verdict::buzz_in(me.name, g.combat_tries > 1));
    me.buzzed = true;
    g.answer_start_time = board.platform.monotonic_seconds();
    g.answer_elapsed = 0;
    them.buzzed = false;
    b.average_score_label.caption = time_left(g);
    b.average_score_label.visible = true;
    // A wrong-answer banner still up from the other player's answer goes, so
    // that its countdown cannot reveal the answer while this player answers.
    if (b.incorrect_image.visible) {
        b.incorrect_image.visible = false;
        g.feedback_ticks = 0;
    }
    me.border.visible = true;
    set_labels_back(them, locked_out_grey);
    // TRANSLATORS: {1} is the letter of the player who buzzed in, Q or P; one line in a label 480 px
    // wide above the board, 13 px letters.
    b.instruction_label.caption = fill(_("Player {1} please click on the correct answer."), {me.name});
    b.instruction_label.visible = true;
    b.q_combat_instructions_label.visible = false;
    b.p_combat_instructions_label.visible = false;
    set_answers_open(b, true);
}

// The answering player loses a point, after a wrong answer (`clicked`: the
// square, or -1 for a formula choice) or a time-out.
void lose_point(BoardScreen& board, Side side, int clicked, bool timed_out) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    Player x = player(board, side);
    Player y = player(board, other(side));
    x.buzzed = false;
    x.border.visible = false;
    write_points(x, -1);
    say_verdict(board, verdict::lost_point(x.name, timed_out, y.name, verdict::answer(board), g.combat_tries == 1));
    set_answers_open(b, false);
    set_labels_back(x, locked_out_grey);
    b.skip_problem_command.visible = false;
    if (g.combat_tries == 1) {
        // The other player may steal the problem.
        b.skip_problem_command.visible = true;
        y.prompt.visible = true;
        g.second_chance_open = true;
        g.steal_start_time = board.platform.monotonic_seconds();
        g.steal_elapsed = 0;
        set_labels_back(y, black);
        set_buzzers(b, true);
        // The line names the player who may answer now, not the one who missed.
        // After a time-out the "Sorry" line stays: it names the player it is about.
        if (!timed_out) b.instruction_label.caption = steal_instruction(y);
        return;
    }
    // Both have failed: the problem is closed.
    hide_player_labels(b);
    if (board.settings.way_to_play == choose_formula) {
        sound_beep(board.settings, board.platform);
        // After a wrong choice the right formula follows the banner.
        if (timed_out) reveal_right_answer(board, -1, true);
    } else {
        reveal_right_answer(board, timed_out ? -1 : clicked, false);  // beeps as it frames the square
    }
    offer_next_problem(board);
    b.skip_problem_command.visible = false;
    b.q_combat_instructions_label.visible = false;
    b.p_combat_instructions_label.visible = false;
    if (timed_out) show_worked_steps(board.settings, g, b);
}

void answer_clock(BoardScreen& board, Side side) {
    GameState& g = board.state;
    Player me = player(board, side);
    if (!me.buzzed) return;
    g.answer_elapsed = round_half_even(board.platform.monotonic_seconds() - g.answer_start_time);
    if (g.answer_elapsed > g.answer_time_limit) {
        board.screen.instruction_label.caption =
            // TRANSLATORS: {1} is the letter of the player who buzzed in, Q or P; one line in a label
            // 480 px wide above the board, 13 px letters.
            fill(_("Sorry, Player {1}, you took too long to answer."), {me.name});
        lose_point(board, side, -1, true);
    }
    // On the time-out tick too: the negative number stands until the next tick.
    board.screen.average_score_label.caption = time_left(g);
}

std::optional<Side> answering(const GameState& g) {
    if (g.q_buzzed) return Side::q;
    if (g.p_buzzed) return Side::p;
    return std::nullopt;
}

}  // namespace

}  // namespace combat

using namespace combat;

void BoardScreen::key_press(char key) {
    if (!settings.combat_game || !screen.q_player_label.visible || !buzzers_open(screen)) return;
    if (key == 'q' || key == 'Q') buzz_in(*this, Side::q);
    if (key == 'p' || key == 'P') buzz_in(*this, Side::p);
}

void BoardScreen::combat_label_click() {
    // The players answer with their keys; a click only beeps.
    sound_beep(settings, platform);
}

void BoardScreen::combat_answer_right() {
    const std::optional<Side> side = answering(state);
    if (!side) return;
    Player me = player(*this, *side);
    write_points(me, +1);
    say_verdict(*this, verdict::combat_right(me.name, state.combat_tries > 1, state.q_score, state.p_score));
    me.buzzed = false;
}

void BoardScreen::combat_answer_wrong(int clicked) {
    if (const std::optional<Side> side = answering(state)) lose_point(*this, *side, clicked, false);
}

void BoardScreen::combat_answer_clocks() {
    if (settings.combat_game && !answering(state)) screen.average_score_label.visible = false;
    answer_clock(*this, Side::q);
    answer_clock(*this, Side::p);
}

bool BoardScreen::combat_steal_clock() {
    BoardElements& b = screen;
    GameState& g = state;
    if (!g.second_chance_open) return false;
    g.steal_elapsed = round_half_even(platform.monotonic_seconds() - g.steal_start_time);
    // TRANSLATORS: {1} is the number of seconds left to steal; shown in the status line below the
    // board, in a label 128 px wide, bold 13 px letters.
    b.average_score_label.caption = fill(_("Steal Time {1}"), {plain(g.steal_time_limit - g.steal_elapsed)});
    b.average_score_label.visible = true;
    if (g.steal_elapsed <= g.steal_time_limit) return true;
    // The steal time is up: nobody's points change.
    g.second_chance_open = false;
    b.skip_problem_command.visible = false;
    for (Side side : {Side::q, Side::p}) {
        Player pl = player(*this, side);
        stop_waiting_for(b, pl);
    }
    hide_player_labels(b);
    offer_next_problem(*this);
    reveal_right_answer(*this, -1, true);
    show_worked_steps(settings, g, b);
    say_verdict(*this, verdict::steal_time_up(verdict::answer(*this)));
    return true;
}

bool BoardScreen::combat_clocks_idle() const {
    // Until the label of a clock that has stopped is hidden, the clock still
    // has a tick to do.
    return !state.second_chance_open && !state.q_buzzed && !state.p_buzzed &&
           !(settings.combat_game && screen.average_score_label.visible);
}

}  // namespace duo
