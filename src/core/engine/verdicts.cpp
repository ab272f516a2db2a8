#include "engine/verdicts.h"

namespace duo {

namespace verdict {

std::string answer(const Board& board) {
    if (board.settings.way_to_play == choose_formula) return board.state.correct_formula_text;
    return plain(board.state.correct_answer);
}

std::string right(int points) { return "Correct! " + plain(points) + " points."; }

std::string wrong(const std::string& answer) { return "Incorrect. The answer is " + answer + "."; }

std::string game_over(int total_score) { return "Game over. Total score " + plain(total_score) + "."; }

std::string buzz_in(const char* player, bool steal) {
    return std::string("Player ") + player + (steal ? " buzzed in to steal." : " buzzed in.");
}

std::string combat_right(const char* player, bool steal, int q_points, int p_points) {
    return std::string("Correct! Player ") + player + (steal ? " steals a point." : " wins a point.") + " Q " +
           plain(q_points) + ", P " + plain(p_points) + ".";
}

std::string lost_point(const char* player, bool timed_out, const char* other, const std::string& answer,
                       bool steal_open) {
    std::string words = timed_out ? "Time is up." : "Incorrect.";
    words += std::string(" Player ") + player + " loses a point.";
    if (steal_open) return words + " Player " + other + " may steal.";
    return words + " The answer is " + answer + ".";
}

std::string steal_time_up(const std::string& answer) {
    return "The steal time is up. The answer is " + answer + ".";
}

std::string skipped(const std::string& answer) { return "Problem skipped. The answer is " + answer + "."; }

std::string winner(const char* player, int winner_points, int loser_points) {
    return std::string("Game over. Player ") + player + " wins, " + plain(winner_points) + " to " +
           plain(loser_points) + ".";
}

}  // namespace verdict

void say_verdict(Board& board, const std::string& words, bool after) {
    std::string& caption = board.screen.verdict_label.caption;
    caption = after && !caption.empty() ? caption + " " + words : words;
    board.screen.verdict_label.visible = true;
}

void clear_verdict(Board& board) {
    board.screen.verdict_label.caption.clear();
    board.screen.verdict_label.visible = false;
}

}  // namespace duo
