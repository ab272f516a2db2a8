#include "engine/settings.h"

#include <limits>

#include "engine/catalogue.h"

namespace duo {

int time_trial_limit(int game_number, int way_to_play) {
    if (game_number > 199) return way_to_play == figure_formula ? 300 : 120;
    return 60;
}

std::string game_title(int game_number) {
    if (is_practice_game(game_number))
        return "Practice Game" + std::string(15, ' ') +
               catalogue::family_formula_text(game_number - 100);
    std::string title = "Algebra Game" + std::string(26, ' ');
    if (game_number == 202) return title + "Either of two functions";
    if (game_number == 222) return title + "Numerion Level";
    return title + "Any 1 of " + space_signed(game_number - 200) + " functions";
}

std::string window_caption(int game_number) {
    const int gap = is_practice_game(game_number) ? 14 : 23;
    return "Algebra - Duomara" + std::string(gap, ' ') + game_title(game_number);
}

std::string plain(long v) { return std::to_string(v); }

std::string space_signed(long v) { return v >= 0 ? " " + std::to_string(v) : std::to_string(v); }

std::int16_t saturating_add(std::int16_t a, int b) {
    long sum = long{a} + b;
    if (sum > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (sum < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(sum);
}

}  // namespace duo
