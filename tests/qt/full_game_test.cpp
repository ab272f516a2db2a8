// Whole Ten Problem Games played through the window: the start button and
// the right answer squares are clicked as a player would. One game is
// found in the data file; one starts at the sign-in and ends on the score
// summary.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "engine/board_screen.h"
#include "access_keys.h"
#include "file_work.h"
#include "main_window.h"
#include "zoom.h"
#include "players/summary_screen.h"
#include "qt_platform.h"
#include "shell/app.h"

namespace duo {
namespace {

// Returns null when no child has that name; click() asserts on that.
QWidget* widget(MainWindow& window, const QString& name) { return window.findChild<QWidget*>(name); }

void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // elementRect is in the parent's coordinates, so its top-left is moved by the widget's
    // position to give the same rectangle in widget coordinates; for example a widget at (100, 50)
    // with elementRect (110, 55, 20, 10) is clicked at local (19, 9). Without the property the
    // whole widget rectangle is used.
    const QRect inner = w->property("elementRect").isValid()
                            ? QRect(w->property("elementRect").toRect().topLeft() - w->pos(),
                                    w->property("elementRect").toRect().size())
                            : w->rect();
    QTest::mouseClick(w, Qt::LeftButton, {}, inner.center());
}

// Ten problems, each answered right, up to the "show scores" button.
void play_ten_right_answers(App& app, MainWindow& window) {
    // Each pass starts a problem, waits for the answer squares, clicks the right one and waits for
    // the start label to return.
    for (int problem = 1; problem <= 10; ++problem) {
        click(widget(window, QStringLiteral("start_image")));
        // The problem clock's first tick opens the answer squares.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return app.board()->screen.puzzle_square[24].pointer == Pointer::hand; }, 10000));
        const BoardScreen& board = *app.board();
        ASSERT_EQ(board.state.problem_count, problem);
        // Stays null when no square's caption matches the correct answer, and click() then fails
        // the test.
        QWidget* right = nullptr;
        for (int j = 24; j <= 28; ++j) {
            QWidget* square = widget(window, QStringLiteral("puzzle_square_%1").arg(j));
            if (square->accessibleName() == QString::number(board.state.correct_answer)) right = square;
        }
        click(right);
        // The next tick ends the problem.
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget(window, QStringLiteral("start_label"))->isVisible(); }, 10000));
    }
}

void save_screenshot(MainWindow& window, const char* file) {
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/") + QLatin1String(file)));
}

TEST(FullGame, TenRightAnswersAreStoredInTheDataFile) {
    QTemporaryDir dir;
    QtPlatform platform(dir.path().toStdString());
    SilentSound silent;
    platform.set_sound(&silent);
    App app(platform, ScreenId::board);
    // Both names are set: the full name is what the record line must hold and the first name is
    // what the well-done caption shows.
    app.settings.player_name = "Ann Lee";
    app.settings.player_first_name = "Ann";
    app.reload_board();  // the board greets the player it was loaded for
    app.tick(0);
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    play_ten_right_answers(app, window);
    EXPECT_EQ(widget(window, QStringLiteral("start_label"))->accessibleName(), QStringLiteral("show scores"));
    EXPECT_TRUE(widget(window, QStringLiteral("chalk_board"))->isVisible());
    EXPECT_EQ(widget(window, QStringLiteral("advanced_well_done_label"))->accessibleName(),
              QStringLiteral("Well Done, Ann!!!"));
    save_screenshot(window, "game_over.png");

    // The data file is read from the temporary folder handed to QtPlatform.
    QFile file(dir.filePath(QStringLiteral("amath.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString record = QString::fromUtf8(file.readAll());
    // The whole file must be this single CRLF-terminated line: the quoted full name, a date of
    // two, two and four digits, then fixed fields around one captured score.
    const QRegularExpression line(
        QStringLiteral("^\"Ann Lee\",\"\\d\\d-\\d\\d-\\d{4}\",101,#FALSE#,(\\d+),30,0\r\n$"));
    const auto match = line.match(record);
    ASSERT_TRUE(match.hasMatch()) << record.toStdString();
    // The stored score must equal the board's total and fall between 1000 and 1320.
    const int score = match.captured(1).toInt();
    EXPECT_EQ(score, app.board()->state.total_score);
    EXPECT_GE(score, 1000);
    EXPECT_LE(score, 1320);
}

TEST(FullGame, FromTheSignInToTheScoreSummary) {
    QTemporaryDir dir;
    QtPlatform platform(dir.path().toStdString());
    SilentSound silent;
    platform.set_sound(&silent);
    // Opens on the sign-in screen rather than the board.
    App app(platform, ScreenId::sign_in);
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A first-time player types a name; the OK button wakes with the first letter.
    auto* name_box = window.findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
    ASSERT_NE(name_box, nullptr);
    auto* ok = window.findChild<QPushButton*>(QStringLiteral("ok_button"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(name_box, QStringLiteral("Zo"));
    // ë arrives as a bare key press carrying only text and no key code, and the name box inserts
    // that text; the player_name check after sign-in shows the letter survives.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ë"));
    QApplication::sendEvent(name_box, &accented);
    QTest::keyClicks(name_box, QStringLiteral(" Lee"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(widget(window, QStringLiteral("Label1_1"))->accessibleName(),
              QStringLiteral("Welcome to Algebra - Duomara"));
    save_screenshot(window, "sign_in.png");
    // Return submits the name; file work runs on its own thread, so the test lets it finish and
    // syncs the window before checking the screen.
    QTest::keyClick(name_box, Qt::Key_Return);
    ASSERT_TRUE(testing::finish_file_work(app, [&] { window.sync(); }));
    ASSERT_EQ(app.main_screen(), ScreenId::board);
    EXPECT_EQ(app.settings.player_name, "Zoë Lee");
    // At 100 %, in a window the player has not resized, the board takes its
    // own size, as every screen after it does: no band, nothing lower.
    auto* frame = window.findChild<ZoomFrame*>();
    ASSERT_NE(frame, nullptr);
    auto* board_surface = widget(window, QStringLiteral("start_image"))->parentWidget();
    // Frame and board surface must both be exactly 632 by 404, the surface at the origin.
    EXPECT_EQ(frame->size(), QSize(632, 404));
    EXPECT_EQ(board_surface->geometry(), QRect(0, 0, 632, 404));

    play_ten_right_answers(app, window);
    // Taken before the summary so its captions can be compared with this score.
    const int score = app.board()->state.total_score;
    click(widget(window, QStringLiteral("start_image")));  // "show scores"
    ASSERT_TRUE(testing::finish_file_work(app, [&] { window.sync(); }));
    ASSERT_EQ(app.main_screen(), ScreenId::summary);
    // The summary's frame is one pixel shorter than the board's.
    EXPECT_EQ(frame->size(), QSize(632, 403));

    // With one game played, this game's score is also the highest, so every caption holding the
    // score is built from the same value.
    const std::pair<const char*, QString> captions[] = {
        {"score_summary_header", QStringLiteral("SCORE SUMMARY")},
        {"this_label", QStringLiteral("THIS")},
        {"player_score", QStringLiteral(" %1").arg(score)},
        {"player_highest_score", QStringLiteral(" %1").arg(score)},
        {"your_last_10_game_label", QStringLiteral("YOUR LAST  1 GAME")},
        {"level_label", QStringLiteral("Ten Problem Game")},
        {"level_number_label", QStringLiteral(" LEVEL 1")},
        {"rank_permanance", QStringLiteral("This Game")},
        {"rank_name_label_0", QStringLiteral("   0   NOVICE")},
        {"rank_name_label_15", QStringLiteral("  1230   NUMERION")},
        {"high_scores_label", QStringLiteral("Your Highest Scores:   %1   ").arg(score)},
        {"Label1", QStringLiteral("To play again at a different level, use the menu at the top.")},
    };
    // ASSERT stops the test naming the missing widget before accessibleName() is called on null.
    for (const auto& [name, caption] : captions) {
        QWidget* w = widget(window, QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->accessibleName(), caption) << name;
    }
    EXPECT_TRUE(widget(window, QStringLiteral("player_score"))->isVisible());
    // The first game of its kind has no average and no average ladder.
    EXPECT_FALSE(widget(window, QStringLiteral("last_panel"))->isVisible());
    EXPECT_FALSE(widget(window, QStringLiteral("Promotion_screen_container"))->isVisible());
    auto* again = window.findChild<QPushButton*>(QStringLiteral("PLAY_AGAIN_COMMAND"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), QStringLiteral("Play the same game again"));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("advance_level_command"))->text(),
              QStringLiteral("Advance to the next recommended game"));
    ASSERT_NE(window.action("Exit_menu"), nullptr);
    EXPECT_EQ(without_access_key(window.action("about_menu")->text()), QStringLiteral("About Algebra Duomara"));
    // The title must match window_caption for game 101, the same game number the first test finds
    // in the data file.
    EXPECT_EQ(window.windowTitle().toStdString(), window_caption(101));

    // The ladder's 500 ms clock runs: the gap leaves step 0 on its way down.
    const int ticks_before = app.summary()->values.this_game_ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.summary()->values.this_game_ticks >= ticks_before + 2; }, 10000));
    save_screenshot(window, "summary.png");

    // The board screen is checked right after the click, with no wait.
    click(again);
    ASSERT_EQ(app.main_screen(), ScreenId::board);
    EXPECT_EQ(widget(window, QStringLiteral("start_label"))->accessibleName(), QStringLiteral("start"));
}

}  // namespace
}  // namespace duo
