/*
 * Checks an App started on the board screen against a FakePlatform: the layout it builds from the
 * Settings, the start button's blink and pressed look, the players' data file read or created at
 * start-up, and ticks delivered in bursts. The fixture builds a fresh App for each start, puts the
 * settings in, asks for a reload and runs one tick so that the reload happens. The later tests
 * build their own Apps: one in a temporary folder and one in a folder that cannot hold the file,
 * and two fed the same ticks in different bunches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/board_screen.h"
#include "shell/app.h"
#include "fake_platform.h"

namespace duo {
namespace {

using testing::FakePlatform;

struct BoardFixture : ::testing::Test {
    FakePlatform platform;
    std::unique_ptr<App> app;

    BoardScreen& board() { return *app->board(); }
    // Each call replaces any earlier App, so one test can start several boards in turn, as the
    // welcome and level tests do.
    void start(Settings s) {
        app = std::make_unique<App>(platform, ScreenId::board);
        app->settings = s;
        app->reload_board();
        app->tick(0);  // lets the App carry out the reload
    }
    // Builds a menu event for the named element and item index and passes it through the App's
    // dispatch, as a front end would.
    void menu(const char* name, int index = -1) {
        Event e;
        e.kind = Event::Kind::menu;
        e.element = name;
        e.index = index;
        app->dispatch(e);
    }
};

TEST_F(BoardFixture, DefaultGameLoadsWaitingForStart) {
    start(Settings{});
    const BoardElements& s = board().screen;
    const GameState& g = board().state;
    EXPECT_EQ(s.window.caption,
              "Algebra - Duomara              Practice Game               z = Maximum(x,y) or z = Minimum(x,y)");
    EXPECT_EQ(app->settings.game_title, "Practice Game               z = Maximum(x,y) or z = Minimum(x,y)");
    EXPECT_EQ(s.game_level_label.caption, "Level 1");
    EXPECT_EQ(s.start_label.caption, "start");
    EXPECT_TRUE(s.start_label.visible && s.start_image.visible && s.start_background_panel.visible);
    EXPECT_FALSE(s.Problem_number_label.visible || s.score_label.visible || s.average_score_label.visible ||
                 s.total_game_score_label.visible || s.chalk_board.visible);
    EXPECT_EQ(g.total_score, 0);
    EXPECT_EQ(g.problem_count, 0);
    EXPECT_EQ(g.time_used, 0);
    EXPECT_FALSE(g.problem_running);
    EXPECT_FALSE(g.reloading_form);
    EXPECT_EQ(g.answer_time_limit, 7);
    EXPECT_EQ(g.steal_time_limit, 150);
    EXPECT_EQ(app->settings.time_trial_limit, 60);
    // A new player is welcomed on Function 1 practice.
    EXPECT_TRUE(s.initial_instructions_textbox[2].visible);
    EXPECT_EQ(s.initial_instructions_textbox[2].left, 12);
    EXPECT_EQ(s.initial_instructions_textbox[2].top, 110);
    // Centred, 200 twips above the centre of a 1024 x 768 desktop.
    EXPECT_EQ(s.window.left, (1024 - 632) / 2);
    EXPECT_EQ(s.window.top, (768 - 404) / 2 - 13);
    // Every frame stands behind its square.
    for (int i = 0; i <= 28; ++i) {
        EXPECT_EQ(s.puzzle_square_background[i].left, s.puzzle_square[i].left - 2) << i;
        EXPECT_EQ(s.puzzle_square_background[i].top, s.puzzle_square[i].top - 5) << i;
        // Each frame's object name ends in its own index, so the 29 frames stay distinct elements.
        EXPECT_EQ(s.puzzle_square_background[i].object_name(), "puzzle_square_background_" + std::to_string(i));
    }
    EXPECT_EQ(s.start_dark.left, 38);
    EXPECT_EQ(s.start_dark.top, 45);
    EXPECT_EQ(s.correct_step_label[0].top, 219);
    EXPECT_EQ(s.correct_step_label[5].top, 334);
    EXPECT_EQ(s.combat_answer_explanation.top, 179);
}

// Each start begins from default Settings and changes one thing, so each case alone must hide the
// welcome: a player already welcomed, game 102, and a combat game.
TEST_F(BoardFixture, WelcomeOnlyForANewPlayerOnFunctionOneOutsideCombat) {
    Settings s;
    s.first_intro_pending = false;
    start(s);
    EXPECT_FALSE(board().screen.initial_instructions_textbox[2].visible);
    s = Settings{};
    s.game_number = 102;
    start(s);
    EXPECT_FALSE(board().screen.initial_instructions_textbox[2].visible);
    s = Settings{};
    s.combat_game = true;
    s.game_option = combat_game_option;
    start(s);
    EXPECT_FALSE(board().screen.initial_instructions_textbox[2].visible);
}

// Each row is one way to play, once without combat and once with it; game 210 stays fixed and the
// game option follows combat. In these rows the incorrect image sits apart from the correct one
// only for way 1 in combat (200 against 298).
TEST_F(BoardFixture, LayoutByWayToPlay) {
    struct Case {
        int way;
        bool combat;
        int answer_top, formula_top, formula_left;
        Align align;
        int correct_top, incorrect_top, q_left, q_top, p_left;
    };
    const Case cases[] = {
        {0, false, 186, 146, 215, Align::left, 225, 225, 152, 225, 411},
        {1, false, 166, 275, 215, Align::left, 200, 200, 62, 202, 520},
        {2, false, 166, 275, 10, Align::center, 195, 195, 152, 202, 411},
        {0, true, 186, 146, 215, Align::left, 310, 310, 152, 225, 411},
        {1, true, 166, 275, 215, Align::left, 200, 298, 62, 202, 520},
        {2, true, 166, 275, 10, Align::center, 300, 300, 152, 202, 411},
    };
    for (const Case& c : cases) {
        Settings s;
        s.game_number = 210;
        s.way_to_play = c.way;
        s.combat_game = c.combat;
        s.game_option = c.combat ? combat_game_option : ten_problem_game;
        start(s);
        const BoardElements& b = board().screen;
        // Labels any failure in the loop with its way and combat, since the six rows share the
        // same checks.
        SCOPED_TRACE("way " + std::to_string(c.way) + (c.combat ? " combat" : ""));
        for (int i = 24; i <= 28; ++i) EXPECT_EQ(b.puzzle_square[i].top, c.answer_top);
        EXPECT_EQ(b.Q_label.top, c.answer_top);
        EXPECT_EQ(b.equal_sign_label.top, c.answer_top);
        EXPECT_EQ(b.formula_label.top, c.formula_top);
        EXPECT_EQ(b.formula_label.left, c.formula_left);
        EXPECT_EQ(b.formula_label.align, c.align);
        EXPECT_EQ(b.correct_image.top, c.correct_top);
        EXPECT_EQ(b.incorrect_image.top, c.incorrect_top);
        EXPECT_EQ(b.correct_image.left, 196);
        EXPECT_EQ(b.q_player_label.left, c.q_left);
        EXPECT_EQ(b.q_player_label.top, c.q_top);
        EXPECT_EQ(b.p_player_label.left, c.p_left);
        EXPECT_EQ(b.p_player_label.top, c.q_top);
        // The players' scores sit 36 below their names and the border 4 above, so for way 0 the
        // names at 225 put the score at 261 and the border at 221.
        EXPECT_EQ(b.q_player_score_label.top, c.q_top + 36);
        EXPECT_EQ(b.p_player_border_shape.top, c.q_top - 4);
        EXPECT_EQ(b.puzzle_square_background[26].top, c.answer_top - 5);
        EXPECT_EQ(b.time_bonus.visible, c.combat);
        EXPECT_EQ(b.total_game_score_label.visible, c.combat);
        // In combat, P's score is shown in the total game score label and Q's in the time bonus
        // label, both starting at 0.
        EXPECT_EQ(b.total_game_score_label.caption, c.combat ? "P's Score  0" : "");
        EXPECT_EQ(b.time_bonus.caption, c.combat ? "Q's Score  0" : "");
        // Here the time trial limit follows only the way to play: 300 for way 2 and 120 otherwise,
        // unlike the 60 of a default game.
        EXPECT_EQ(app->settings.time_trial_limit, c.way == 2 ? 300 : 120);
    }
}

// Game 222 shows Level 21 and the Numerion Level caption; the second start reuses the same
// settings with only the game number changed, and shows Level 7.
TEST_F(BoardFixture, LevelLabelAndCaptionAtLevel21) {
    Settings s;
    s.game_number = 222;
    start(s);
    EXPECT_EQ(board().screen.game_level_label.caption, "Level 21");
    EXPECT_EQ(board().screen.window.caption,
              "Algebra - Duomara                       Algebra Game                          Numerion Level");
    s.game_number = 107;
    start(s);
    EXPECT_EQ(board().screen.game_level_label.caption, "Level 7");
}

TEST_F(BoardFixture, StartButtonBlinksFiveTicksBlackThreeYellow) {
    start(Settings{});
    std::string seen;
    for (int i = 0; i < 24; ++i) {
        board().timer2_tick();
        seen += board().screen.start_label.fore == black ? 'b' : 'y';
    }
    // Yellow from the load until the counter wraps to 0.
    EXPECT_EQ(seen, "yyyyyyybbbbbyyybbbbbyyyb");
    // Many more ticks leave the counter in 0 to 7, so it wraps rather than growing without bound.
    for (int i = 0; i < 100000; ++i) board().timer2_tick();
    EXPECT_GE(board().state.blink_ticks, 0);
    EXPECT_LT(board().state.blink_ticks, 8);
}

// The dark look shows while the button is held and the pointer is over it, hides when the pointer
// leaves, returns when it comes back, and goes on release.
TEST_F(BoardFixture, StartButtonPressedLookFollowsThePointer) {
    start(Settings{});
    BoardScreen& b = board();
    b.start_image_mouse_down();
    EXPECT_TRUE(b.screen.start_dark.visible);
    b.start_image_mouse_move(50, 10);  // off the 42-pixel button
    EXPECT_FALSE(b.screen.start_dark.visible);
    b.start_image_mouse_move(20, 20);
    EXPECT_TRUE(b.screen.start_dark.visible);
    b.start_image_mouse_up();
    EXPECT_FALSE(b.screen.start_dark.visible);
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// The first App is scoped so that it is gone before the file is rewritten; in an empty folder it
// creates amath.txt, finds no players and shows no message.
TEST(StartUp, CreatesTheDataFileAndReadsItsPlayers) {
    testing::FakePlatform platform;
    platform.dir = std::filesystem::temp_directory_path() / ("duo-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(platform.dir);
    std::filesystem::create_directories(platform.dir);
    {
        App first(platform, ScreenId::board);
        EXPECT_TRUE(std::filesystem::is_regular_file(platform.dir / "amath.txt"));
        EXPECT_EQ(first.settings.player_name_count, 0);
        EXPECT_TRUE(platform.boxes.empty());
    }
    // Three CRLF records, "Ann Lee" twice: the names read back list her once, in first-seen order,
    // so the count is 2, not 3.
    std::ofstream(platform.dir / "amath.txt", std::ios::binary)
        << "\"Ann Lee\",\"05-13-1998\",203,#FALSE#,1040,30,1\r\n"
        << "\"Bo\",\"05-14-1998\",101,#TRUE#,600,30,0\r\n"
        << "\"Ann Lee\",\"05-15-1998\",203,#FALSE#,1100,30,1\r\n";
    App second(platform, ScreenId::board);
    EXPECT_EQ(second.settings.player_names, (std::vector<std::string>{"Ann Lee", "Bo"}));
    EXPECT_EQ(second.settings.player_name_count, 2);
    std::filesystem::remove_all(platform.dir);

    // A folder that cannot hold the file: the player is told, the game starts all the same.
    platform.dir = "/proc/duo-no-such-folder";
    platform.boxes.clear();
    App third(platform, ScreenId::board);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].icon, Icon::exclamation);
    EXPECT_NE(third.board(), nullptr);
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// A front end may sleep through the ticks a waiting board calls quiet and
// deliver them together with the next: the player sees the same blink.
TEST(QuietTicks, DeliveredTogetherTheyShowWhatSingleTicksShow) {
    testing::FakePlatform platform;
    // Both Apps share one platform; one gets every 100 ms tick alone, the other asks before each
    // burst how many ticks are quiet.
    App one_by_one(platform, ScreenId::board), in_bursts(platform, ScreenId::board);
    std::string single, burst;
    for (int i = 0; i < 64; ++i) {
        one_by_one.tick(100);
        single += one_by_one.board()->screen.start_label.fore == black ? 'b' : 'y';
    }
    // Each round feeds the quiet ticks, each of which must keep the colour seen before, then one
    // more tick that may change it; a round can overshoot, so only the first 64 letters are
    // compared.
    while (burst.size() < single.size()) {
        const int quiet = in_bursts.screen().quiet_ticks(100);
        ASSERT_GE(quiet, 0);
        const std::string before(1, in_bursts.board()->screen.start_label.fore == black ? 'b' : 'y');
        for (int k = 0; k < quiet; ++k) {
            in_bursts.tick(100);
            const char now = in_bursts.board()->screen.start_label.fore == black ? 'b' : 'y';
            EXPECT_EQ(now, before[0]) << "a quiet tick changed the blink";
            burst += now;
        }
        in_bursts.tick(100);
        burst += in_bursts.board()->screen.start_label.fore == black ? 'b' : 'y';
    }
    EXPECT_EQ(burst.substr(0, single.size()), single);
    // A running problem needs every tick.
    in_bursts.board()->start_image_click();
    EXPECT_EQ(in_bursts.screen().quiet_ticks(100), 0);
}

}  // namespace
}  // namespace duo
