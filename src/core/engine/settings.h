// The settings of the whole run and the game numbers.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace duo {

enum WayToPlay : int { calculate_value = 0, choose_formula = 1, figure_formula = 2 };
enum GameOption : int { ten_problem_game = 1, time_trial_game_option = 2, combat_game_option = 3 };

inline constexpr int no_hint = 1000;  // hint_delay meaning "No Hint"

struct Settings {
    std::int16_t game_number = 101;
    int way_to_play = calculate_value;
    std::int16_t hint_delay = 30;
    bool sound_on = true;
    bool combat_game = false;
    bool time_trial_game = false;
    int game_option = ten_problem_game;
    int time_trial_limit = 0;
    bool first_intro_pending = true;
    bool figure_intro_shown = false;
    std::int16_t game_score = 0;
    std::string player_name;
    std::string player_first_name;
    std::vector<std::string> player_names;
    int player_name_count = 0;
    int help_topic = 0;
    std::string game_title;
    // How the windows are drawn, kept by the front end for each user (never
    // in the data file): the zoom in percent of the designed size, the
    // largest zoom the screen has room for, and the high-contrast look.
    int zoom_percent = 100;
    int zoom_limit = 300;
    bool high_contrast = false;
    // The language the player chose (a catalogue code, "en" for English),
    // kept by the front end for each user; empty: the desktop's. And the
    // languages the game has catalogues for, "en" first.
    std::string language;
    std::vector<std::string> languages{"en"};
    // Beside player_names when the start-up read them: their folded forms
    // (letter case ignored), player_names then in the sign-in list's order.
    std::vector<std::string> player_names_folded;
    bool player_names_read = false;  // the start-up has read the list of players
};

// Game numbers: 101..121 practice of function 1..21; 202..221 Algebra Game
// levels 1..20; 222 level 21.
inline bool is_practice_game(int game_number) { return game_number > 100 && game_number < 200; }
inline bool is_algebra_game(int game_number) { return game_number > 200; }
inline bool is_level_21(int game_number) { return game_number == 222; }
// The function number of a practice game, the level of an Algebra Game.
inline int level_number(int game_number) {
    return is_practice_game(game_number) ? game_number - 100 : game_number - 201;
}

// Length of a Time Trial for the current game and way to play, in seconds.
int time_trial_limit(int game_number, int way_to_play);

// The description of the current game and the window caption built from it.
std::string game_title(int game_number);
std::string window_caption(int game_number);

// Numbers written into texts: plain ("2", "-2") or space-signed (" 2", " 0", "-2").
std::string plain(long v);
std::string space_signed(long v);

// The nearest whole number, a half going to the even neighbour.
inline int round_half_even(double v) { return static_cast<int>(std::nearbyint(v)); }

// 16-bit addition that stops at the limits instead of wrapping.
std::int16_t saturating_add(std::int16_t a, int b);

}  // namespace duo
