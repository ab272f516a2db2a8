// What the progress chart, the class overview and the report write about a
// record: its kind of game as the menus name it, its date as YYYY-MM-DD, and
// a player name as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/data_file.h"
#include "players/sign_in_screen.h"

namespace duo {

// A kind of game: the game, its option and its way to play.
struct KindOfGame {
    std::int16_t game_number = 101;
    bool time_trial_game = false;
    std::int16_t way_to_play = 0;
    friend bool operator==(const KindOfGame&, const KindOfGame&) = default;
};

// The kinds the menus can reach are numbered 0..kinds_of_game - 1 in menu
// order: the practice functions, then the Algebra Game levels; within a
// game Ten Problem before Time Trial, and the ways to play in menu order.
inline constexpr int kinds_of_game = 42 * 2 * 3;
// The number of a record's kind; -1 for a record that sign-in would not
// restore, which these views skip as damaged too.
int kind_number(const PlayerRecord& record);
// The same from the record's numbers, for readers of the whole file.
inline int kind_number(int game_number, bool time_trial_game, int way_to_play, int hint_delay) {
    if (!is_restorable(game_number, way_to_play, hint_delay)) return -1;
    const int game = game_number <= 121 ? game_number - 101 : 21 + game_number - 202;
    return (game * 2 + (time_trial_game ? 1 : 0)) * 3 + way_to_play;
}
int kind_number(const KindOfGame& kind);
KindOfGame kind_of(int kind_number);

// "Level 5 - any of six functions; Figure Formula and Calculate; Ten Problem Game".
std::string kind_caption(const KindOfGame& kind);

// Days since 1970-01-01 of a real mm-dd-yyyy date; nothing for any other text.
std::optional<int> day_number(std::string_view mm_dd_yyyy);

// "05-13-2026" -> "2026-05-13"; a text that is no real mm-dd-yyyy date
// stays as it is (as text).
std::string iso_date(std::string_view mm_dd_yyyy);

// Bytes from the data file as text: valid UTF-8 stays as it is, anything
// else is read byte by byte as Latin-1.
std::string as_text(std::string_view bytes);

}  // namespace duo
