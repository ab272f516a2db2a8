// The game board: its load step and the entry points of its events.
#pragma once

#include "engine/board_elements.h"
#include "engine/game_screen_of.h"
#include "engine/game_state.h"

namespace duo {

class BoardScreen final : public GameScreenOf<BoardElements> {
public:
    BoardScreen(Settings& settings, Platform& platform, Requests& requests);  // runs the load step

    GameState state;

    // Events.
    void start_image_click();
    void start_image_mouse_down();
    void start_image_mouse_move(int x, int y);
    void start_image_mouse_up();
    void puzzle_square_click(int index);
    void puzzle_square_mouse_down(int index);
    void puzzle_square_mouse_move(int index, int x, int y);
    void puzzle_square_mouse_up(int index);
    void function_choice_click(int index);
    void key_press(char key);
    void combat_label_click();  // a player's label, score label or prompt
    void skip_problem_click();
    void menu_click(std::string_view name, int index);
    // Playing from the keyboard: each key does what the click it stands for does.
    void key_down(Key key);
    void timer1_tick();
    void timer2_tick();
    void close();

    // Screen
    void for_each_element(ElementVisitor& v) override;
    const MenuBar* menu_bar() const override { return &screen.menu; }
    // The start button, the answer squares left to right, the formula boxes top to bottom.
    std::vector<std::string> tab_order() const override;
    void tick(int interval_ms) override;
    bool timers_wanted(int interval_ms) const override;
    int quiet_ticks(int interval_ms) const override;
    void handle(const Event& event) override;
    const ReadingOrder* reading_order() const override { return &screen.reading; }

    bool start_button_visible() const;
    void show_start_button(const std::string& caption);
    // Frames the answer square that shows the right answer and hides the
    // other answer squares but `clicked`; offers the next problem.
    void reveal_answer(int clicked);
    // The points the running problem is worth as it stands.
    int problem_points() const;

private:
    void load();
    void start_button_blink();
    // Answers.
    void hide_answer_square(int j);
    void mark_wrong_answer();
    void correct_feedback_step();
    void wrong_feedback_step();
    void combat_answer_right();
    void combat_answer_wrong(int clicked);  // clicked: the square, or -1 for a formula choice
    // The problem clock.
    void end_problem(double t);
    void game_over();
    void update_hints(double t);
    void update_time_bonus(double t);
    void game_over_countdown();
    bool game_over_countdown_running() const;
    bool combat_steal_clock();
    bool combat_clocks_idle() const;
    void combat_answer_clocks();
};

// The introductory texts of the board.
extern const char* const function_one_intro_text;
extern const char* const figure_formula_intro_text;
extern const char* const welcome_text;

}  // namespace duo
