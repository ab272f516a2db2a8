#include "engine/verdicts.h"

#include <cstdlib>

#include "text/translation.h"

namespace duo {

namespace verdict {

std::string answer(const BoardScreen& board) {
    if (board.settings.way_to_play == choose_formula) return board.state.correct_formula_text;
    return plain(board.state.correct_answer);
}

std::string right(int points) {
    // TRANSLATORS: {1} is the points the problem earned; read out by a screen reader and shown
    // in the verdict line. English says "points" for one point too.
    return fill(n_("Correct! {1} points.", "Correct! {1} points.", static_cast<unsigned long>(std::labs(points))),
                {plain(points)});
}

std::string wrong(const std::string& answer) {
    // TRANSLATORS: {1} is the answer, a number or in Choose Formula a formula; read out by a
    // screen reader and shown in the verdict line.
    return fill(_("Incorrect. The answer is {1}."), {answer});
}

std::string game_over(int total_score) {
    // TRANSLATORS: {1} is the points of the whole game; read out by a screen reader and shown in
    // the verdict line.
    return fill(_("Game over. Total score {1}."), {plain(total_score)});
}

std::string buzz_in(const char* player, bool steal) {
    // TRANSLATORS: {1} is the player's letter, Q or P; read out by a screen reader.
    if (steal) return fill(_("Player {1} buzzed in to steal."), {player});
    // TRANSLATORS: {1} is the player's letter, Q or P; read out by a screen reader.
    return fill(_("Player {1} buzzed in."), {player});
}

std::string combat_right(const char* player, bool steal, int q_points, int p_points) {
    const std::string q = plain(q_points), p = plain(p_points);
    // TRANSLATORS: {1} is the player's letter, Q or P; {2} is player Q's points and {3} player
    // P's. Read out by a screen reader and shown in the verdict line.
    if (steal) return fill(_("Correct! Player {1} steals a point. Q {2}, P {3}."), {player, q, p});
    // TRANSLATORS: {1} is the player's letter, Q or P; {2} is player Q's points and {3} player
    // P's. Read out by a screen reader and shown in the verdict line.
    return fill(_("Correct! Player {1} wins a point. Q {2}, P {3}."), {player, q, p});
}

std::string lost_point(const char* player, bool timed_out, const char* other, const std::string& answer,
                       bool steal_open) {
    if (steal_open) {
        // TRANSLATORS: {1} is the letter of the player who loses the point, Q or P, and {2} the
        // other player's letter. Read out by a screen reader and shown in the verdict line.
        if (timed_out) return fill(_("Time is up. Player {1} loses a point. Player {2} may steal."), {player, other});
        // TRANSLATORS: {1} is the letter of the player who loses the point, Q or P, and {2} the
        // other player's letter. Read out by a screen reader and shown in the verdict line.
        return fill(_("Incorrect. Player {1} loses a point. Player {2} may steal."), {player, other});
    }
    // TRANSLATORS: {1} is the letter of the player who loses the point, Q or P, and {2} the
    // answer, a number or a formula. Read out by a screen reader and shown in the verdict line.
    if (timed_out) return fill(_("Time is up. Player {1} loses a point. The answer is {2}."), {player, answer});
    // TRANSLATORS: {1} is the letter of the player who loses the point, Q or P, and {2} the
    // answer, a number or a formula. Read out by a screen reader and shown in the verdict line.
    return fill(_("Incorrect. Player {1} loses a point. The answer is {2}."), {player, answer});
}

std::string steal_time_up(const std::string& answer) {
    // TRANSLATORS: {1} is the answer, a number or in Choose Formula a formula; read out by a
    // screen reader and shown in the verdict line.
    return fill(_("The steal time is up. The answer is {1}."), {answer});
}

std::string skipped(const std::string& answer) {
    // TRANSLATORS: {1} is the answer, a number or in Choose Formula a formula; read out by a
    // screen reader and shown in the verdict line.
    return fill(_("Problem skipped. The answer is {1}."), {answer});
}

std::string winner(const char* player, int winner_points, int loser_points) {
    // TRANSLATORS: {1} is the winner's letter, Q or P; {2} the winner's points and {3} the other
    // player's. Read out by a screen reader and shown in the verdict line.
    return fill(_("Game over. Player {1} wins, {2} to {3}."), {player, plain(winner_points), plain(loser_points)});
}

}  // namespace verdict

void say_verdict(BoardScreen& board, const std::string& words, bool after) {
    std::string& caption = board.screen.verdict_label.caption;
    caption = after && !caption.empty() ? caption + " " + words : words;
    board.screen.verdict_label.visible = true;
}

void clear_verdict(BoardScreen& board) {
    board.screen.verdict_label.caption.clear();
    board.screen.verdict_label.visible = false;
}

}  // namespace duo
