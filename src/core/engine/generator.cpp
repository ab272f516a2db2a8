// The start button's click: clears the board, counts the problem, draws the
// family, the columns and the parameters, writes the z values and the texts,
// lays the problem out for the way to play and builds the answer squares or
// the formula choices. The same button restarts a Combat game ("Play Again")
// and leads to the score summary ("show scores").
#include "engine/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "engine/board_screen.h"
#include "engine/catalogue.h"
#include "engine/formula_texts.h"
#include "engine/sounds.h"
#include "engine/verdicts.h"
#include "text/translation.h"

namespace duo {

namespace {

using generator::draw;

constexpr const char* black_frame = "frame_black";    // always_black_background
constexpr const char* yellow_frame = "frame_yellow";  // puzzle_square_background_yellow

// How a family picks one of its two formulas.
enum class Flag { none, variant_pick, linear_on_x, cube_on_x };

// How a parameter is drawn.
enum class Draw { none, a8, a4, b5, c3, nine, eight };

struct FamilyDraws {
    Flag flag;
    Draw a, b, c;
    bool a_fixed;  // below level 21, a is replaced by fixed_a after its draw
    int fixed_a;
    bool quotient;  // a divisor of 0 is replaced by 1
};

// Families 1 to 21. Families 13 to 16 draw cube_on_x with the columns.
constexpr std::array<FamilyDraws, 21> family_draws = {{
    {Flag::variant_pick, Draw::a8, Draw::none, Draw::none, true, 1, false},    // 1 max, min
    {Flag::variant_pick, Draw::a8, Draw::none, Draw::none, true, 1, false},    // 2 max, min of abs
    {Flag::none, Draw::nine, Draw::none, Draw::none, true, 0, false},          // 3 average
    {Flag::none, Draw::eight, Draw::none, Draw::none, true, 0, false},         // 4 average of abs
    {Flag::variant_pick, Draw::a8, Draw::none, Draw::none, true, 1, true},     // 5 x/y, y/x
    {Flag::variant_pick, Draw::a8, Draw::none, Draw::none, true, 1, true},     // 6 |x|/y, |y|/x
    {Flag::linear_on_x, Draw::a4, Draw::b5, Draw::none, false, 0, false},      // 7
    {Flag::linear_on_x, Draw::a4, Draw::b5, Draw::none, false, 0, false},      // 8
    {Flag::linear_on_x, Draw::a4, Draw::b5, Draw::none, false, 0, false},      // 9
    {Flag::none, Draw::a4, Draw::b5, Draw::none, false, 0, false},             // 10
    {Flag::none, Draw::a4, Draw::b5, Draw::none, false, 0, false},             // 11
    {Flag::variant_pick, Draw::a8, Draw::none, Draw::none, true, 1, true},     // 12 x²/y, y²/x
    {Flag::cube_on_x, Draw::a8, Draw::none, Draw::none, true, 1, true},        // 13 x³/y, y³/x
    {Flag::cube_on_x, Draw::a8, Draw::none, Draw::none, true, 1, true},        // 14 |x³|/y, |y³|/x
    {Flag::cube_on_x, Draw::a4, Draw::b5, Draw::none, false, 0, false},        // 15
    {Flag::cube_on_x, Draw::a4, Draw::b5, Draw::none, false, 0, false},        // 16
    {Flag::none, Draw::a4, Draw::a4, Draw::c3, false, 0, false},               // 17
    {Flag::none, Draw::a4, Draw::a4, Draw::c3, false, 0, false},               // 18
    {Flag::none, Draw::a4, Draw::a4, Draw::c3, false, 0, false},               // 19
    {Flag::none, Draw::a4, Draw::a4, Draw::c3, false, 0, false},               // 20
    {Flag::none, Draw::a4, Draw::a4, Draw::c3, false, 0, false},               // 21
}};

int draw_parameter(Platform& p, Draw d) {
    switch (d) {
        case Draw::a8: { const int v = draw(p, 8, -4); return v >= 0 ? v + 1 : v; }
        case Draw::a4: { const int v = draw(p, 4, -2); return v >= 0 ? v + 1 : v; }
        case Draw::b5: return draw(p, 5, -2);
        case Draw::c3: return draw(p, 3, -1);
        case Draw::nine: return draw(p, 9, -4);
        case Draw::eight: return draw(p, 8, -4);
        case Draw::none: break;
    }
    return 0;
}

// Whether the problem uses the second formula of its family.
bool second_formula(const GameState& g, Flag flag) {
    switch (flag) {
        case Flag::variant_pick: return g.variant_pick == 1;
        case Flag::linear_on_x: return !g.linear_on_x;
        case Flag::cube_on_x: return !g.cube_on_x;
        case Flag::none: break;
    }
    return false;
}

int number_in(const Label& square) { return static_cast<int>(std::strtol(square.caption.c_str(), nullptr, 10)); }

void show_square(BoardElements& b, int k) {
    b.puzzle_square[k].visible = true;
    b.puzzle_square_background[k].visible = true;
}

void show_column_backings(BoardElements& b) {
    for (Shape& s : b.xy_back_shape) {
        s.order = 0;  // behind the squares, as declared
        s.visible = true;
    }
}

// The board of the previous problem goes.
void clear_board(BoardScreen& board) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    g.problem_running = false;
    for (int k = 0; k < 5; ++k) {
        CheckBox& box = b.function_choice_command[k];
        box.enabled = false;
        box.visible = false;
        box.checked = false;
        b.function_choice_label[k].visible = false;
        b.correct_step_label[k].visible = false;
    }
    b.correct_step_label[5].visible = false;

    for (Element* e : std::initializer_list<Element*>{
             &b.correct_image, &b.combat_answer_explanation, &b.q_player_label, &b.q_player_score_label,
             &b.p_player_label, &b.p_player_score_label, &b.q_combat_instructions_label,
             &b.p_combat_instructions_label, &b.q_player_border_shape, &b.p_player_border_shape,
             &b.puzzle_square_yellow_combat})
        e->visible = false;
    g.q_buzzed = false;
    g.p_buzzed = false;
    for (Label* l : {&b.q_player_label, &b.q_player_score_label, &b.p_player_label, &b.p_player_score_label})
        l->back = black;
    g.combat_tries = 0;
    g.second_chance_open = false;
    b.skip_problem_command.visible = false;
    b.start_dark.visible = false;

    play_click_sound(board.settings, board.platform);

    for (int k = 0; k <= 28; ++k) {
        b.puzzle_square[k].visible = false;
        if (k >= 17) b.puzzle_square[k].font.face = b.puzzle_square[25].font.face;
        b.puzzle_square_background[k].visible = false;
        b.puzzle_square_background[k].image = black_frame;
    }
    for (Shape& s : b.xy_back_shape) {
        s.visible = false;
        s.fill = blue;
    }
    for (Element* e : std::initializer_list<Element*>{&b.X_label, &b.Y_label, &b.Q_label, &b.Q_background_image,
                                                      &b.equal_sign_label, &b.formula_label})
        e->visible = false;
    for (int k = 16; k <= 23; ++k) b.puzzle_square[k].fore = red;
    for (Picture& x : b.big_red_x) x.visible = false;
    b.instruction_label.visible = false;
}

// The problem's number and its fresh start.
void count_problem(BoardScreen& board) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    const Settings& s = board.settings;
    ++g.problem_count;
    if (s.time_trial_game) {
        // From the first tick on the clock writes the time left here.
        if (g.problem_count == 1) b.Problem_number_label.caption.clear();
    } else {
        const std::string number = space_signed(g.problem_count);
        b.Problem_number_label.caption =
            s.combat_game
                // TRANSLATORS: {1} is the problem's number with a blank before it (" 3"); shown in
                // the status line below the board of the two-player game, in a label 118 px wide,
                // bold 13 px letters.
                ? fill(_("Problem {1}"), {number})
                // TRANSLATORS: {1} is the problem's number with a blank before it (" 3"); shown in
                // the status line below the board, in a label 118 px wide, bold 13 px letters.
                : fill(_("Problem {1} of 10"), {number});
    }
    b.Problem_number_label.visible = true;
    for (Label& square : b.puzzle_square) square.pointer = Pointer::no_drop;
    b.start_label.visible = false;
    b.start_image.visible = false;
    b.start_background_panel.visible = false;
    // TRANSLATORS: the time bonus at the start of a problem; shown in the status line below the
    // board, in a label 104 px wide, bold 13 px letters.
    if (!s.combat_game) b.time_bonus.caption = _("Time Bonus 25");
    g.problem_start_time = board.platform.monotonic_seconds();
    b.instruction_label.transparent = true;
    b.window.key_preview = s.combat_game;  // the buzzers
    b.window.pointer = Pointer::hourglass;
    g.problem_score = 100;
    g.awaiting_answer = true;
}

// The family, the columns, the parameters and the z values.
void draw_problem(BoardScreen& board) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    Settings& s = board.settings;
    Platform& p = board.platform;
    const int game = s.game_number;

    // The family: one of the level's, or the practice game's own.
    int family;
    if (is_algebra_game(game)) {
        family = draw(p, is_level_21(game) ? catalogue::family_count : game - 200, 1);
        g.family_code = family + 100;
    } else {
        family = game - 100;
        g.family_code = game;
    }
    const FamilyDraws& fd = family_draws.at(family - 1);

    // The x and y columns; Maximum and Minimum get no column whose x and y
    // are of the same size.
    generator::Columns c = generator::draw_columns(p, family, g.cube_on_x);
    if (family == 1 || family == 2)
        for (int i = 0; i < 8; ++i)
            if (std::abs(c.x[i]) == std::abs(c.y[i])) c.y[i] += 10;

    // The flag, then a, b, c.
    if (fd.flag == Flag::variant_pick) g.variant_pick = draw(p, 2, 0);
    if (fd.flag == Flag::linear_on_x) g.linear_on_x = draw(p, 2, 0) != 0;
    if (fd.a != Draw::none) {
        g.param_a = draw_parameter(p, fd.a);
        if (fd.a_fixed && !is_level_21(game)) g.param_a = fd.fixed_a;
    }
    if (fd.b != Draw::none) g.param_b = draw_parameter(p, fd.b);
    if (fd.c != Draw::none) g.param_c = draw_parameter(p, fd.c);

    // The first problems of Function 1 practice ask for the Maximum.
    if (family == 1 && !s.combat_game && game == 101) {
        if (s.first_intro_pending) {
            s.first_intro_pending = false;
            b.initial_instructions_textbox[0].visible = true;
            g.variant_pick = 0;
        }
        if (!s.figure_intro_shown && s.way_to_play == figure_formula) {
            s.figure_intro_shown = true;
            b.initial_instructions_textbox[1].visible = true;
            g.variant_pick = 0;
        }
    }

    const bool second = second_formula(g, fd.flag);
    g.formula_number = catalogue::first_formula(family) + (second ? 1 : 0);

    // Quotients: the x-over-y form divides by y, the other by x.
    if (fd.quotient)
        for (int i = 0; i < 8; ++i) {
            int& divisor = second ? c.x[i] : c.y[i];
            if (divisor == 0) divisor = 1;
        }

    for (int i = 1; i <= 8; ++i) {
        const int x = c.x[i - 1], y = c.y[i - 1];
        b.puzzle_square[i - 1].caption = plain(x);
        b.puzzle_square[i + 7].caption = plain(y);
        b.puzzle_square[i + 15].caption =
            plain(catalogue::evaluate(g.formula_number, x, y, g.param_a, g.param_b, g.param_c));
    }
}

// Lays out a Calculate Value question; returns the decoy of Maximum and Minimum.
int lay_out_calculate_value(BoardScreen& board) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    const int q = draw(board.platform, 8, 1);
    g.question_column = q;
    g.problem_running = true;
    const int correct = number_in(b.puzzle_square[q + 15]);
    const std::string x = b.puzzle_square[q - 1].caption, y = b.puzzle_square[q + 7].caption;
    b.puzzle_square[0].caption = x;
    b.puzzle_square[8].caption = y;
    b.puzzle_square[16].caption = "?";
    b.puzzle_square[16].fore = black;
    for (int k : {0, 8, 16}) show_square(b, k);
    g.correct_answer = correct;
    const int qx = number_in(b.puzzle_square[0]), qy = number_in(b.puzzle_square[8]);
    const int decoy = qx == correct ? qy : qx;
    for (int k = 24; k <= 28; ++k) show_square(b, k);
    b.formula_label.caption = g.problem_formula_text;
    b.formula_label.visible = true;
    return decoy;
}

// Lays out a Figure Formula and Calculate question; returns the decoy.
int lay_out_figure_formula(BoardScreen& board) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    for (int k = 0; k <= 28; ++k) show_square(b, k);
    show_column_backings(b);
    const int q = draw(board.platform, 8, 1);
    g.question_column = q;
    g.problem_running = true;
    Label& z = b.puzzle_square[q + 15];
    z.fore = black;
    const int correct = number_in(z);
    const int x = number_in(b.puzzle_square[q - 1]), y = number_in(b.puzzle_square[q + 7]);
    const int decoy = x == correct ? y : x;
    z.caption = "?";
    for (int k : {q - 1, q + 7, q + 15}) b.puzzle_square_background[k].image = yellow_frame;
    g.correct_answer = correct;
    return decoy;
}

// Lays out a Choose Formula question: the table and the five formulas to choose from.
void lay_out_choose_formula(BoardScreen& board, int family) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    const Settings& s = board.settings;
    for (int k = 0; k <= 23; ++k) show_square(b, k);
    show_column_backings(b);
    for (int k = 0; k < 5; ++k) {
        CheckBox& box = b.function_choice_command[k];
        box.visible = true;
        box.checked = false;
        if (!s.combat_game) box.enabled = true;
        b.function_choice_label[k].visible = true;
        b.function_choice_label[k].fore = red;
        b.function_choice_label[k].struck = false;
    }
    // The menus keep Choose Formula to level 2 and up, where the range holds
    // at least five formulas; a game restored from elsewhere still gets five
    // choices that include its own formula.
    int last = catalogue::family_last_formula(std::clamp(s.game_number - 200, 0, catalogue::family_count + 1));
    last = std::max({last, catalogue::family_last_formula(family), 5});
    const auto numbers = generator::formula_choices(board.platform, g.formula_number, last);
    const bool scaled = is_level_21(s.game_number);
    for (int k = 0; k < 5; ++k)
        b.function_choice_label[k].caption =
            scaled ? catalogue::scaled_formula_text(numbers[k]) : catalogue::formula_text(numbers[k]);
    g.problem_running = true;
}

// The five answer squares.
void write_answer_squares(BoardScreen& board, int family, int decoy) {
    BoardElements& b = board.screen;
    const int correct = board.state.correct_answer;
    int largest = -1000, smallest = 1000;
    for (int k = 16; k <= 23; ++k) {
        if (b.puzzle_square[k].caption == "?") continue;
        largest = std::max(largest, number_in(b.puzzle_square[k]));
        smallest = std::min(smallest, number_in(b.puzzle_square[k]));
    }
    std::array<int, 5> choices = generator::build_answer_choices(board.platform, correct, largest - smallest);
    if ((family == 1 || family == 2) && !is_level_21(board.settings.game_number)) {
        if (family == 2) decoy = std::abs(decoy);
        choices = generator::insert_decoy_choice(board.platform, correct, decoy);
    }
    for (int m = 0; m < 5; ++m) b.puzzle_square[24 + m].caption = plain(choices[m]);
}

// What every problem shows once it is laid out, and its clock starts.
void finish(BoardScreen& board) {
    BoardElements& b = board.screen;
    GameState& g = board.state;
    const Settings& s = board.settings;
    g.problem_start_time = board.platform.monotonic_seconds();
    b.chalk_board.visible = false;
    if (s.way_to_play == choose_formula) {
        // TRANSLATORS: one line in a label 480 px wide above the board, 13 px letters.
        b.instruction_label.caption = _("Click on the correct answer from the checkboxes below.");
        g.correct_formula_text = is_level_21(s.game_number) ? catalogue::scaled_formula_text(g.formula_number)
                                                            : catalogue::formula_text(g.formula_number);
    } else {
        // TRANSLATORS: one line in a label 480 px wide above the board, 13 px letters.
        b.instruction_label.caption = _("Click on the correct answer from the purple squares below.");
    }
    b.X_label.visible = true;
    b.Y_label.visible = true;
    b.z_label.visible = true;
    g.bonus_frozen = false;
    g.hint_stage = 0;  // no hint shows yet
    if (s.combat_game)
        for (Element* e : std::initializer_list<Element*>{
                 &b.q_player_label, &b.q_player_score_label, &b.p_player_label, &b.p_player_score_label,
                 &b.q_combat_instructions_label, &b.p_combat_instructions_label, &b.skip_problem_command})
            e->visible = true;
}

}  // namespace

void BoardScreen::start_image_click() {
    // A problem that is answered but not yet ended (the press came within
    // one tick of the answer) ends now, as its tick would have ended it:
    // its points count, its time is used, and the game may be over, in
    // which case the press has done its work.
    if (state.problem_running && (start_button_visible() || !state.awaiting_answer)) {
        timer1_tick();
        if (screen.advanced_game_over.visible) return;
    }
    // A press in the first second of a Combat game-over board was meant for
    // the button as it was before the win ("Next Problem"): it does not
    // wipe the winner off the board.
    if (settings.combat_game && screen.advanced_game_over.visible &&
        platform.monotonic_seconds() - state.game_over_time < 1.0)
        return;
    // The last answer's banners and the welcome go.
    screen.correct_image.visible = false;
    screen.incorrect_image.visible = false;
    screen.initial_instructions_textbox[2].visible = false;
    state.feedback_ticks = 0;
    if (state.after_game == AfterGame::play_again) {
        // A new Combat game: the fresh board goes on with its first problem.
        state.reloading_form = true;
        requests.reload_board(true);
        return;
    }
    // The last verdict goes with its problem.
    clear_verdict(*this);
    // The old board goes, and the new problem is counted.
    clear_board(*this);
    count_problem(*this);
    // After a one-player game the button leads to the scores.
    if (state.after_game == AfterGame::show_scores) {
        // TRANSLATORS: {1} is the number of seconds left; shown in the status line below the
        // board, in a label 118 px wide, bold 13 px letters.
        if (settings.time_trial_game) screen.Problem_number_label.caption = fill(_("Time Left {1}"), {"0"});
        state.reloading_form = true;
        requests.show(ScreenId::summary);
        return;
    }
    // The new problem.
    draw_problem(*this);
    const int family = state.family();
    // Its formula's texts, and its sound.
    write_problem_texts(settings.game_number, state);
    play_new_problem_sound(settings, platform);
    // The question and the answers to choose from, by way to play.
    switch (settings.way_to_play) {
        case calculate_value: write_answer_squares(*this, family, lay_out_calculate_value(*this)); break;
        case figure_formula: write_answer_squares(*this, family, lay_out_figure_formula(*this)); break;
        case choose_formula: lay_out_choose_formula(*this, family); break;
        default: break;
    }
    finish(*this);
}

}  // namespace duo
