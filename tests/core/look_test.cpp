// The looks: the WCAG contrast ratio, the high-contrast colours, and the
// contrast table: every text and meaningful mark on what lies behind it,
// over a run through every screen and the states a player meets, in both
// looks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/board.h"
#include "fake_requests.h"
#include "player_folder.h"
#include "players/summary.h"
#include "screens/look.h"
#include "shell_fixture.h"

namespace duo {
namespace {

using testing::record;

TEST(ContrastRatio, FollowsTheWcagFormula) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {black, white, 21.0},
        {white, white, 1.0},
        {Rgb{119, 119, 119}, white, 4.48},  // the grey that just misses 4.5
        {yellow, magenta, 2.92},           // numbers on the answer squares
        {red, cyan, 3.19},                 // worked steps, hints and formulas
        {magenta, yellow, 2.92},
        {blue, green, 6.26},
        {Rgb{224, 224, 224}, black, 15.91},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.005) << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b);
        EXPECT_DOUBLE_EQ(contrast_ratio(c.a, c.b), contrast_ratio(c.b, c.a));
    }
}

TEST(HighContrastColours, KeepTheHueAndReachTheirLuminance) {
    struct Case {
        Rgb designed, text, ground;
    };
    const Case cases[] = {
        {black, white, black},
        {white, white, Rgb{48, 48, 48}},
        {yellow, yellow, Rgb{48, 48, 0}},
        {red, Rgb{255, 163, 163}, Rgb{102, 0, 0}},
        {cyan, cyan, Rgb{0, 54, 54}},
        {magenta, Rgb{255, 150, 255}, Rgb{89, 0, 89}},
        {blue, Rgb{181, 181, 255}, Rgb{0, 0, 171}},
        {dark_blue, Rgb{184, 184, 237}, Rgb{0, 0, 171}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.designed.r) + "," + std::to_string(c.designed.g) + "," + std::to_string(c.designed.b));
        EXPECT_EQ(text_colour(Look::standard, c.designed), c.designed);
        EXPECT_EQ(ground_colour(Look::standard, c.designed), c.designed);
        EXPECT_EQ(text_colour(Look::high_contrast, c.designed), c.text);
        EXPECT_EQ(ground_colour(Look::high_contrast, c.designed), c.ground);
        EXPECT_GE(relative_luminance(c.text), 0.5);
        EXPECT_LE(relative_luminance(c.ground), 0.03);
    }
}

// ---------------------------------------------------------------------------
// The contrast table.

struct Pair {
    std::string where;  // "screen: element", an array's members as one
    Rgb fore, ground;
    double ratio, needed;
};

// "puzzle_square_24" and its row as "puzzle_square".
std::string without_index(std::string name) {
    const std::size_t cut = name.find_last_not_of("0123456789");
    if (cut != std::string::npos && cut + 1 < name.size() && name[cut] == '_') name.resize(cut);
    return name;
}

struct ContrastRun : testing::ShellFixture {
    // Every pair seen, by where it is, its colours and its bound, in each look.
    std::map<std::string, Pair> seen[2];
    std::set<std::string> elements;

    void look_at(Screen& s) {
        for (Look look : {Look::standard, Look::high_contrast})
            for (const TextOnGround& t : texts_on_grounds(s, look)) {
                elements.insert(s.window().name + ": " + t.element);
                const std::string where = s.window().name + ": " + without_index(t.element);
                char key[200];
                std::snprintf(key, sizeof key, "%s|%d,%d,%d|%d,%d,%d|%.1f", where.c_str(), t.fore.r, t.fore.g, t.fore.b,
                              t.ground.r, t.ground.g, t.ground.b, t.needed());
                seen[static_cast<int>(look)].emplace(key, Pair{where, t.fore, t.ground, t.ratio(), t.needed()});
            }
    }
    void look_at(Slot slot = Slot::main) {
        Screen* s = app->screen(slot);
        ASSERT_NE(s, nullptr);
        look_at(*s);
    }
    Board& board() { return *app->board(); }
    void tick_and_look(double seconds, Slot slot = Slot::main) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            platform.advance(0.1);
            app->tick(100);
            if (i % 5 == 0) app->tick(500);
            if (app->screen(slot)) look_at(slot);
        }
    }
    int right_square() {
        for (int j = 24; j <= 28; ++j)
            if (board().screen.puzzle_square[j].caption == std::to_string(board().state.correct_answer)) return j;
        return 24;
    }
    // An answer in the board's way to play: a square, or a formula's check box.
    void answer(bool right) {
        if (board().settings.way_to_play != choose_formula) return square(right ? right_square() : right_square() == 24 ? 25 : 24);
        for (int c = 0; c < 5; ++c)
            if ((board().screen.function_choice_label[c].caption == board().state.correct_formula_text) == right) {
                choose(c);
                return;
            }
    }
    void choose(int c) {
        Event e;
        e.element = "function_choice_command";
        e.index = c;
        e.checked = true;
        app->dispatch(e);
    }
    void square(int i) {
        send(Event::Kind::mouse_down, "puzzle_square", Slot::main, i);
        send(Event::Kind::click, "puzzle_square", Slot::main, i);
    }
    void key(char k) {
        Event e;
        e.kind = Event::Kind::key_press;
        e.key = k;
        app->dispatch(e);
    }
    void new_game(int way, bool combat, int game = 210) {
        app->settings.way_to_play = way;
        app->settings.game_number = static_cast<std::int16_t>(game);
        app->settings.combat_game = combat;
        app->settings.time_trial_game = false;
        app->settings.game_option = combat ? combat_game_option : ten_problem_game;
        app->reload_board();
        app->tick(0);
        look_at();
        click(Slot::main, "start_image");
        tick_and_look(1.0);
    }
};

// The pairs below their bound, one line each: where, the colours, the
// ratio and the bound.
std::string below_bound(const std::map<std::string, Pair>& pairs) {
    std::string out;
    char line[240];
    for (const auto& [key, p] : pairs) {
        if (p.ratio >= p.needed) continue;
        std::snprintf(line, sizeof line, "%-52s %02X%02X%02X on %02X%02X%02X %5.2f < %.1f\n", p.where.c_str(), p.fore.r,
                      p.fore.g, p.fore.b, p.ground.r, p.ground.g, p.ground.b, p.ratio, p.needed);
        out += line;
    }
    return out;
}

// The designed colours that fall short of their bound, as the run meets
// them: the list the high-contrast look answers.
const char* const standard_look_below_bound =
    "functions_of_two_variables: Big_red_X                C8101A on FF00FF  1.89 < 3.0\n"
    "functions_of_two_variables: correct_image            FFE45C on 1FAE2C  2.31 < 3.0\n"
    "functions_of_two_variables: correct_step_label       FF0000 on 00FFFF  3.19 < 4.5\n"
    "functions_of_two_variables: formula_label            FF0000 on 00FFFF  3.19 < 4.5\n"
    "functions_of_two_variables: function_choice_label    C8C8C8 on 00FFFF  1.33 < 4.5\n"
    "functions_of_two_variables: function_choice_label    FF0000 on 00FFFF  3.19 < 4.5\n"
    "functions_of_two_variables: incorrect_image          FFFFFF on E5484D  3.91 < 4.5\n"
    "functions_of_two_variables: p_player_border_shape    00FF00 on 00FFFF  1.09 < 3.0\n"
    "functions_of_two_variables: p_player_label           FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: p_player_score_label     FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: puzzle_square_background 000000 on 0000FF  2.44 < 3.0\n"
    "functions_of_two_variables: puzzle_square_yellow_combat FFFF00 on 00FFFF  1.17 < 3.0\n"
    "functions_of_two_variables: puzzle_square            FF0000 on FFFF00  3.72 < 4.5\n"
    "functions_of_two_variables: puzzle_square            FFFF00 on FF00FF  2.92 < 4.5\n"
    "functions_of_two_variables: q_player_border_shape    00FF00 on 00FFFF  1.09 < 3.0\n"
    "functions_of_two_variables: q_player_label           FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: q_player_score_label     FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: start_label              000000 on 4A1A8A  1.81 < 4.5\n"
    "functions_of_two_variables: z_label                  FF0000 on 00FFFF  3.19 < 4.5\n"
    "name_form: player_name_list (selected)               FFFFFF on 308CC6  3.69 < 4.5\n"
    "show_scores_form: average_label                      FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: game_label                         FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: player_average_score               FF0000 on FFFF00  3.72 < 4.5\n"
    "show_scores_form: player_highest_score               FF0000 on FFFF00  3.72 < 4.5\n"
    "show_scores_form: player_score                       FF0000 on FFFF00  3.72 < 4.5\n"
    "show_scores_form: rank_name_label                    FF00FF on 14237A  4.32 < 4.5\n"
    "show_scores_form: score_label                        FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: this_label                         FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: your_highest_label                 FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: your_last_10_game_label            FF00FF on FFFF00  2.92 < 4.5\n"
    "startup_form: Glimstone_label                        666699 on 0000FF  1.61 < 3.0\n"
    "startup_form: Glimstone_label                        808080 on 0000FF  2.18 < 3.0\n"
    "startup_form: Glimstone_label                        999966 on 0000FF  2.91 < 3.0\n"
    "startup_form: Glimstone_label                        1A1AE6 on 0000FF  1.05 < 3.0\n"
    "startup_form: Glimstone_label                        3333CC on 0000FF  1.02 < 3.0\n"
    "startup_form: Glimstone_label                        4D4DB2 on 0000FF  1.24 < 3.0\n"
    "startup_form: brimvale_label                         0000FF on 0000FF  1.00 < 3.0\n"
    "startup_form: brimvale_label                         666699 on 0000FF  1.61 < 3.0\n"
    "startup_form: brimvale_label                         808080 on 0000FF  2.18 < 3.0\n"
    "startup_form: brimvale_label                         999966 on 0000FF  2.91 < 3.0\n"
    "startup_form: brimvale_label                         1A1AE6 on 0000FF  1.05 < 3.0\n"
    "startup_form: brimvale_label                         3333CC on 0000FF  1.02 < 3.0\n"
    "startup_form: brimvale_label                         4D4DB2 on 0000FF  1.24 < 3.0\n";

TEST_F(ContrastRun, EveryTextOnEveryScreenInBothLooks) {
    std::string file;
    for (int i = 0; i < 3; ++i) file += record("Ann Lee", 210, false, 900, 30, 2);
    file += record("Bo", 101, false, 700);
    {
        std::ofstream out(platform.dir / "amath.txt", std::ios::binary);
        out << file;
    }
    platform.fallback_random = 0.37;
    // The title fades in.
    start(ScreenId::title);
    look_at();
    for (int i = 0; i < 200 && app->main_screen() == ScreenId::title; ++i) tick_and_look(0.1);
    ASSERT_EQ(app->main_screen(), ScreenId::sign_in);
    // Sign-in: the list, a name chosen.
    Event choose;
    choose.kind = Event::Kind::selection_change;
    choose.element = "player_name_list";
    choose.selected = 0;
    app->dispatch(choose);
    look_at();
    choose.kind = Event::Kind::double_click;
    app->dispatch(choose);
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    look_at();

    // One player, each way to play: a wrong answer, its banner and the
    // revealed answer, the worked steps, hints, and a right answer.
    for (int way : {calculate_value, choose_formula, figure_formula}) {
        new_game(way, false);
        tick_and_look(way == figure_formula ? 125 : 2);  // the hints come one by one
        answer(false);
        look_at();
        tick_and_look(3);
        click(Slot::main, "start_image");
        tick_and_look(1);
        answer(true);
        look_at();
        tick_and_look(2);
    }
    // A whole Ten Problem Game to its game-over board.
    new_game(calculate_value, false);
    for (int p = 0; p < 10 && !board().screen.chalk_board.visible; ++p) {
        square(right_square());
        tick_and_look(1.2);
        if (!board().screen.chalk_board.visible) click(Slot::main, "start_image");
        tick_and_look(0.2);
    }
    ASSERT_TRUE(board().screen.chalk_board.visible);
    tick_and_look(1.5);  // the start button blinks "show scores"

    // Combat: buzz-in, grey labels, a steal, a time-out and the winner.
    for (int way : {calculate_value, choose_formula}) {
        new_game(way, true);
        key('q');
        look_at();
        answer(false);
        tick_and_look(2.5);
        key('p');
        tick_and_look(8);
    }
    new_game(figure_formula, true);
    board().state.p_score = 4;
    key('p');
    square(right_square());
    tick_and_look(6);
    ASSERT_TRUE(board().screen.advanced_game_over.visible);

    // Help and the goodbye screen.
    menu("beginners_menu");
    ASSERT_NE(app->screen(Slot::help), nullptr);
    look_at(Slot::help);
    platform.answers.push_back(Choice::yes);
    menu("exit_menu");
    ASSERT_NE(app->screen(Slot::goodbye), nullptr);
    look_at(Slot::goodbye);

    // The summary: the ladders as they climb, and the promotion screen.
    {
        testing::PlayerFolder folder;
        std::string scores;
        scores += record("Ann Lee", 101, false, 890);
        for (int i = 0; i < 9; ++i) scores += record("Ann Lee", 101, false, 890);
        scores += record("Ann Lee", 101, false, 1040);
        folder.write(scores);
        testing::FakePlatform fp;
        fp.dir = folder.dir;
        testing::RecordingRequests requests;
        Settings s;
        s.player_name = "Ann Lee";
        s.player_first_name = "Ann";
        s.game_score = 1040;
        GameKind kind = kind_of_game(s);
        kind.player_name = s.player_name;
        Summary summary(s, fp, requests, read_scores(folder.dir, kind), true);
        ASSERT_TRUE(summary.screen.Promotion_screen_container.visible);
        for (int i = 0; i < 140; ++i) {
            look_at(summary);
            fp.advance(0.1);
            summary.tick(100);
            if (i % 5 == 0) summary.tick(500);
        }
        ASSERT_FALSE(summary.screen.Promotion_screen_container.visible);
        look_at(summary);
    }

    // The run reached what the table is about.
    for (const char* must : {
             "startup_form: brimvale_label", "functions_of_two_variables: puzzle_square_26",
             "functions_of_two_variables: formula_label", "functions_of_two_variables: correct_step_label_0",
             "functions_of_two_variables: q_player_label", "functions_of_two_variables: p_player_score_label",
             "functions_of_two_variables: start_label", "functions_of_two_variables: advanced_well_done_label",
             "functions_of_two_variables: Big_red_X_1", "functions_of_two_variables: incorrect_image",
             "functions_of_two_variables: puzzle_square_yellow_combat", "functions_of_two_variables: function_choice_label_1",
             "show_scores_form: rank_name_label_3", "show_scores_form: player_score", "show_scores_form: new_rank_label",
             "show_scores_form: PLAY_AGAIN_COMMAND", "definitions_form: ok_button"})
        EXPECT_TRUE(elements.count(must)) << must;

    // The high-contrast look: nothing below its bound.
    EXPECT_EQ(below_bound(seen[1]), "");
    // The standard look keeps the designed colours; these fall short.
    EXPECT_EQ(below_bound(seen[0]), standard_look_below_bound);
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// The x and y rows and a ruled-out formula carry a sign besides their colour.
TEST_F(ContrastRun, ColourIsNeverTheOnlySign) {
    platform.fallback_random = 0.37;
    start(ScreenId::board);
    const BoardScreen& b = board().screen;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.puzzle_square[i].bar, Edge::top) << i;
        EXPECT_EQ(b.puzzle_square[i + 8].bar, Edge::bottom) << i;
        EXPECT_EQ(b.puzzle_square[i + 16].bar, Edge::none) << i;
    }
    auto wrong_choice = [&] {
        for (int c = 0; c < 5; ++c)
            if (board().screen.function_choice_label[c].caption != board().state.correct_formula_text) return c;
        return 0;
    };
    auto struck = [&] {
        std::string out;
        for (const Label& l : board().screen.function_choice_label) out += l.struck ? 'X' : '.';
        return out;
    };
    // One player: the wrong choice stays in the first place, ruled out.
    new_game(choose_formula, false);
    EXPECT_EQ(struck(), ".....");
    choose(wrong_choice());
    EXPECT_EQ(struck(), "X....");
    tick_and_look(3);  // the right formula takes its place
    EXPECT_EQ(struck(), ".....");
    // Combat: the ruled-out choice stays in its place for the stealing player.
    new_game(choose_formula, true);
    key('q');
    const int c = wrong_choice();
    choose(c);
    std::string want(5, '.');
    want[c] = 'X';
    EXPECT_EQ(struck(), want);
    click(Slot::main, "skip_problem_command");
    tick_and_look(0.5);
    click(Slot::main, "start_image");
    EXPECT_EQ(struck(), ".....");
}

}  // namespace
}  // namespace duo
