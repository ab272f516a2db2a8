// A whole Ten Problem Game played through the window: the start button and
// the right answer squares are clicked as a player would, and the finished
// game is found in the data file.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "engine/board.h"
#include "shell/app.h"
#include "main_window.h"
#include "qt_platform.h"

namespace duo {
namespace {

TEST(FullGame, TenRightAnswersAreStoredInTheDataFile) {
    QTemporaryDir dir;
    QtPlatform platform(dir.path().toStdString());
    SilentSound silent;
    platform.set_sound(&silent);
    App app(platform, ScreenId::board);
    app.settings.player_name = "Ann Lee";
    app.settings.player_first_name = "Ann";
    app.reload_board();  // the board greets the player it was loaded for
    app.tick(0);
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto widget = [&](const QString& name) { return window.findChild<QWidget*>(name); };
    auto click = [&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        const QRect inner = w->property("elementRect").isValid()
                                ? QRect(w->property("elementRect").toRect().topLeft() - w->pos(),
                                        w->property("elementRect").toRect().size())
                                : w->rect();
        QTest::mouseClick(w, Qt::LeftButton, {}, inner.center());
    };

    for (int problem = 1; problem <= 10; ++problem) {
        click(widget(QStringLiteral("start_image")));
        QTest::qWait(250);  // the problem clock opens the answer squares
        const Board& board = *app.board();
        ASSERT_EQ(board.state.problem_count, problem);
        QWidget* right = nullptr;
        for (int j = 24; j <= 28; ++j) {
            QWidget* square = widget(QStringLiteral("puzzle_square_%1").arg(j));
            if (square->accessibleName() == QString::number(board.state.correct_answer)) right = square;
        }
        click(right);
        QTest::qWait(250);  // the next tick ends the problem
        ASSERT_TRUE(widget(QStringLiteral("start_label"))->isVisible());
    }
    EXPECT_EQ(widget(QStringLiteral("start_label"))->accessibleName(), QStringLiteral("show scores"));
    EXPECT_TRUE(widget(QStringLiteral("chalk_board"))->isVisible());
    EXPECT_EQ(widget(QStringLiteral("advanced_well_done_label"))->accessibleName(), QStringLiteral("Well Done, Ann!!!"));
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    window.grab().save(QStringLiteral(SCREENSHOT_DIR "/game_over.png"));

    QFile file(dir.filePath(QStringLiteral("amath.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString record = QString::fromUtf8(file.readAll());
    const QRegularExpression line(
        QStringLiteral("^\"Ann Lee\",\"\\d\\d-\\d\\d-\\d{4}\",101,#FALSE#,(\\d+),30,0\r\n$"));
    const auto match = line.match(record);
    ASSERT_TRUE(match.hasMatch()) << record.toStdString();
    const int score = match.captured(1).toInt();
    EXPECT_EQ(score, app.board()->state.total_score);
    EXPECT_GE(score, 1000);
    EXPECT_LE(score, 1320);
}

}  // namespace
}  // namespace duo
