// What the two-player game's buzz-in, clocks and skip button share: the two
// players' elements and flags, the buzzers, locking the answers and
// revealing the right answer when a problem is closed.
#pragma once

#include <string>

#include "engine/board_screen.h"

namespace duo::combat {

enum class Side { q, p };

inline Side other(Side s) { return s == Side::q ? Side::p : Side::q; }

// A player's flags, points and elements, by reference into the board.
struct Player {
    const char* name;  // "Q" or "P"
    bool& buzzed;
    int& points;
    Label& label;
    Label& score_label;
    Label& prompt;
    Shape& border;
    Label& status;  // the status bar's caption of the player's points
    const char* status_text;  // the status caption, {1} the points; looked up in the catalogue
};

Player player(BoardScreen& board, Side side);

// A player's labels are black while the player may buzz in, grey once the
// player is locked out of the problem.
inline constexpr Rgb locked_out_grey{224, 224, 224};
void set_labels_back(Player& player, Rgb back);

// The buzzers are the board's key preview: while they are open the board
// sees every key before its controls.
inline bool buzzers_open(const BoardElements& b) { return b.window.key_preview; }
inline void set_buzzers(BoardElements& b, bool open) { b.window.key_preview = open; }

// Answer squares active and formula check boxes enabled, or neither.
void set_answers_open(BoardElements& b, bool open);

// Hides the player's prompt and border and locks the answers, when the
// prompt is showing; returns whether it was.
bool stop_waiting_for(BoardElements& b, Player& player);

// The instruction line and the start button offer the next problem.
void offer_next_problem(BoardScreen& board);

// Reveals the right answer of a closed problem: the right square framed
// and the others hidden but `clicked` (-1: none), or in Choose Formula the
// right formula alone in red; `explain` adds the line under it that points
// at the revealed formula.
void reveal_right_answer(BoardScreen& board, int clicked, bool explain);

}  // namespace duo::combat
