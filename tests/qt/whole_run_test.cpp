// The program's windows driven by a player's keys and mouse: a whole run
// from the title to the goodbye screen, and the help window beside the board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/board_screen.h"
#include "main_window.h"
#include "qt_platform.h"
#include "shell/app.h"
#include "shell/help_texts.h"

namespace duo {
namespace {

// Members are built in declaration order, so the temporary folder exists before the platform is
// given its path.
struct Run : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;

    // Each test runs with silent sound set on the platform before any App is built on it.
    void SetUp() override { platform.set_sound(&silent); }

    static QString name_of(QWidget* w) { return w ? w->accessibleName() : QStringLiteral("<none>"); }
    static void screenshot(QWidget* w, const QString& file) {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        ASSERT_TRUE(w->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + file));
    }
    // Clicks `button` of the message box that is about to open.
    static void answer_next_box(QMessageBox::StandardButton button, QString* text) {
        // The answer is armed before the action that opens the box, since the box may run its own
        // event loop; every 50 ms the timer checks for a modal message box.
        QTimer::singleShot(50, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Until the box exists the timer is scheduled again; once it is found, the title and
            // text are saved joined by a bar, as in "Quit?|Are You Sure You Want To Quit?", so one
            // comparison checks both.
            if (!box) return answer_next_box(button, text);
            *text = box->windowTitle() + QLatin1Char('|') + box->text();
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
    }
    static void choose(MainWindow& window, const char* menu, const char* item) {
        // Menus and actions are found by object name; the menu is opened by clicking its title on
        // the menu bar and must become visible before its item's rectangle is clicked.
        QMenu* m = window.findChild<QMenu*>(QString::fromLatin1(menu));
        ASSERT_NE(m, nullptr) << menu;
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m->isVisible(); }));
        QAction* a = window.action(item);
        ASSERT_NE(a, nullptr) << item;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    }
};

TEST_F(Run, FromTheTitleToTheGoodbyeScreen) {
    App app(platform);
    WindowSet windows(app);
    MainWindow* main = windows.window(Slot::main);
    platform.set_dialog_parent(main);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Algebra - Duomara"));
    EXPECT_EQ(name_of(main->findChild<QWidget*>(QStringLiteral("press_any_key_label"))),
              QStringLiteral("Press Any Key To Continue"));
    // The wait lets the title's fade-in finish, so the bulbs are visible and the screenshot shows
    // the lit title.
    QTest::qWait(1500);  // the first title has faded in and the bulbs are lit
    EXPECT_TRUE(main->findChild<QWidget*>(QStringLiteral("bulb_left"))->isVisible());
    screenshot(main, QStringLiteral("title.png"));

    // A key that types nothing moves on all the same.
    QTest::keyClick(main, Qt::Key_F5);
    // F5 types no character yet still leaves the title for sign-in, and the title's Brimvale label
    // is gone from the window.
    EXPECT_EQ(app.main_screen(), ScreenId::sign_in);
    EXPECT_EQ(main->findChild<QWidget*>(QStringLiteral("brimvale_label")), nullptr);

    // The window is asked to close: the quit question, answered with the mouse.
    QString asked;
    // Armed before close, so the box is answered with a real mouse click.
    answer_next_box(QMessageBox::Yes, &asked);
    main->close();
    // The box does not hold the close up: the answer comes as an event.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(asked, QStringLiteral("Quit?|Are You Sure You Want To Quit?"));
    EXPECT_FALSE(main->isVisible());
    MainWindow* goodbye = windows.window(Slot::goodbye);
    ASSERT_NE(goodbye, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(goodbye));
    // The goodbye window carries neither a close nor a minimize button hint.
    EXPECT_FALSE(goodbye->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(goodbye->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(name_of(goodbye->findChild<QWidget*>(QStringLiteral("goodbye_label"))), QStringLiteral("Goodbye!!!"));
    screenshot(goodbye, QStringLiteral("goodbye.png"));

    auto* exit = goodbye->findChild<QPushButton*>(QStringLiteral("exit_command"));
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton);
    // The click alone ends the run: finished is true right after it returns, with both windows
    // hidden.
    EXPECT_TRUE(app.finished());
    EXPECT_FALSE(goodbye->isVisible());
    EXPECT_FALSE(main->isVisible());
}

TEST_F(Run, TheHelpWindowOpensBesideTheBoardAndKeepsItsText) {
    App app(platform, ScreenId::board);
    WindowSet windows(app);
    MainWindow* main = windows.window(Slot::main);
    platform.set_dialog_parent(main);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

    choose(*main, "help_menu", "why_play_menu");
    MainWindow* help = windows.window(Slot::help);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Why Play?"));
    auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("explanation_18"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->toPlainText().toStdString(), help_text(18));
    screenshot(help, QStringLiteral("help_why_play.png"));

    choose(*main, "help_menu", "scoring_menu");
    // Choosing Scoring while Why Play? is open reuses the same window and leaves its title and
    // text as they were.
    EXPECT_EQ(windows.window(Slot::help), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Why Play?"));
    EXPECT_TRUE(text->isVisible());

    // The board beneath still takes its clicks.
    QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("start_image")), Qt::LeftButton, {}, QPoint(21, 21));
    // The help window does not block the board: a click on the start image still starts the first
    // problem.
    EXPECT_EQ(app.board()->state.problem_count, 1);

    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("ok_button")), Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    choose(*main, "help_menu", "scoring_menu");
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }));
    // Once OK has hidden it, the same menu item shows the window again, now titled for Scoring.
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Scoring"));

    QString about;
    // Armed before the About item is chosen; the box is closed with OK, and its title and text are
    // compared whole.
    answer_next_box(QMessageBox::Ok, &about);
    choose(*main, "help_menu", "about_menu");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !about.isEmpty(); }));
    EXPECT_EQ(about, QStringLiteral("About Algebra - Duomara|Algebra - Duomara\n\nVersion 2.5 32 bit\n\n"
                                    "Made in 1998 and shared among friends.\n\nBrimvale Software\n"
                                    "No shop and no address:\nthe game passes from friend to friend."));
}

TEST_F(Run, ALogoutAsksTheQuitQuestion) {
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        bool may_end;
    };
    // No keeps the session and the board; Yes ends it and leaves the goodbye screen.
    const Case cases[] = {{"No", QMessageBox::No, false}, {"Yes", QMessageBox::Yes, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own App and windows, so the No case leaves nothing behind for Yes.
        App app(platform, ScreenId::board);
        WindowSet windows(app);
        platform.set_dialog_parent(windows.window(Slot::main));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.window(Slot::main)));
        QString asked;
        answer_next_box(c.answer, &asked);
        // session_closing returns whether the session may end, taking the quit box's answer.
        EXPECT_EQ(windows.session_closing(), c.may_end);
        EXPECT_EQ(asked, QStringLiteral("Quit?|Are You Sure You Want To Quit?"));
        EXPECT_EQ(app.board() != nullptr, !c.may_end);
        EXPECT_EQ(app.screen(Slot::goodbye) != nullptr, c.may_end);
        if (c.may_end) {
            // With only the goodbye screen left, the session ends the run.
            EXPECT_TRUE(windows.session_closing());
            EXPECT_TRUE(app.finished());
        }
    }
}

}  // namespace
}  // namespace duo
