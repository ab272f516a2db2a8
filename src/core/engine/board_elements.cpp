#include "engine/board_elements.h"

#include "engine/menu_bar.h"
#include "text/translation.h"

namespace duo {

namespace {

constexpr Rgb purple{192, 0, 192};

void name(Element& e, const char* n, int index = -1) {
    e.name = n;
    e.index = index;
}

Label text_label(const char* n, std::string caption, Rgb fore, double size, bool bold) {
    Label l;
    name(l, n);
    l.caption = std::move(caption);
    l.fore = fore;
    l.transparent = true;
    l.font.size = size;
    l.font.bold = bold;
    return l;
}

Picture picture(const char* n, const char* image, int width, int height, bool visible = true) {
    Picture p;
    name(p, n);
    p.image = image;
    p.width = width;
    p.height = height;
    p.visible = visible;
    return p;
}

// The left edge of board column k (1..8).
constexpr int column_left(int k) { return 125 + 64 * (k - 1); }
constexpr std::array<int, 5> answer_left = {269, 334, 401, 467, 537};

std::string indexed(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }

ReadingOrder reading_order() {
    ReadingOrder order;
    auto add = [&order](std::initializer_list<const char*> names) {
        for (const char* n : names) order.names.emplace_back(n);
    };
    // The question.
    add({"instruction_label", "q_combat_instructions_label", "p_combat_instructions_label"});
    for (int i = 0; i < 3; ++i) order.names.push_back(indexed("initial_instructions_textbox", i));
    add({"formula_label"});
    // The table: x, y and z over the eight columns.
    ElementTable table;
    table.name = "xyz_table";
    table.description = _("Values of x, y and z");
    table.row_headers = {"X_label", "Y_label", "z_label"};
    for (int row = 0; row < 3; ++row) {
        table.rows.emplace_back();
        for (int column = 0; column < 8; ++column)
            table.rows.back().push_back(indexed("puzzle_square", 8 * row + column));
    }
    order.names.push_back(table.name);
    order.tables.push_back(std::move(table));
    // The answer choices, each cross after the square it marks, and the
    // verdict on them.
    add({"Q_label", "equal_sign_label"});
    for (int j = 24; j <= 28; ++j) {
        order.names.push_back(indexed("puzzle_square", j));
        order.names.push_back(indexed("Big_red_X", j - 23));
    }
    for (int k = 0; k < 5; ++k) {
        order.names.push_back(indexed("function_choice_command", k));
        order.names.push_back(indexed("function_choice_label", k));
    }
    add({"combat_answer_explanation", "verdict_label"});
    // The start button, and Combat's skip button.
    add({"start_image", "skip_problem_command"});
    // The end of the game on the chalk board.
    add({"solutions_label", "advanced_well_done_label", "advanced_game_over_label"});
    // The worked solution, the players and the score line.
    for (int i = 0; i < 6; ++i) order.names.push_back(indexed("correct_step_label", i));
    add({"q_player_label", "q_player_score_label", "p_player_label", "p_player_score_label", "game_level_label",
         "Problem_number_label", "average_score_label", "time_bonus", "score_label", "total_game_score_label"});
    return order;
}

}  // namespace

BoardElements::BoardElements() {
    window.name = "functions_of_two_variables";
    window.width = 632;
    window.height = 404;
    window.back = cyan;
    menu = make_menu_bar(MenuStyle::board);

    status_bar_image = picture("status_bar_image", "status_strip", 632, 21);
    status_bar_image.move(0, 383);
    start_background_panel = picture("start_background_panel", "start_panel", 110, 89);

    for (int i = 0; i < 29; ++i) {
        Label& sq = puzzle_square[i];
        name(sq, "puzzle_square", i);
        sq.width = 35;
        sq.height = 23;
        sq.font.size = 14.25;
        sq.font.bold = true;
        sq.align = Align::center;
        sq.visible = false;
        sq.pointer = Pointer::no_drop;
        if (i < 8) {
            sq.move(column_left(i + 1), 32);
            sq.back = green;
            sq.fore = blue;
            sq.bar = Edge::top;  // the x row, not by its colour alone
        } else if (i < 16) {
            sq.move(column_left(i - 7), 71);
            sq.back = red;
            sq.fore = black;
            sq.bar = Edge::bottom;  // the y row
        } else if (i < 24) {
            sq.move(column_left(i - 15), 115);
            sq.back = yellow;
            sq.fore = red;
        } else {
            sq.move(answer_left[i - 24], 166);
            sq.back = magenta;
            sq.fore = yellow;
            sq.role = Role::button;
        }
    }
    // Only the first frame exists as designed; the load step creates the rest.
    puzzle_square_background[0] = picture("puzzle_square_background", "frame_black", 45, 29, false);
    puzzle_square_background[0].index = 0;

    for (int i = 0; i < 8; ++i) {
        Shape& s = xy_back_shape[i];
        name(s, "xy_back_shape", i);
        s.fill = blue;
        s.width = 53;
        s.height = 123;
        s.visible = false;
    }

    X_label = text_label("X_label", "x =", blue, 14.25, true);
    X_label.move(78, 32);
    Y_label = text_label("Y_label", "y =", black, 14.25, true);
    Y_label.move(78, 71);
    z_label = text_label("z_label", "z =", red, 14.25, true);
    z_label.move(78, 115);
    for (Label* l : {&X_label, &Y_label, &z_label}) {
        l->width = 40;
        l->height = 23;
        l->visible = false;
    }

    Q_label = text_label("Q_label", "?", black, 14.25, true);
    Q_label.transparent = false;
    Q_label.back = yellow;
    Q_label.align = Align::center;
    Q_label.move(175, 166);
    Q_label.width = 35;
    Q_label.height = 23;
    Q_label.visible = false;
    Q_background_image = picture("Q_background_image", "frame_black", 45, 29, false);
    equal_sign_label = text_label("equal_sign_label", "=", black, 14.25, true);
    equal_sign_label.align = Align::center;
    equal_sign_label.move(222, 166);
    equal_sign_label.width = 30;
    equal_sign_label.height = 23;
    equal_sign_label.visible = false;

    formula_label = text_label("formula_label", "", red, 13.5, true);
    formula_label.width = 595;
    formula_label.height = 24;
    formula_label.visible = false;

    // TRANSLATORS: one line in a label 480 px wide above the board, 13 px letters.
    instruction_label = text_label("instruction_label", _("Click on the start button to begin."), black,
                                   9.75, false);
    instruction_label.move(139, 6);
    instruction_label.width = 480;
    instruction_label.height = 18;

    for (int i = 0; i < 5; ++i) {
        CheckBox& box = function_choice_command[i];
        name(box, "function_choice_command", i);
        box.move(216, 159 + 30 * i);
        box.width = 20;
        box.height = 20;
        box.visible = false;
        Label& l = function_choice_label[i];
        l = text_label("function_choice_label", "", red, 13.5, true);
        l.index = i;
        l.move(238, 159 + 30 * i - 1);
        l.width = 390;
        l.height = 23;
        l.visible = false;
    }
    for (int i = 0; i < 6; ++i) {
        Label& l = correct_step_label[i];
        l = text_label("correct_step_label", "", red, 9.75, true);
        l.index = i;
        l.auto_size = true;
        l.height = 17;
        l.visible = false;
    }

    name(start_dark, "start_dark");
    start_dark.fill = purple;
    start_dark.width = 34;
    start_dark.height = 34;
    start_dark.visible = false;
    start_image = picture("start_image", "start_button", 42, 42);
    start_image.move(34, 41);
    start_image.pointer = Pointer::hand;
    start_image.role = Role::button;
    // TRANSLATORS: the caption of the round start button, one line in a label 110 px wide above it,
    // bold italic 35 px letters.
    start_label = text_label("start_label", _("start"), yellow, 26.25, true);
    start_label.role = Role::decoration;  // the button says it
    start_label.font.italic = true;
    start_label.align = Align::center;
    start_label.move(0, 0);
    start_label.width = 110;
    start_label.height = 40;

    struct StatusSlot {
        Label* label;
        const char* n;
        int left, width;
    };
    for (const StatusSlot& s : {StatusSlot{&game_level_label, "game_level_label", 6, 62},
                                StatusSlot{&Problem_number_label, "Problem_number_label", 70, 118},
                                StatusSlot{&average_score_label, "average_score_label", 192, 128},
                                StatusSlot{&time_bonus, "time_bonus", 324, 104},
                                StatusSlot{&score_label, "score_label", 432, 82},
                                StatusSlot{&total_game_score_label, "total_game_score_label", 516,
                                           114}}) {
        *s.label = text_label(s.n, "", black, 9.75, true);
        s.label->move(s.left, 386);
        s.label->width = s.width;
        s.label->height = 16;
    }
    Problem_number_label.visible = false;
    average_score_label.visible = false;
    score_label.visible = false;
    total_game_score_label.visible = false;
    time_bonus.visible = false;

    for (Shape* s : {&q_player_border_shape, &p_player_border_shape}) {
        s->filled = false;
        s->border = green;
        s->border_width = 10;
        // The frame is drawn around this rectangle: as wide as the player's
        // label, 4 pixels above and below it.
        s->width = 102;
        s->height = 84;
        s->visible = false;
    }
    name(q_player_border_shape, "q_player_border_shape");
    name(p_player_border_shape, "p_player_border_shape");
    auto player_label = [](const char* n, const char* caption, int height, double size) {
        Label l = text_label(n, caption, yellow, size, true);
        l.transparent = false;
        l.back = black;
        l.align = Align::center;
        l.width = 102;
        l.height = height;
        l.visible = false;
        return l;
    };
    // TRANSLATORS: player Q of the two-player game, who buzzes in with the Q key; one line in a label
    // 102 px wide, bold 18 px letters.
    q_player_label = player_label("q_player_label", _("Q Player"), 76, 13.5);
    // TRANSLATORS: player P of the two-player game, who buzzes in with the P key; one line in a label
    // 102 px wide, bold 18 px letters.
    p_player_label = player_label("p_player_label", _("P Player"), 76, 13.5);
    // The name stands at the top, above the score label that covers the lower half.
    for (Label* l : {&q_player_label, &p_player_label}) {
        l->word_wrap = true;
        l->text_height = 36;
    }
    // TRANSLATORS: {1} is a player's points in the two-player game, under the player's name; one line
    // in a label 102 px wide, bold 16 px letters.
    const std::string no_points = fill(_("Score {1}"), {"0"});
    q_player_score_label = player_label("q_player_score_label", no_points.c_str(), 24, 12);
    p_player_score_label = player_label("p_player_score_label", no_points.c_str(), 24, 12);
    q_combat_instructions_label = player_label(
        // TRANSLATORS: one line in a label 420 px wide below the board, bold 16 px letters.
        "q_combat_instructions_label", _("Q Player - if you see the answer, press the \"Q\" key. "), 22, 12);
    p_combat_instructions_label = player_label(
        // TRANSLATORS: one line in a label 420 px wide below the board, bold 16 px letters.
        "p_combat_instructions_label", _("P Player - if you see the answer, press the \"P\" key. "), 22, 12);
    for (Label* l : {&q_combat_instructions_label, &p_combat_instructions_label}) {
        l->align = Align::left;
        l->width = 420;
    }
    name(skip_problem_command, "skip_problem_command");
    // TRANSLATORS: a button of the two-player game, 100 px wide, 13 px letters.
    skip_problem_command.caption = _("Skip Problem");
    skip_problem_command.width = 100;
    skip_problem_command.height = 25;
    skip_problem_command.visible = false;
    combat_answer_explanation = text_label(
        "combat_answer_explanation",
        // TRANSLATORS: two lines in a label 400 × 40 px under the formulas, wrapped, 16 px letters.
        _("The correct answer is shown above.  Please click on the next problem button."), black, 12, false);
    // Two lines under the revealed formula, within the board.
    combat_answer_explanation.width = 400;
    combat_answer_explanation.height = 40;
    combat_answer_explanation.word_wrap = true;
    combat_answer_explanation.visible = false;

    name(puzzle_square_yellow, "puzzle_square_yellow");
    name(puzzle_square_yellow_combat, "puzzle_square_yellow_combat");
    for (Shape* s : {&puzzle_square_yellow, &puzzle_square_yellow_combat}) {
        s->filled = false;
        s->border = yellow;
        s->width = 35;
        s->height = 23;
        s->visible = false;
    }
    puzzle_square_yellow.border_width = 3;
    puzzle_square_yellow_combat.border_width = 8;
    for (int i = 0; i < 5; ++i) {
        Picture& x = big_red_x[i];
        x = picture("Big_red_X", "red_x", 36, 30, false);
        x.index = i + 1;
        x.move(answer_left[i], 166 - 4);
        x.description = _("red cross");
    }
    correct_image = picture("correct_image", "correct", 278, 72, false);
    correct_image.left = 196;
    correct_image.description = _("Correct!");
    incorrect_image = picture("incorrect_image", "incorrect", 250, 36, false);
    incorrect_image.left = 196;
    incorrect_image.description = _("Incorrect");
    // The verdict label says in words what the banners show.
    correct_image.role = Role::decoration;
    incorrect_image.role = Role::decoration;

    for (int i = 0; i < 3; ++i) {
        TextBox& t = initial_instructions_textbox[i];
        name(t, "initial_instructions_textbox", i);
        t.font.size = 12;
        t.visible = false;
        t.width = 560;
        t.height = 150;
    }
    initial_instructions_textbox[0].height = 112;
    initial_instructions_textbox[1].height = 132;
    initial_instructions_textbox[2].width = 608;
    initial_instructions_textbox[2].height = 200;
    initial_instructions_textbox[2].scroll_bar = true;

    chalk_board = picture("chalk_board", "chalk_board", 619, 205, false);
    // TRANSLATORS: the heading of the chalk board at the end of a game, one line in a label 220 px
    // wide, 35 px letters (Comic Sans MS).
    solutions_label = text_label("solutions_label", _("SOLUTIONS"), white, 26.25, false);
    solutions_label.parent = "chalk_board";
    solutions_label.font.face = "Comic Sans MS";
    solutions_label.width = 220;
    solutions_label.height = 44;
    name(advanced_game_over, "advanced_game_over");
    advanced_game_over.parent = "chalk_board";
    advanced_game_over.fill = black;
    advanced_game_over.move(20, 50);
    advanced_game_over.width = 579;
    advanced_game_over.height = 145;
    advanced_game_over.visible = false;
    advanced_well_done_label = text_label("advanced_well_done_label", "", yellow, 36, false);
    // TRANSLATORS: in big letters on the chalk board at the end of a game, with a smiling face right
    // after it; one line in a label 410 px wide, italic 48 px letters (Comic Sans MS).
    advanced_game_over_label = text_label("advanced_game_over_label", _("Game Over "), yellow, 36, false);
    for (Label* l : {&advanced_well_done_label, &advanced_game_over_label}) {
        l->parent = "advanced_game_over";
        l->font.face = "Comic Sans MS";
        l->font.italic = true;
        l->align = Align::center;
        l->width = 579;
        l->height = 60;
    }
    advanced_well_done_label.move(0, 4);
    advanced_game_over_label.move(0, 76);
    // The words end where the smiling face begins, in any language.
    advanced_game_over_label.align = Align::right;
    advanced_game_over_label.width = 410;
    happy_face = picture("happy_face", "happy_face", 32, 32);
    happy_face.parent = "advanced_game_over";
    happy_face.move(410, 92);

    hand_icon_image = picture("hand_icon_image", "hand_pointer", 32, 32, false);

    // Read, not drawn: it lies where the banners show, which the load step
    // places for the way to play.
    verdict_label = text_label("verdict_label", "", black, 9.75, false);
    verdict_label.role = Role::status;
    verdict_label.left = correct_image.left;
    verdict_label.width = correct_image.width;
    verdict_label.height = incorrect_image.height;
    verdict_label.visible = false;  // until there is a verdict
    reading = reading_order();

    Timer1.interval = 100;
    Timer1.enabled = true;
    Timer2.interval = 100;
    Timer2.enabled = true;
}

}  // namespace duo
