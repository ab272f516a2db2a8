// The game-state record of the board: one game, started afresh by every load.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace duo {

// What the start button does after the game is over.
enum class AfterGame { none, play_again, show_scores };

struct GameState {
    bool reloading_form = false;
    int problem_count = 0;
    double problem_start_time = 0;  // monotonic seconds
    bool problem_running = false;
    bool awaiting_answer = false;
    bool bonus_frozen = false;
    int problem_score = 0;
    int time_bonus_points = 0;
    std::int16_t total_score = 0;
    int time_used = 0;
    int hint_stage = 0;
    std::array<std::string, 4> hint_texts;
    int family_code = 0;
    int formula_number = 0;
    int param_a = 0, param_b = 0, param_c = 0;
    int variant_pick = 0;
    bool linear_on_x = false;
    bool cube_on_x = false;
    int correct_answer = 0;
    int question_column = 0;
    std::string problem_formula_text;
    std::string correct_formula_text;
    int combat_tries = 0;
    bool p_buzzed = false, q_buzzed = false;
    bool second_chance_open = false;
    double answer_start_time = 0;  // monotonic seconds
    int answer_elapsed = 0;
    double steal_start_time = 0;  // monotonic seconds
    int steal_elapsed = 0;
    int p_score = 0, q_score = 0;
    int feedback_ticks = 0;
    int answer_time_limit = 0;
    int steal_time_limit = 0;
    int game_over_ticks = 0;
    int blink_ticks = 0;
    double game_over_time = 0;  // monotonic seconds when the game-over board appeared
    AfterGame after_game = AfterGame::none;

    int family() const { return family_code - 100; }
};

}  // namespace duo
