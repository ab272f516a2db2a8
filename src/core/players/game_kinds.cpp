/*
 * Decides which records count as games and gives each counted kind of game a dense number that
 * kind_of turns back into its fields. kind_number packs a game index from 0 to 41, the Time Trial
 * option and the way to play into one number. is_restorable adds the hint delay test to
 * counts_as_game.
 */
#include "players/game_kinds.h"

#include "engine/settings.h"

namespace duo {

namespace {

// A delay passes when it is no_hint or a multiple of 5 from 5 to 60: 25 passes, 12 and 65 do not.
bool is_menu_hint_delay(int hint_delay) {
    return hint_delay == no_hint || (hint_delay >= 5 && hint_delay <= 60 && hint_delay % 5 == 0);
}

}  // namespace

bool counts_as_game(int game_number, int way_to_play) {
    const bool practice = game_number >= 101 && game_number <= 121;
    const bool level = game_number >= 202 && game_number <= 222;
    // Choose Formula needs several formulas to choose from: the levels
    // after the first offer it, a practice function never does.
    const bool offered_way = way_to_play == calculate_value || way_to_play == figure_formula ||
                             (way_to_play == choose_formula && game_number > 202);
    return (practice || level) && offered_way;
}

bool is_restorable(const PlayerRecord& r) {
    return counts_as_game(r.game_number, r.way_to_play) && is_menu_hint_delay(r.hint_delay);
}

int kind_number(int game_number, bool time_trial_game, int way_to_play) {
    if (!counts_as_game(game_number, way_to_play)) return -1;
    // Practice functions 101..121 become 0..20 and levels 202..222 become 21..41, so game 205
    // becomes 24.
    const int game = game_number <= 121 ? game_number - 101 : 21 + game_number - 202;
    // Game 205 in Time Trial with way_to_play 1 gives (24 * 2 + 1) * 3 + 1 = 148.
    return (game * 2 + (time_trial_game ? 1 : 0)) * 3 + way_to_play;
}

int kind_number(const RecordFields& r) { return kind_number(r.game_number, r.time_trial_game, r.way_to_play); }

int kind_number(const PlayerRecord& r) { return kind_number(r.game_number, r.time_trial_game, r.way_to_play); }

int kind_number(const KindOfGame& k) { return kind_number(k.game_number, k.time_trial_game, k.way_to_play); }

KindOfGame kind_of(int n) {
    KindOfGame k;
    k.way_to_play = static_cast<std::int16_t>(n % 3);
    k.time_trial_game = (n / 3) % 2 == 1;
    const int game = n / 6;
    // Undoes kind_number: 148 gives way 1, (148 / 3) % 2 = 1 for Time Trial, and game 24, which is
    // 202 + 3 = 205.
    k.game_number = static_cast<std::int16_t>(game < 21 ? 101 + game : 202 + game - 21);
    return k;
}

}  // namespace duo
