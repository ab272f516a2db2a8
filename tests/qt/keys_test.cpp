// The keyboard in the window: Space, Enter and the digit keys reach the
// board unless a control takes them, the menus have access keys, and F10
// opens the menu bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "access_keys.h"
#include "engine/board_screen.h"
#include "shell/app.h"
#include "main_window.h"
#include "qt_platform.h"

namespace duo {
namespace {

// Each test gets a fresh fixture with its own temporary folder for the platform, a silent sound
// and an App on the board screen. The window is made only in load, once the settings are in place.
struct KeysInWindow : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    App app{platform, ScreenId::board};
    std::unique_ptr<MainWindow> window;

    // The settings are written and the board is reloaded and ticked once, and only then is the
    // window made, shown and activated. The assertion keeps the test from sending keys before the
    // window is active.
    void load(int game, int way) {
        platform.set_sound(&silent);
        app.settings.game_number = static_cast<std::int16_t>(game);
        app.settings.way_to_play = way;
        app.reload_board();
        app.tick(0);
        window = std::make_unique<MainWindow>(app);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // A key as the player presses it: to whichever widget has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), k, mods);
    }
    const BoardScreen& board() { return *app.board(); }
    // Choices are numbered 1 to 5, the same as the digit keys. Choice n counts as right when
    // answer square 23+n (squares 24 to 28) shows the correct answer as text, or when formula
    // label n-1 shows the correct formula. For example, a correct answer of 7 shown in square 26
    // gives 3. The result is 0 when nothing visible matches.
    int right_choice() {
        const BoardElements& b = board().screen;
        for (int n = 1; n <= 5; ++n)
            if ((b.puzzle_square[23 + n].visible &&
                 b.puzzle_square[23 + n].caption == std::to_string(board().state.correct_answer)) ||
                (b.function_choice_command[n - 1].visible &&
                 b.function_choice_label[n - 1].caption == board().state.correct_formula_text))
                return n;
        return 0;
    }
};

TEST_F(KeysInWindow, EnterSpaceAndDigitsPlayTheBoard) {
    load(101, calculate_value);
    key(Qt::Key_Space, Qt::ControlModifier);  // not a key the board reads
    EXPECT_EQ(board().state.problem_count, 0);
    // Return starts the first problem.
    key(Qt::Key_Return);
    EXPECT_EQ(board().state.problem_count, 1);
    // The problem clock's first tick opens the answer squares.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board().screen.puzzle_square[24].pointer == Pointer::hand; }, 10000));
    const int n = right_choice();
    ASSERT_NE(n, 0);
    // Qt's digit key codes run in order, so Key_0 + 3 is Key_3.
    key(static_cast<Qt::Key>(Qt::Key_0 + n));
    EXPECT_TRUE(board().screen.correct_image.visible);
    // The next tick ends the problem.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board().screen.start_label.caption == "Next Problem"; }, 10000));
    // A key held down presses once.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(window.get(), &held);
    EXPECT_EQ(board().state.problem_count, 1);
    key(Qt::Key_Space);
    EXPECT_EQ(board().state.problem_count, 2);
}

// With a formula box in focus, Space ticks that box as on any desktop, and
// Enter still presses the start button.
TEST_F(KeysInWindow, SpaceTicksTheFormulaBoxInFocus) {
    // The keypad's Enter starts the first problem here, where the first test used Return.
    load(210, choose_formula);
    key(Qt::Key_Enter);
    // A short wait before the choices are read; the test stops if no visible one is right.
    QTest::qWait(150);
    const int n = right_choice();
    ASSERT_NE(n, 0);
    // Any other choice is wrong: 2 when the right one is 1, else 1.
    const int wrong = n == 1 ? 2 : 1;
    const std::string chosen = board().screen.function_choice_label[wrong - 1].caption;
    // The boxes are named by the zero-based index of their choice.
    auto* box = window->findChild<QCheckBox*>(QStringLiteral("function_choice_command_%1").arg(wrong - 1));
    box->setFocus();
    // Space ticks the focused wrong box, so the board shows the wrong-answer image and ends the
    // problem.
    key(Qt::Key_Space);
    EXPECT_TRUE(board().screen.incorrect_image.visible);
    EXPECT_EQ(board().screen.function_choice_label[0].caption, chosen);
    EXPECT_EQ(board().screen.start_label.caption, "Next Problem");
    // Return still reaches the start button while a box has focus, so the count goes from 1 to 2.
    key(Qt::Key_Return);
    EXPECT_EQ(board().state.problem_count, 2);
}

TEST_F(KeysInWindow, MenuTextsAreTheCaptionsWithAccessKeys) {
    load(101, calculate_value);
    // A std::function is used so the lambda can call itself on each item's children, walking the
    // whole menu tree.
    std::function<void(const std::vector<MenuItem>&)> check = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
            QAction* a = window->action(item.object_name());
            ASSERT_NE(a, nullptr) << item.object_name();
            EXPECT_EQ(without_access_key(a->text()).toStdString(), item.caption) << item.object_name();
            check(item.children);
        }
    };
    check(board().screen.menu.items);
    // The texts are compared exactly, with & before the access key letter and the spacing kept,
    // such as the leading space of " &General Description".
    const std::pair<const char*, const char*> keys[] = {
        {"level_menu", "&Level"},
        {"ways_menu", "&Ways To Play"},
        {"Options_menu", "&Options"},
        {"settings_menu", "&Settings"},
        {"help_menu", "&Help"},
        {"exit_menu", "&Exit"},
        {"ways_play_menu_0", "&Calculate Value"},
        {"ways_play_menu_1", "Choose &Formula"},
        {"ways_play_menu_2", "Figure Formula &and Calculate"},
        {"Ten_Problem_Game_Menu", "&Ten Problem Game"},
        {"Time_Trial_Menu", "Time Trial &Game"},
        {"combat_menu", "&Combat! Duomara Game"},
        {"instructions_menu", " &General Description"},
        {"levelxy_menu_2", "Level &2  any of three functions"},
    };
    for (const auto& [name, text] : keys) EXPECT_EQ(window->action(name)->text().toStdString(), text) << name;
}

TEST_F(KeysInWindow, AltWithTheAccessKeyAndF10OpenTheMenus) {
    load(101, calculate_value);
    auto* ways = window->findChild<QMenu*>(QStringLiteral("ways_menu"));
    auto* level = window->findChild<QMenu*>(QStringLiteral("level_menu"));
    // Alt+W is the access key of "&Ways To Play".
    key(Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ways->isVisible(); }, 1000));
    ways->close();
    // The Ways menu is closed and the bar is left with no active action, so the menu that F10
    // opens can be checked; the Level menu is expected.
    window->menuBar()->setActiveAction(nullptr);
    key(Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return level->isVisible(); }, 1000));
    level->close();
}

}  // namespace
}  // namespace duo
