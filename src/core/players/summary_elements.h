// The elements of the score summary, `show_scores_form`. A freshly
// constructed SummaryElements is the screen as designed (the Ten Problem
// ladder); the load step of SummaryScreen fills it for the game just played.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "ui/elements.h"
#include "ui/screen.h"

namespace duo {

struct SummaryElements {
    SummaryElements();

    Window window;
    MenuBar menu;

    // Left column: the header and three boxes. Each caption has a black
    // twin one pixel right of and below it, declared first so it lies behind.
    Picture first_panel_container;
    Label score_summary_black, score_summary_header;
    Picture this_game_container;
    Label this_black_label, this_label, game_label_black, game_label, player_score_black, player_score;
    Picture your_highest_score_container;
    Label your_highest_black, your_highest_label, score_black, score_label, player_highest_score_black,
        player_highest_score;
    Picture your_last_10_game_container;
    Label your_last_10_game_black, your_last_10_game_label, average_black, average_label,
        player_average_score_black, player_average_score;

    // The ladders: steps 0..7 on the middle panel (this game), 8..15 on the
    // last panel (the recent average).
    Picture middle_panel;
    std::array<Label, 2> rank_background_label, rank_label;
    Label rank_permanance_black, rank_permanance, level_label_black, level_label, level_number_black,
        level_number_label;
    std::array<Label, 16> rank_name_background, rank_name_label;
    Picture last_panel;
    Label rank_for_10_black, rank_for_10_label;

    Button PLAY_AGAIN_COMMAND, advance_level_command;
    Label Label1;
    Picture status_bar_image;
    Label high_scores_label;
    Button my_progress_button;  // opens My Progress

    // The promotion screen, in front of everything when it shows.
    Picture Promotion_screen_container;
    Label congratulations_label, promotion_label, old_rank_label, new_rank_label, good_work_label;
    std::array<Picture, 2> promotion_picture;

    Picture hand_icon_image;

    Timer Timer1;           // the ladder animation
    Timer promotion_timer;  // watches the promotion screen's time

    // Step `step` of the ladders and its shadow.
    void show_step(int step, bool visible) {
        rank_name_label[step].visible = visible;
        rank_name_background[step].visible = visible;
    }

    template <class F>
    void each(F&& f) {
        f(first_panel_container);
        f(score_summary_black); f(score_summary_header);
        f(this_game_container);
        f(this_black_label); f(this_label); f(game_label_black); f(game_label);
        f(player_score_black); f(player_score);
        f(your_highest_score_container);
        f(your_highest_black); f(your_highest_label); f(score_black); f(score_label);
        f(player_highest_score_black); f(player_highest_score);
        f(your_last_10_game_container);
        f(your_last_10_game_black); f(your_last_10_game_label); f(average_black); f(average_label);
        f(player_average_score_black); f(player_average_score);
        f(middle_panel);
        f(rank_background_label[0]); f(rank_label[0]);
        f(rank_permanance_black); f(rank_permanance);
        f(level_label_black); f(level_label); f(level_number_black); f(level_number_label);
        for (int i = 0; i < 8; ++i) { f(rank_name_background[i]); f(rank_name_label[i]); }
        f(last_panel);
        f(rank_background_label[1]); f(rank_label[1]);
        f(rank_for_10_black); f(rank_for_10_label);
        for (int i = 8; i < 16; ++i) { f(rank_name_background[i]); f(rank_name_label[i]); }
        f(PLAY_AGAIN_COMMAND); f(advance_level_command);
        f(Label1);
        f(status_bar_image);
        f(high_scores_label);
        f(my_progress_button);
        f(Promotion_screen_container);
        f(congratulations_label); f(promotion_label); f(old_rank_label); f(new_rank_label); f(good_work_label);
        for (auto& p : promotion_picture) f(p);
        f(hand_icon_image);
    }
};

// A box's two lines from one message, split at its line break: the phrase
// is translated whole, and each line is drawn as a label with its shadow.
std::pair<std::string, std::string> box_lines(std::string_view text);

}  // namespace duo
