#include "players/summary_elements.h"

#include "engine/menu_bar.h"
#include "players/course.h"
#include "players/ranks.h"
#include "text/translation.h"

namespace duo {

namespace {


Label label(const char* name, std::string caption, Rgb fore, double size, const char* parent, int left, int top,
            int width, int height, Align align = Align::left) {
    Label l;
    l.name = name;
    l.parent = parent;
    l.caption = std::move(caption);
    l.fore = fore;
    l.transparent = true;
    l.font.size = size;
    l.font.bold = true;
    l.align = align;
    l.move(left, top);
    l.width = width;
    l.height = height;
    return l;
}

// The black twin of a caption, one pixel right of and below it. It repeats
// its caption: a screen reader reads the caption once.
Label shadow_of(const Label& l, const char* name) {
    Label s = l;
    s.name = name;
    s.fore = black;
    s.role = Role::decoration;
    s.shadow = true;
    s.move(l.left + 1, l.top + 1);
    return s;
}

Picture panel(const char* name, const char* image, const char* parent, int left, int top, int width, int height) {
    Picture p;
    p.name = name;
    p.parent = parent;
    p.image = image;
    p.move(left, top);
    p.width = width;
    p.height = height;
    return p;
}

Button button(const char* name, const char* caption, int left, int top, int width) {
    Button b;
    b.name = name;
    b.caption = caption;
    b.move(left, top);
    b.width = width;
    b.height = 28;
    b.font.bold = true;
    return b;
}

// A yellow box of the left column: two lines of captions and a number.
constexpr int box_left = 12, box_width = 226, box_height = 78;
constexpr int first_line = 10, second_line = 42, number_left = 119;

}  // namespace

std::pair<std::string, std::string> box_lines(std::string_view text) {
    const std::size_t cut = text.find('\n');
    if (cut == std::string_view::npos) return {std::string(text), std::string()};
    return {std::string(text.substr(0, cut)), std::string(text.substr(cut + 1))};
}

SummaryElements::SummaryElements() {
    window.name = "show_scores_form";
    window.width = 632;
    window.height = 403;
    window.back = dark_blue;
    menu = make_menu_bar(MenuStyle::summary);

    // Left column.
    first_panel_container = panel("first_panel_container", "summary_panel", "", 5, 5, 250, 320);
    // TRANSLATORS: the heading of the score summary, one line in a label 250 px wide, bold 27 px letters.
    score_summary_header = label("score_summary_header", _("SCORE SUMMARY"), red, 20.25, "first_panel_container", 0, 8,
                                 250, 34, Align::center);
    score_summary_black = shadow_of(score_summary_header, "score_summary_black");

    struct Box {
        Picture* box;
        const char* name;
        int top;
        Label *line1, *line1_black, *line2, *line2_black, *number, *number_black;
        const char *line1_name, *line1_black_name, *line2_name, *line2_black_name, *caption, *number_name,
            *number_black_name;
    };
    const Box boxes[] = {
        {&this_game_container, "this_game_container", 48, &this_label, &this_black_label, &game_label,
         &game_label_black, &player_score, &player_score_black, "this_label", "this_black_label", "game_label",
         "game_label_black",
         // TRANSLATORS: the two lines of a yellow box on the score summary,
         // split at the line break: the first line about 210 px wide, the
         // second 108 px, with the game's score right of it. Keep one line break.
         // Bold 16 px letters.
         N_("THIS\nGAME"), "player_score", "player_score_black"},
        {&your_highest_score_container, "your_highest_score_container", 136, &your_highest_label,
         &your_highest_black, &score_label, &score_black, &player_highest_score, &player_highest_score_black,
         "your_highest_label", "your_highest_black", "score_label", "score_black",
         // TRANSLATORS: the two lines of a yellow box on the score summary,
         // split at the line break: the first line about 210 px wide, the
         // second 108 px, with the highest score right of it. Keep one line break.
         // Bold 16 px letters.
         N_("YOUR HIGHEST\nSCORE"), "player_highest_score", "player_highest_score_black"},
        {&your_last_10_game_container, "your_last_10_game_container", 224, &your_last_10_game_label,
         &your_last_10_game_black, &average_label, &average_black, &player_average_score,
         &player_average_score_black, "your_last_10_game_label", "your_last_10_game_black", "average_label",
         "average_black",
         // TRANSLATORS: the two lines of a yellow box on the score summary
         // before its games are counted; the score summary shows the same
         // box with the number of games ("YOUR LAST {1} GAME\nAVERAGE").
         // The first line is 210 px wide, the second 108 px, with the average
         // right of it; bold 16 px letters. Keep one line break.
         N_("YOUR LAST  10 GAME\nAVERAGE"), "player_average_score", "player_average_score_black"},
    };
    for (const Box& b : boxes) {
        *b.box = panel(b.name, "score_box", "first_panel_container", box_left, b.top, box_width, box_height);
        b.box->back = yellow;
        b.box->filled = true;
        const auto [one, two] = box_lines(_(b.caption));
        *b.line1 = label(b.line1_name, one, magenta, 12, b.name, 8, first_line, 210, 24);
        *b.line2 = label(b.line2_name, two, magenta, 12, b.name, 8, second_line, 108, 24);
        *b.number = label(b.number_name, "", red, 13.5, b.name, number_left, second_line - 1, 100, 26);
        *b.line1_black = shadow_of(*b.line1, b.line1_black_name);
        *b.line2_black = shadow_of(*b.line2, b.line2_black_name);
        *b.number_black = shadow_of(*b.number, b.number_black_name);
    }

    // The ladders.
    middle_panel = panel("middle_panel", "summary_panel", "", 260, 5, 181, 320);
    last_panel = panel("last_panel", "summary_panel", "", 446, 5, 181, 320);
    for (int i = 0; i < 2; ++i) {
        const char* parent = i == 0 ? "middle_panel" : "last_panel";
        // TRANSLATORS: the heading of a rank ladder, one line in a label 181 px wide, bold 24 px letters.
        rank_label[i] = label("rank_label", _("RANK"), yellow, 18, parent, 0, 8, 181, 30, Align::center);
        rank_label[i].index = i;
        rank_background_label[i] = shadow_of(rank_label[i], "rank_background_label");
    }
    // TRANSLATORS: under the heading of the first rank ladder, one line in a label 181 px wide, bold
    // 14 px letters.
    rank_permanance = label("rank_permanance", _("This Game"), white, 10.5, "middle_panel", 0, 42, 181, 20, Align::center);
    rank_permanance_black = shadow_of(rank_permanance, "rank_permanance_black");
    // TRANSLATORS: the kind of game, also an item of the menu Options; on the score summary one line
    // in a label 181 px wide, bold 13 px letters.
    level_label = label("level_label", _("Ten Problem Game"), cyan, 9.75, "middle_panel", 0, 64, 181, 18, Align::center);
    level_label_black = shadow_of(level_label, "level_label_black");
    // TRANSLATORS: the level line of the score summary before the level's number is written after
    // it; one line in a label 181 px wide, bold 13 px letters.
    level_number_label = label("level_number_label", _(" LEVEL"), cyan, 9.75, "middle_panel", 0, 82, 181, 18,
                               Align::center);
    level_number_black = shadow_of(level_number_label, "level_number_black");
    // TRANSLATORS: under the heading of the second rank ladder, before the games are counted; one
    // line in a label 181 px wide, bold 14 px letters.
    rank_for_10_label = label("rank_for_10_label", _("For Your Last  10 Games"), white, 10.5, "last_panel", 0, 42, 181,
                              20, Align::center);
    rank_for_10_black = shadow_of(rank_for_10_label, "rank_for_10_black");
    const Ladder& steps = ladder(false);
    for (int i = 0; i < 16; ++i) {
        Label& step = rank_name_label[i];
        step = label("rank_name_label", _(steps[i % 8].caption), magenta, 11.25, i < 8 ? "middle_panel" : "last_panel",
                     10, 108 + 26 * (i % 8), 165, 22);
        step.index = i;
        rank_name_background[i] = shadow_of(step, "rank_name_background");
    }

    // TRANSLATORS: a button of the score summary, 250 px wide, bold 13 px letters.
    PLAY_AGAIN_COMMAND = button("PLAY_AGAIN_COMMAND", _("Play the same game again"), 5, 334, 250);
    advance_level_command = button("advance_level_command", _(advance_title), 260, 334, 367);
    // The line under the two big buttons ends where the small My Progress
    // button begins, so that a longer language never runs under it.
    // TRANSLATORS: one line in a label 521 px wide under the score summary's buttons, bold 13 px letters.
    Label1 = label("Label1", _("To play again at a different level, use the menu at the top."), white, 9.75, "", 5, 366,
                   521, 16, Align::center);
    status_bar_image = panel("status_bar_image", "status_strip", "", 0, 382, 632, 21);
    // TRANSLATORS: the status line of the score summary before the scores are written after it; one
    // line in a label 620 px wide, bold 13 px letters.
    high_scores_label = label("high_scores_label", _("Your Highest Scores:"), black, 9.75, "", 6, 384, 620, 17);
    // Beside the line under the two big buttons.
    // TRANSLATORS: a small button 96 px wide, bold 11 px letters, and the title of its window.
    my_progress_button = button("my_progress_button", _("My Progress"), 531, 363, 96);
    my_progress_button.height = 19;
    my_progress_button.font.size = 8.25;

    // The promotion screen.
    Promotion_screen_container = panel("Promotion_screen_container", "", "", 0, 0, 634, 422);
    Promotion_screen_container.back = dark_blue;
    Promotion_screen_container.filled = true;
    Promotion_screen_container.visible = false;
    const char* promo = "Promotion_screen_container";
    congratulations_label = label("congratulations_label", "", yellow, 18, promo, 0, 78, 634, 34, Align::center);
    // TRANSLATORS: on the promotion screen, one line in a label 634 px wide, bold 24 px letters.
    promotion_label = label("promotion_label", _("You've been promoted..."), yellow, 18, promo, 0, 128, 634, 34,
                            Align::center);
    // The two ranks stand between the stars, never under them.
    old_rank_label = label("old_rank_label", "", yellow, 18, promo, 104, 190, 426, 34, Align::center);
    new_rank_label = label("new_rank_label", "", yellow, 18, promo, 104, 234, 426, 34, Align::center);
    // TRANSLATORS: on the promotion screen, one line in a label 634 px wide, bold 24 px letters.
    good_work_label = label("good_work_label", _("Keep up the good work!!!"), yellow, 18, promo, 0, 300, 634, 34,
                            Align::center);
    for (int i = 0; i < 2; ++i) {
        promotion_picture[i] = panel("promotion_picture", "promotion_star", promo, i == 0 ? 24 : 530, 176, 80, 80);
        promotion_picture[i].index = i;
        // The words beside them say the news.
        promotion_picture[i].role = Role::decoration;
    }

    hand_icon_image = panel("hand_icon_image", "hand_pointer", "", 0, 0, 32, 32);
    hand_icon_image.visible = false;

    Timer1.interval = 500;
    Timer1.enabled = true;
    promotion_timer.interval = 100;
}

}  // namespace duo
