#include "engine/settings.h"

#include <limits>

#include "engine/catalogue.h"
#include "text/translation.h"

namespace duo {

int time_trial_limit(int game_number, int way_to_play) {
    if (game_number > 199) return way_to_play == figure_formula ? 300 : 120;
    return 60;
}

std::string game_title(int game_number) {
    if (is_practice_game(game_number))
        // TRANSLATORS: the first part of the window's title in a practice game; the function's
        // formula follows after a gap.
        return _("Practice Game") + std::string(15, ' ') +
               catalogue::family_formula_text(game_number - 100);
    // TRANSLATORS: the first part of the window's title in the algebra game; the level's
    // functions follow after a gap.
    std::string title = _("Algebra Game") + std::string(26, ' ');
    // TRANSLATORS: the level's functions in the window's title of the algebra game.
    if (game_number == 202) return title + _("Either of two functions");
    // TRANSLATORS: the last level's name in the window's title of the algebra game.
    if (game_number == 222) return title + _("Numerion Level");
    const int functions = game_number - 200;
    // TRANSLATORS: the level's functions in the window's title of the algebra game; {1} is their
    // number with a blank before it (" 5"). English says "functions" for one function too.
    return title + fill(n_("Any 1 of {1} functions", "Any 1 of {1} functions",
                           static_cast<unsigned long>(functions > 0 ? functions : 0)),
                        {space_signed(functions)});
}

std::string window_caption(int game_number) {
    const int gap = is_practice_game(game_number) ? 14 : 23;
    // TRANSLATORS: the game's name at the start of the window's title.
    return _("Algebra - Duomara") + std::string(gap, ' ') + game_title(game_number);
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
