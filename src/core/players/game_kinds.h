// Which records of the data file are games, and of what kind: one rule for
// every reader. A record counts when it is a game the menus can reach (a
// practice function or an Algebra Game level) played in a way that game
// offers; the summary, the progress chart, the class overview and the
// report all count exactly those. The hint delay plays no part in that: it
// decides only whether sign-in can restore the record's settings.
#pragma once

#include <cstdint>

#include "players/record_format.h"

namespace duo {

// A kind of game: the game, its option and its way to play.
struct KindOfGame {
    std::int16_t game_number = 101;
    bool time_trial_game = false;
    std::int16_t way_to_play = 0;
    friend bool operator==(const KindOfGame&, const KindOfGame&) = default;
};

// Whether a record of these numbers is a game that counts.
bool counts_as_game(int game_number, int way_to_play);

// Whether sign-in can restore the record's settings: a game that counts,
// with a hint delay of the menu's.
bool is_restorable(const PlayerRecord& record);

// The kinds of the games that count are numbered 0..kinds_of_game - 1 in
// menu order: the practice functions, then the Algebra Game levels; within a
// game Ten Problem before Time Trial, and the ways to play in menu order.
inline constexpr int kinds_of_game = 42 * 2 * 3;
// The number of a record's kind; -1 for a record that does not count.
int kind_number(int game_number, bool time_trial_game, int way_to_play);
int kind_number(const RecordFields& record);
int kind_number(const PlayerRecord& record);
int kind_number(const KindOfGame& kind);
KindOfGame kind_of(int kind_number);

}  // namespace duo
