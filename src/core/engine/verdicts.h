// What the board shows in pictures and colours, said in words for a screen
// reader: the verdict on an answer, a time-out, Combat's buzz-in, steal and
// winner, and the end of the game. The board keeps the latest words in its
// verdict label until the next problem starts.
#pragma once

#include <string>

#include "engine/board_screen.h"
#include "text/translation.h"

namespace duo {

// How the square that a problem asks for is read (look it up with _()).
// TRANSLATORS: read out by a screen reader for the square with the "?" that the problem asks for.
inline constexpr const char* unknown_word = N_("unknown");

namespace verdict {

// The running problem's answer as the board shows it: the number, or in
// Choose Formula the formula.
std::string answer(const BoardScreen& board);

std::string right(int points);                   // "Correct! 123 points."
std::string wrong(const std::string& answer);    // "Incorrect. The answer is -7."
std::string game_over(int total_score);          // "Game over. Total score 1234."

// Combat. `player` and `other` are "Q" or "P"; a steal is an answer after
// the other player has lost the problem.
std::string buzz_in(const char* player, bool steal);
std::string combat_right(const char* player, bool steal, int q_points, int p_points);
// A wrong answer or a time-out: the other player may steal, or when the
// problem is closed, the answer is said.
std::string lost_point(const char* player, bool timed_out, const char* other, const std::string& answer,
                       bool steal_open);
std::string steal_time_up(const std::string& answer);
std::string skipped(const std::string& answer);
std::string winner(const char* player, int winner_points, int loser_points);

}  // namespace verdict

// Puts `words` in the board's verdict label and shows it; `after` keeps the
// words there and adds these behind them.
void say_verdict(BoardScreen& board, const std::string& words, bool after = false);
// Empties and hides the verdict label: a new problem has started.
void clear_verdict(BoardScreen& board);

}  // namespace duo
