#include "engine/board_screen.h"

#include <algorithm>

#include "engine/menu_bar.h"
#include "engine/verdicts.h"
#include "text/translation.h"

namespace duo {

namespace {

struct WayLayout {
    int answer_top;
    int formula_top;
    Align formula_align;
    int formula_left;
    int correct_top, correct_top_combat;
    int incorrect_top, incorrect_top_combat;
};

constexpr WayLayout way_layouts[3] = {
    {186, 146, Align::left, 215, 225, 310, 225, 310},    // Calculate Value
    {166, 275, Align::left, 215, 200, 200, 200, 298},    // Choose Formula
    {166, 275, Align::center, 10, 195, 300, 195, 300},   // Figure Formula and Calculate
};

}  // namespace

BoardScreen::BoardScreen(Settings& s, Platform& p, Requests& r) : GameScreenOf(s, p, r) { load(); }

void BoardScreen::load() {
    BoardElements& b = screen;
    GameState& g = state;
    const bool combat = settings.combat_game;

    g.reloading_form = false;
    // Centred on the desktop, 200 twips above centre.
    b.window.centre(platform.screen_width(), platform.screen_height(), 200);
    // Welcome text for a new player.
    if (settings.first_intro_pending && !combat && settings.game_number == 101) {
        b.initial_instructions_textbox[2].text = _(welcome_text);
        b.initial_instructions_textbox[2].move(12, 110);
        b.initial_instructions_textbox[2].visible = true;
    }
    // The menu bar follows the settings.
    apply_menu_state(b.menu, settings);
    // The explanation of a Combat answer and the worked solution go under
    // the first formula choice.
    const CheckBox& first_choice = b.function_choice_command[0];
    b.combat_answer_explanation.move(first_choice.left, first_choice.top + 20);
    for (int i = 0; i < 6; ++i) b.correct_step_label[i].move(117, first_choice.top + 60 + 23 * i);
    b.formula_label.fore = red;
    // Combat's time limits, and its second score where the time bonus stands.
    g.answer_time_limit = 7;
    g.steal_time_limit = 150;
    if (combat) b.time_bonus.visible = true;
    // Combat labels.
    b.q_player_label.move(152, 202);
    b.p_player_label.left = 411;
    if (settings.way_to_play == calculate_value) b.q_player_label.top = 225;
    if (settings.way_to_play == choose_formula) {
        b.q_player_label.move(62, 202);
        b.p_player_label.left = 520;
    }
    b.p_player_label.top = b.q_player_label.top;
    b.q_player_score_label.move(b.q_player_label.left, b.q_player_label.top + 36);
    b.p_player_score_label.move(b.p_player_label.left, b.p_player_label.top + 36);
    b.q_player_border_shape.move(b.q_player_label.left, b.q_player_label.top - 4);
    b.p_player_border_shape.move(b.p_player_label.left, b.p_player_label.top - 4);
    // Beside the formula choices, P's box: a choice's words end before it.
    if (combat && settings.way_to_play == choose_formula)
        for (Label& l : b.function_choice_label) l.width = std::min(l.width, b.p_player_label.left - 8 - l.left);
    // TRANSLATORS: {1} is a player's points in the two-player game, under the player's name; one line
    // in a label 102 px wide, bold 16 px letters.
    const std::string no_points = fill(_("Score {1}"), {"0"});
    b.q_player_score_label.caption = no_points;
    b.p_player_score_label.caption = no_points;
    b.q_combat_instructions_label.move(152, 303);
    b.p_combat_instructions_label.move(152, 303 + 24);
    g.p_score = 0;
    g.q_score = 0;
    // Combat's skip button and the introductory texts.
    b.skip_problem_command.move(293, 351);
    b.skip_problem_command.pointer = Pointer::hand;
    b.initial_instructions_textbox[0].move(41, 216);
    b.initial_instructions_textbox[1].move(41, 200);
    b.initial_instructions_textbox[0].text = _(function_one_intro_text);
    b.initial_instructions_textbox[1].text = _(figure_formula_intro_text);
    // Column backings.
    for (int i = 0; i < 8; ++i) {
        b.xy_back_shape[i].move(b.puzzle_square[i].left - 6, 23);
        b.xy_back_shape[i].visible = false;
    }
    // Answer row, formula line and banners by way to play.
    const WayLayout& lay = way_layouts[settings.way_to_play];
    for (int i = 24; i <= 28; ++i) b.puzzle_square[i].top = lay.answer_top;
    b.Q_label.top = lay.answer_top;
    b.equal_sign_label.top = lay.answer_top;
    b.formula_label.move(lay.formula_left, lay.formula_top);
    b.formula_label.align = lay.formula_align;
    b.correct_image.top = combat ? lay.correct_top_combat : lay.correct_top;
    b.incorrect_image.top = combat ? lay.incorrect_top_combat : lay.incorrect_top;
    b.verdict_label.top = b.incorrect_image.top;
    for (int i = 0; i < 5; ++i) b.big_red_x[i].top = lay.answer_top - 4;
    // Status bar.
    b.total_game_score_label.visible = false;
    b.average_score_label.visible = false;
    b.score_label.visible = false;
    b.Problem_number_label.visible = false;
    g.total_score = 0;
    // How long a Time Trial of this game and way to play lasts.
    settings.time_trial_limit = time_trial_limit(settings.game_number, settings.way_to_play);
    // TRANSLATORS: {1} is the player's first name; shown in big letters on the chalk board at
    // the end of a game, one line in a label 579 px wide, italic 48 px letters (Comic Sans MS).
    b.advanced_well_done_label.caption = fill(_("Well Done, {1}!!!"), {settings.player_first_name});
    // No problem yet: no time used, and no game-over board running.
    g.time_used = 0;
    g.problem_running = false;
    g.game_over_ticks = 0;
    // The problem clock ticks every 100 ms.
    b.Timer1.interval = 100;
    // The game's title, in the settings and the title bar.
    settings.game_title = game_title(settings.game_number);
    b.window.caption = window_caption(settings.game_number);
    // The status line: the scores of Combat's two players, and the level.
    if (combat) {
        // TRANSLATORS: {1} is player P's points; shown in the status line below the board of the
        // two-player game, in a label 114 px wide, bold 13 px letters.
        b.total_game_score_label.caption = fill(_("P's Score  {1}"), {"0"});
        b.total_game_score_label.visible = true;
        // TRANSLATORS: {1} is player Q's points; shown in the status line below the board of the
        // two-player game, in a label 104 px wide, bold 13 px letters.
        b.time_bonus.caption = fill(_("Q's Score  {1}"), {"0"});
    } else {
        b.total_game_score_label.caption = "";
        b.time_bonus.caption = "";
    }
    // TRANSLATORS: {1} is the level's number; shown in the status line below the board, in a label
    // 62 px wide, bold 13 px letters.
    b.game_level_label.caption = fill(_("Level {1}"), {plain(level_number(settings.game_number))});
    // No game over and no problem yet; the start button's pressed look, the
    // chalk board and its solutions in their places.
    b.advanced_game_over.visible = false;
    b.start_dark.move(b.start_image.left + 4, b.start_image.top + 4);
    g.problem_count = 0;
    b.chalk_board.move(6, 187);
    b.solutions_label.move(200, 3);
    // The frames behind the squares.
    for (int i = 1; i <= 28; ++i) {
        Picture& frame = b.puzzle_square_background[i];
        frame = b.puzzle_square_background[0];
        frame.index = i;
    }
    b.start_image.pointer = Pointer::hand;
    for (int i = 0; i <= 28; ++i)
        b.puzzle_square_background[i].move(b.puzzle_square[i].left - 2, b.puzzle_square[i].top - 5);
    b.Q_background_image.move(b.Q_label.left - 2, b.Q_label.top - 5);
}

void BoardScreen::start_image_mouse_down() {
    screen.start_dark.visible = true;
    screen.start_image.to_front();
}

void BoardScreen::start_image_mouse_move(int x, int y) {
    // The pressed look lasts while the pointer stays on the button.
    const bool inside = x >= 0 && y >= 0 && x < screen.start_image.width && y < screen.start_image.height;
    screen.start_dark.visible = inside;
}

void BoardScreen::start_image_mouse_up() { screen.start_dark.visible = false; }

void BoardScreen::menu_click(std::string_view name, int index) {
    switch (menu_command(settings, requests, screen.menu, name, index)) {
        case MenuOutcome::exit:
            requests.ask_quit(false, [this] { state.reloading_form = true; });
            break;
        case MenuOutcome::reloading: state.reloading_form = true; break;
        case MenuOutcome::done: break;
    }
}

void BoardScreen::start_button_blink() {
    if (!screen.start_label.visible) return;
    state.blink_ticks = (state.blink_ticks + 1) % 8;
    if (state.blink_ticks == 0) screen.start_label.fore = black;
    if (state.blink_ticks == 5) screen.start_label.fore = yellow;
}

void BoardScreen::timer2_tick() {
    correct_feedback_step();
    wrong_feedback_step();
    if (combat_steal_clock()) return;
    combat_answer_clocks();
    start_button_blink();
    game_over_countdown();
}

void BoardScreen::close() {
    // The close box asks first, unless the board is on its way out already.
    if (!state.reloading_form) requests.ask_quit(false);
}

void BoardScreen::for_each_element(ElementVisitor& v) {
    // The start button is read out by its caption, a formula check box by
    // the formula beside it.
    screen.start_image.description = screen.start_label.caption;
    // A formula that its check box says is not read again beside it; one
    // whose box has gone (the right formula, shown after the answer) is.
    for (int k = 0; k < 5; ++k) {
        screen.function_choice_command[k].description = screen.function_choice_label[k].caption;
        screen.function_choice_label[k].role =
            screen.function_choice_command[k].visible ? Role::decoration : Role::automatic;
    }
    // The square the problem asks for is read as a word, not as "?".
    for (int i = 0; i < 24; ++i) {
        Label& square = screen.puzzle_square[i];
        square.description = square.caption == "?" ? _(unknown_word) : "";
    }
    GameScreenOf::for_each_element(v);
}

std::vector<std::string> BoardScreen::tab_order() const {
    std::vector<std::string> order = {screen.start_image.object_name()};
    for (int j = 24; j <= 28; ++j) order.push_back(screen.puzzle_square[j].object_name());
    for (const CheckBox& box : screen.function_choice_command) order.push_back(box.object_name());
    return order;
}

bool BoardScreen::timers_wanted(int interval_ms) const {
    return screen.Timer1.runs_at(interval_ms) ||
           screen.Timer2.runs_at(interval_ms);
}

int BoardScreen::quiet_ticks(int interval_ms) const {
    if (interval_ms != 100) return 0;
    // Any problem, banner, game-over board or Combat clock needs every tick.
    if (state.problem_running || screen.correct_image.visible || screen.incorrect_image.visible ||
        game_over_countdown_running() || !combat_clocks_idle())
        return 0;
    // Only the start button's blink is left: it changes colour when its
    // counter comes to 0 or 5.
    if (!screen.start_label.visible) return 49;
    for (int k = 1; k <= 8; ++k) {
        const int next = (state.blink_ticks + k) % 8;
        if (next == 0 || next == 5) return k - 1;
    }
    return 0;
}

void BoardScreen::tick(int interval_ms) {
    if (screen.Timer1.runs_at(interval_ms)) timer1_tick();
    if (screen.Timer2.runs_at(interval_ms)) timer2_tick();
}

void BoardScreen::handle(const Event& e) {
    using K = Event::Kind;
    if (e.kind == K::menu) return menu_click(e.element, e.index);
    if (e.kind == K::close) return close();
    if (e.kind == K::key_down) return key_down(e.code);
    if (e.element == "start_image") {
        switch (e.kind) {
            case K::mouse_down: return start_image_mouse_down();
            case K::mouse_move: return start_image_mouse_move(e.x, e.y);
            case K::mouse_up: return start_image_mouse_up();
            case K::click: return start_image_click();
            default: return;
        }
    }
    if (e.element == "puzzle_square" && e.index >= 0 && e.index <= 28) {
        switch (e.kind) {
            case K::mouse_down: return puzzle_square_mouse_down(e.index);
            case K::mouse_move: return puzzle_square_mouse_move(e.index, e.x, e.y);
            case K::mouse_up: return puzzle_square_mouse_up(e.index);
            case K::click: return puzzle_square_click(e.index);
            default: return;
        }
    }
    if (e.element == "function_choice_command" && e.index >= 0 && e.index <= 4 && e.kind == K::click)
        return function_choice_click(e.index);
    if (e.kind == K::key_press) return key_press(e.key);
    if (e.kind != K::click) return;
    if (e.element == "skip_problem_command") return skip_problem_click();
    for (const char* n : {"q_player_label", "p_player_label", "q_player_score_label", "p_player_score_label",
                          "q_combat_instructions_label", "p_combat_instructions_label"})
        if (e.element == n) return combat_label_click();
}

}  // namespace duo
