// The screens around the board from the keyboard alone, as a desktop user
// works them: the keyboard starts on the first control, Tab walks the
// controls in order, Enter and Space press the button in focus, Escape
// cancels, and the message boxes answer Enter and Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "engine/board_screen.h"
#include "file_work.h"
#include "main_window.h"
#include "players/summary_screen.h"
#include "qt_platform.h"
#include "shell/app.h"

namespace duo {
namespace {

struct ScreensByKeyboard : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    std::unique_ptr<App> app;
    std::unique_ptr<WindowSet> windows;
    MainWindow* current = nullptr;  // the window in use
    std::vector<std::string> boxes;  // "title|default button|key pressed" of every box answered

    void SetUp() override { platform.set_sound(&silent); }

    void open(ScreenId first) {
        app = std::make_unique<App>(platform, first);
        windows = std::make_unique<WindowSet>(*app);
        platform.set_after_file_work([this] { windows->sync_all(); });
        EXPECT_TRUE(testing::finish_file_work(*app));
        platform.set_dialog_parent(windows->window(Slot::main));
        active(Slot::main);
    }
    MainWindow* active(Slot slot) {
        current = windows->window(slot);
        EXPECT_NE(current, nullptr);
        if (!current) return nullptr;
        return static_cast<MainWindow*>(keyboard_window());
    }
    // The window that takes the keys: an open message box, or the window
    // in use, active again once a box has closed as a desktop makes it.
    QWidget* keyboard_window() {
        if (QWidget* box = QApplication::activeModalWidget()) return box;
        if (current && !current->isActiveWindow()) {
            current->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(current));
        }
        return current;
    }
    // The object name of the widget that has the keyboard.
    std::string focus() {
        keyboard_window();
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "<none>";
    }
    // A key as the player presses it: to whichever widget has the focus. A
    // box opened by it does not hold the key up; the player reads the box
    // and answers it (answer_next_box), and only then presses the next key.
    void key(Qt::Key k) {
        QTest::keyClick(keyboard_window()->windowHandle(), k);
        if (boxes.size() < boxes_expected) answered();
    }
    // Waits until every box expected has been answered and has closed.
    void answered() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.size() >= boxes_expected && !QApplication::activeModalWidget(); }));
    }
    std::size_t boxes_expected = 0;
    void type(const QString& text) {
        keyboard_window();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // Presses `keys` in the message box that is about to open, noting it.
    void answer_next_box(std::vector<Qt::Key> keys) {
        ++boxes_expected;
        answer_box_when_open(std::move(keys));
    }
    void answer_box_when_open(std::vector<Qt::Key> keys) {
        QTimer::singleShot(20, [this, keys] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || QApplication::activeWindow() != box) return answer_box_when_open(keys);
            QAbstractButton* def = box->defaultButton();
            boxes.push_back(box->windowTitle().toStdString() + "|" +
                            (def ? def->text().remove(QLatin1Char('&')).toStdString() : "none"));
            for (Qt::Key k : keys) key(k);
        });
    }
    // Tab from the widget in focus: the names of the widgets it reaches.
    std::string tab_walk(int tabs) {
        std::string walk = focus();
        for (int i = 0; i < tabs; ++i) {
            key(Qt::Key_Tab);
            walk += " > " + focus();
        }
        return walk;
    }
};

TEST_F(ScreensByKeyboard, SignInAndItsBoxes) {
    open(ScreenId::sign_in);
    EXPECT_EQ(tab_walk(0), "player_name_textbox");
    // Enter on an empty name: the box says why; Enter closes it.
    answer_next_box({Qt::Key_Return});
    key(Qt::Key_Return);
    // Escape presses Exit: the quit question, whose default No answers
    // Escape as well as Enter.
    answer_next_box({Qt::Key_Escape});
    key(Qt::Key_Escape);
    answer_next_box({Qt::Key_Return});
    key(Qt::Key_Escape);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Name|OK", "Quit?|No", "Quit?|No"}));
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
    EXPECT_EQ(focus(), "player_name_textbox");

    // OK waits for a name; then Tab visits every control in order.
    EXPECT_EQ(tab_walk(3), "player_name_textbox > player_name_list > player_search_textbox > exit_command");
    key(Qt::Key_Tab);
    type(QStringLiteral("Ann Lee"));
    EXPECT_EQ(tab_walk(5),
              "player_name_textbox > ok_button > player_name_list > player_search_textbox > exit_command > "
              "player_name_textbox");
    // Enter signs in, and the board does not take it as a start.
    key(Qt::Key_Return);
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(app->settings.player_name, "Ann Lee");
    EXPECT_EQ(app->board()->state.problem_count, 0);
}

TEST_F(ScreensByKeyboard, SummaryHelpAndGoodbye) {
    open(ScreenId::summary);
    // The buttons in order, the keyboard on the first.
    EXPECT_EQ(tab_walk(3), "PLAY_AGAIN_COMMAND > advance_level_command > my_progress_button > PLAY_AGAIN_COMMAND");
    key(Qt::Key_Tab);
    // Space presses the button in focus; the advance question answers
    // Escape with Cancel.
    answer_next_box({Qt::Key_Escape});
    key(Qt::Key_Space);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Advance to the next recommended game|OK"}));
    EXPECT_EQ(app->main_screen(), ScreenId::summary);
    EXPECT_EQ(focus(), "advance_level_command");
    // Escape leaves the summary where it is.
    key(Qt::Key_Escape);
    EXPECT_EQ(app->main_screen(), ScreenId::summary);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(app->board()->state.problem_count, 0);

    // The help window: the keyboard on OK; Escape closes it, and so does
    // Enter, also from the text.
    for (Qt::Key close : {Qt::Key_Escape, Qt::Key_Return}) {
        Event help;
        help.kind = Event::Kind::menu;
        help.element = "why_play_menu";
        app->dispatch(help);
        windows->sync_all();
        MainWindow* window = active(Slot::help);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(tab_walk(2), "ok_button > explanation_18 > ok_button");
        if (close == Qt::Key_Return) key(Qt::Key_Tab);
        key(close);
        EXPECT_EQ(app->screen(Slot::help), nullptr);
        EXPECT_FALSE(window->isVisible());
        active(Slot::main);
    }

    // Quit from the menu, Tab to Yes and Enter: the goodbye screen, the
    // keyboard on Exit; Escape ends the run.
    answer_next_box({Qt::Key_Tab, Qt::Key_Return});
    Event quit;
    quit.kind = Event::Kind::menu;
    quit.element = "exit_menu";
    app->dispatch(quit);
    answered();
    EXPECT_EQ(boxes.back(), "Quit?|No");
    ASSERT_NE(active(Slot::goodbye), nullptr);
    EXPECT_EQ(focus(), "exit_command");
    key(Qt::Key_Escape);
    EXPECT_TRUE(app->finished());
}

// A whole run from the keyboard, a new pupil and a known one on a machine
// where another already played: every change of screen comes while one of
// the old screen's widgets holds the focus (the name box, the list, a button).
TEST_F(ScreensByKeyboard, AWholeRunCrossesEveryChangeOfScreenWithAWidgetInFocus) {
    {
        std::ofstream file(dir.filePath(QStringLiteral("amath.txt")).toStdString(), std::ios::binary);
        file << "\"Ann\",\"05-13-1998\",101,#FALSE#,500,30,0\r\n";
    }
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known player" : "new player");
        boxes.clear();
        boxes_expected = 0;
        open(ScreenId::title);
        key(Qt::Key_Space);  // the sign-in follows once the players are read
        ASSERT_TRUE(testing::finish_file_work(*app));
        ASSERT_EQ(app->main_screen(), ScreenId::sign_in);
        EXPECT_EQ(focus(), "player_name_textbox");
        if (known) {
            key(Qt::Key_Tab);
            ASSERT_EQ(focus(), "player_name_list");
            key(Qt::Key_Home);
        } else {
            type(QStringLiteral("Zed"));
        }
        key(Qt::Key_Return);
        ASSERT_TRUE(testing::finish_file_work(*app));
        ASSERT_EQ(app->main_screen(), ScreenId::board);
        EXPECT_EQ(app->settings.player_name, known ? "Ann" : "Zed");

        // A Ten Problem Game by keys: Enter, an answer, Enter again as soon
        // as the start button is back.
        for (int press = 0; press < 200; ++press) {
            const BoardElements& b = app->board()->screen;
            if (b.start_image.visible && b.start_label.caption == "show scores") break;
            key(b.start_image.visible ? Qt::Key_Return : Qt::Key(Qt::Key_1 + press % 5));
            QTest::qWait(20);
        }
        ASSERT_EQ(app->board()->screen.start_label.caption, "show scores");
        EXPECT_EQ(app->board()->state.problem_count, 10);
        key(Qt::Key_Return);
        ASSERT_TRUE(testing::finish_file_work(*app));
        ASSERT_EQ(app->main_screen(), ScreenId::summary);
        EXPECT_EQ(focus(), "PLAY_AGAIN_COMMAND");
        key(Qt::Key_Return);
        ASSERT_EQ(app->main_screen(), ScreenId::board);

        Event help;
        help.kind = Event::Kind::menu;
        help.element = "why_play_menu";
        app->dispatch(help);
        windows->sync_all();
        ASSERT_NE(active(Slot::help), nullptr);
        EXPECT_EQ(focus(), "ok_button");
        key(Qt::Key_Return);
        EXPECT_EQ(app->screen(Slot::help), nullptr);
        active(Slot::main);

        // The close box: No keeps the board, Yes goes to the goodbye screen.
        answer_next_box({Qt::Key_Return});
        current->close();
        answered();
        EXPECT_EQ(app->main_screen(), ScreenId::board);
        answer_next_box({Qt::Key_Tab, Qt::Key_Return});
        current->close();
        answered();
        EXPECT_EQ(boxes, (std::vector<std::string>{"Quit?|No", "Quit?|No"}));
        ASSERT_NE(active(Slot::goodbye), nullptr);
        EXPECT_EQ(focus(), "exit_command");
        key(Qt::Key_Return);
        EXPECT_TRUE(app->finished());
        windows.reset();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace duo
