// The board as the player sees it: widgets found by name, placed where the
// game puts them, and a screenshot of each way to play.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "engine/board_screen.h"
#include "shell/app.h"
#include "main_window.h"
#include "qt_platform.h"

namespace duo {
namespace {

// Prefers the widget's "elementRect" property when it holds a value and falls back to its geometry
// otherwise, so the expected rectangles below can be written the same way for either kind of
// widget.
QRect element_rect(QWidget* w) {
    const QVariant r = w->property("elementRect");
    return r.isValid() ? r.toRect() : w->geometry();
}

// Each test gets a fresh temporary data folder, a platform whose sound is muted in SetUp, an App
// opened on the board screen and a shown MainWindow; members are built in declaration order, so
// dir exists before platform takes its path and app exists before window is made from it.
struct BoardView : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    App app{platform, ScreenId::board};
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        platform.set_sound(&silent);
        window = std::make_unique<MainWindow>(app);
        window->show();
    }
    QWidget* find(const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
    // A missing or greyed-out action fails the test with the action's name instead of silently
    // doing nothing; an ASSERT inside a void helper only returns from the helper, so the calling
    // test goes on.
    void choose(const std::string& action) {
        QAction* a = window->action(action);
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }
    // Creates the screenshot folder when needed and fails when the grabbed image cannot be saved
    // there.
    void screenshot(const QString& file) {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        ASSERT_TRUE(window->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + file));
    }
};

TEST_F(BoardView, EachWayToPlayIsLaidOutAndPhotographed) {
    struct Case {
        std::vector<std::string> menu;
        int answer_top, correct_top;
        QString file, level;
    };
    // The cases share one window and run in order, so menu choices add up: the second case picks
    // level 2 and way 1, and the third changes only the way and so still shows Level 2.
    const Case cases[] = {
        {{}, 186, 225, "board_calculate_value.png", "Level 1"},
        {{"levelxy_menu_2", "ways_play_menu_1"}, 166, 200, "board_choose_formula.png", "Level 2"},
        {{"ways_play_menu_2"}, 166, 195, "board_figure_formula.png", "Level 2"},
    };
    for (const Case& c : cases) {
        for (const auto& m : c.menu) choose(m);
        SCOPED_TRACE(c.file.toStdString());
        // Squares 24 and 28 move with the case's answer row, while squares 0 and 23 are expected
        // at the same place in all three cases.
        EXPECT_EQ(element_rect(find("puzzle_square_24")), QRect(269, c.answer_top, 35, 23));
        EXPECT_EQ(element_rect(find("puzzle_square_28")), QRect(537, c.answer_top, 35, 23));
        EXPECT_EQ(element_rect(find("puzzle_square_0")), QRect(125, 32, 35, 23));
        EXPECT_EQ(element_rect(find("puzzle_square_23")), QRect(573, 115, 35, 23));
        // The background sits two pixels left of square 24, five above it, ten wider and six
        // taller: for the first case 269 − 2 = 267, 186 − 5 = 181, 35 + 10 = 45, 23 + 6 = 29.
        EXPECT_EQ(find("puzzle_square_background_24")->geometry(), QRect(267, c.answer_top - 5, 45, 29));
        EXPECT_EQ(find("correct_image")->geometry(), QRect(196, c.correct_top, 278, 72));
        EXPECT_EQ(find("start_image")->geometry(), QRect(34, 41, 42, 42));
        EXPECT_EQ(find("function_choice_command_2")->geometry().topLeft(), QPoint(216, 219));
        EXPECT_EQ(find("start_image")->accessibleName(), QStringLiteral("start"));
        EXPECT_EQ(find("client_area")->size(), QSize(632, 404));
        EXPECT_TRUE(find("start_label")->isVisible());
        EXPECT_FALSE(find("chalk_board")->isVisible());
        // The level caption comes from the case, so the third case proves its single menu choice
        // kept the level picked by the second.
        EXPECT_EQ(find("game_level_label")->accessibleName(), c.level);
        screenshot(c.file);
    }
}

// choose() asserts each action is enabled before triggering it, so every item used here is also
// checked to be available on the board.
TEST_F(BoardView, MenuCommandsReloadAndTickTheChoice) {
    choose("levelxy_menu_21");
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Algebra - Duomara                       Algebra Game                          Numerion Level");
    // Ticking a level unticks the function menu's item 0; game kinds and sound items are checked
    // the same way within their own pairs.
    EXPECT_TRUE(window->action("levelxy_menu_21")->isChecked());
    EXPECT_FALSE(window->action("functionxy_menu_0")->isChecked());
    choose("Time_Trial_Menu");
    EXPECT_TRUE(window->action("Time_Trial_Menu")->isChecked());
    EXPECT_FALSE(window->action("Ten_Problem_Game_Menu")->isChecked());
    // Picking a ticked item through Qt must not untick it.
    choose("Time_Trial_Menu");
    EXPECT_TRUE(window->action("Time_Trial_Menu")->isChecked());
    choose("sound_control_menu_1");
    EXPECT_TRUE(window->action("sound_control_menu_1")->isChecked());
    EXPECT_FALSE(window->action("sound_control_menu_0")->isChecked());
    // Ticking sound item 1 reaches the App's settings, not just the menu.
    EXPECT_FALSE(app.settings.sound_on);
}

// A tick the player puts on a formula box belongs to its problem: the next
// problem starts with every box unticked, whichever box was clicked before.
TEST_F(BoardView, AFormulaTickDoesNotOutliveItsProblem) {
    // Level 2 with way 1 is the choose-formula case of the first test, where the five
    // function_choice boxes are shown.
    choose("levelxy_menu_2");
    choose("ways_play_menu_1");
    // Asserts the widget exists and is visible before clicking the middle of its own rectangle, so
    // a hidden widget fails with its name rather than swallowing the click.
    auto click = [](QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    auto box = [&](int k) {
        return window->findChild<QCheckBox*>(QStringLiteral("function_choice_command_%1").arg(k));
    };
    // What the player sees of the five boxes.
    auto boxes = [&] {
        // One string for all five boxes lets a single comparison report every box's state when it
        // fails.
        std::string seen;
        for (int k = 0; k < 5; ++k)
            seen += std::string(box(k)->isEnabled() ? "enabled" : "disabled") +
                    (box(k)->isChecked() ? " ticked; " : " unticked; ");
        return seen;
    };
    // Five "enabled unticked; " entries: the state each new problem must start in.
    std::string fresh;
    for (int k = 0; k < 5; ++k) fresh += "enabled unticked; ";
    // Problems 1 and 2 tick box 1 before moving on; problem 3 only checks that the boxes arrived
    // fresh, so the loop breaks before clicking again.
    for (int problem = 1; problem <= 3; ++problem) {
        SCOPED_TRACE(problem);
        click(find("start_image"));
        // Each click on start_image starts one new problem, so the count must equal the loop
        // index.
        ASSERT_EQ(app.board()->state.problem_count, problem);
        EXPECT_EQ(boxes(), fresh);
        if (problem == 3) break;
        click(box(1));
        EXPECT_TRUE(box(1)->isChecked());
        // The tick is checked in the board's screen state as well as on the widget.
        EXPECT_TRUE(app.board()->screen.function_choice_command[1].checked);
        QTest::qWait(250);  // the next tick ends the problem
    }
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// A problem of each way to play, in a practice game, an Algebra Game level
// and level 21, photographed after the problem clock's first tick.
TEST(ProblemView, EachWayToPlayShowsACompleteProblem) {
    struct Case {
        int game_number, way;
        const char* file;
    };
    const Case cases[] = {
        {101, 0, "problem_practice_calculate.png"}, {104, 2, "problem_practice_figure.png"},
        {210, 0, "problem_level9_calculate.png"},   {210, 1, "problem_level9_choose.png"},
        {210, 2, "problem_level9_figure.png"},      {222, 1, "problem_level21_choose.png"},
        {222, 2, "problem_level21_figure.png"},      {120, 0, "problem_function20_calculate.png"},
        {120, 2, "problem_function20_figure.png"},
    };
    // Each case builds its own folder, platform and App, so no setting or problem carries over
    // from the case before.
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QtPlatform platform(dir.path().toStdString());
        SilentSound silent;
        platform.set_sound(&silent);
        App app(platform, ScreenId::board);
        // All three settings are written before reload_board() is called, and app.tick(0) runs
        // before the window exists.
        app.settings.game_number = static_cast<std::int16_t>(c.game_number);
        app.settings.way_to_play = c.way;
        app.settings.hint_delay = 5;
        app.reload_board();
        app.tick(0);
        MainWindow window(app);
        window.show();
        // The start click is dispatched to the App as an Event naming the element, bypassing Qt's
        // mouse handling; window.sync() is called afterwards, before the wait.
        Event click;
        click.element = "start_image";
        app.dispatch(click);
        window.sync();
        // One board waits past its first hint; the others for the clock's first ticks.
        QTest::qWait(std::string(c.file) == "problem_level9_figure.png" ? 5300 : 300);
        SCOPED_TRACE(c.file);
        const BoardScreen& board = *app.board();
        EXPECT_TRUE(board.state.problem_running);
        // Choose-formula problems are checked by their five formula labels; the other ways by the
        // five answer squares 24 to 28.
        if (c.way == choose_formula) {
            for (int i = 0; i < 5; ++i)
                EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("function_choice_label_%1").arg(i))->isVisible());
        } else {
            for (int j = 24; j <= 28; ++j)
                EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("puzzle_square_%1").arg(j))->isVisible());
        }
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        EXPECT_TRUE(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/") + c.file));
    }
}

}  // namespace
}  // namespace duo
