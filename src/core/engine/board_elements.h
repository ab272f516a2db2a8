// The elements of the game board, `functions_of_two_variables`. A freshly
// constructed BoardElements is the board as designed; the load step of BoardScreen
// then lays it out for the current game.
#pragma once

#include <array>

#include "ui/elements.h"
#include "ui/screen.h"

namespace duo {

struct BoardElements {
    BoardElements();

    Window window;
    MenuBar menu;

    // Panels and pictures at the back.
    Picture status_bar_image;
    Picture start_background_panel;
    std::array<Shape, 8> xy_back_shape;
    std::array<Picture, 29> puzzle_square_background;
    Picture Q_background_image;
    Label X_label, Y_label, z_label;

    // The number squares: x row 0..7, y row 8..15, z row 16..23, answers 24..28.
    std::array<Label, 29> puzzle_square;
    Label Q_label, equal_sign_label;
    Label formula_label;
    Label instruction_label;
    std::array<CheckBox, 5> function_choice_command;
    std::array<Label, 5> function_choice_label;
    std::array<Label, 6> correct_step_label;

    // Start button.
    Shape start_dark;
    Picture start_image;
    Label start_label;

    // Status bar.
    Label game_level_label, Problem_number_label, average_score_label, time_bonus, score_label,
        total_game_score_label;

    // Combat.
    Shape q_player_border_shape, p_player_border_shape;
    Label q_player_label, p_player_label, q_player_score_label, p_player_score_label;
    Label q_combat_instructions_label, p_combat_instructions_label;
    Button skip_problem_command;
    Label combat_answer_explanation;

    // Answer feedback.
    Shape puzzle_square_yellow, puzzle_square_yellow_combat;
    std::array<Picture, 5> big_red_x;  // Big_red_X 1..5 over answer squares 24..28
    Picture correct_image, incorrect_image;

    // Introductory texts.
    std::array<TextBox, 3> initial_instructions_textbox;

    // Game-over board: the chalk board and the panel on it.
    Picture chalk_board;
    Label solutions_label;
    Shape advanced_game_over;
    Label advanced_well_done_label, advanced_game_over_label;
    Picture happy_face;

    Picture hand_icon_image;

    Timer Timer1, Timer2;

    // What the last answer, time-out or end of game came to, in words for a
    // screen reader (see verdicts.h); empty from the start of each problem.
    Label verdict_label;
    // The board as a screen reader reads it: the question, the x/y/z table,
    // the answer choices, the verdict, the start button, the worked solution
    // and the score line.
    ReadingOrder reading;

    Picture& Big_red_X(int i) { return big_red_x.at(i - 1); }  // i = 1..5
    const Picture& Big_red_X(int i) const { return big_red_x.at(i - 1); }

    template <class F>
    void each(F&& f) {
        f(status_bar_image);
        f(start_background_panel);
        for (auto& e : xy_back_shape) f(e);
        for (auto& e : puzzle_square_background) f(e);
        f(Q_background_image);
        f(X_label); f(Y_label); f(z_label);
        for (auto& e : puzzle_square) f(e);
        f(Q_label); f(equal_sign_label);
        f(formula_label);
        f(instruction_label);
        for (auto& e : function_choice_command) f(e);
        for (auto& e : function_choice_label) f(e);
        f(start_dark); f(start_image); f(start_label);
        f(game_level_label); f(Problem_number_label); f(average_score_label);
        f(time_bonus); f(score_label); f(total_game_score_label);
        f(q_player_border_shape); f(p_player_border_shape);
        f(q_player_label); f(p_player_label); f(q_player_score_label); f(p_player_score_label);
        f(q_combat_instructions_label); f(p_combat_instructions_label);
        f(skip_problem_command);
        f(combat_answer_explanation);
        // The worked solution reads over a player's labels that stay after a skip.
        for (auto& e : correct_step_label) f(e);
        f(puzzle_square_yellow); f(puzzle_square_yellow_combat);
        for (auto& e : big_red_x) f(e);
        f(correct_image); f(incorrect_image);
        for (auto& e : initial_instructions_textbox) f(e);
        f(chalk_board);
        f(solutions_label);
        f(advanced_game_over);
        f(advanced_well_done_label); f(advanced_game_over_label); f(happy_face);
        f(hand_icon_image);
        f(verdict_label);
    }
};

}  // namespace duo
