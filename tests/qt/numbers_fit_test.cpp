// Numbers wider than their square are drawn in a smaller size of the same
// font, just small enough to fit, and never below 70 % of the designed size.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QTemporaryDir>

#include "engine/board_screen.h"
#include "players/summary_screen.h"
#include "shell/app.h"
#include "file_work.h"
#include "main_window.h"
#include "qt_platform.h"
#include "renderer.h"

namespace duo {
namespace {

QFont square_font(int px) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

int advance(int px, const QString& text) { return QFontMetrics(square_font(px)).horizontalAdvance(text); }

// The designed size of a square's numbers (14.25 points) and its 70 %.
constexpr int designed = 19, smallest = 14;

TEST(FittedFont, JustSmallEnoughDownToSeventyPercent) {
    struct Case {
        const char* text;
        const char* expect;  // "designed", "fitted" or "smallest"
    };
    const Case cases[] = {{"7", "designed"}, {"-12", "designed"}, {"-315", "fitted"}, {"-744", "fitted"},
                          {"-123456", "smallest"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const int px = fitted_font(square_font(designed), text, 35).pixelSize();
        const std::string kind = px == designed ? "designed" : px == smallest ? "smallest" : "fitted";
        EXPECT_EQ(kind, c.expect) << px;
        if (kind == "designed") EXPECT_LE(advance(px, text), 35);
        if (kind == "fitted") {
            EXPECT_LE(advance(px, text), 35);
            EXPECT_GT(advance(px + 1, text), 35);
        }
        if (kind == "smallest") EXPECT_GT(advance(smallest + 1, text), 35);
        const QFont f = fitted_font(square_font(designed), text, 35);
        EXPECT_EQ(f.family(), square_font(designed).family());
        EXPECT_TRUE(f.bold());
    }
}

TEST(FittedFont, AnswerSquareOfTheBoardShrinksItsNumber) {
    QTemporaryDir dir;
    QtPlatform platform(dir.path().toStdString());
    SilentSound silent;
    platform.set_sound(&silent);
    App app(platform, ScreenId::board);
    MainWindow window(app);
    window.show();
    for (const char* text : {"12", "-744", "-123456"}) {
        SCOPED_TRACE(text);
        Label& square = app.board()->screen.puzzle_square[26];
        square.caption = text;
        square.visible = true;
        window.sync();
        const int px = window.findChild<QWidget*>(QStringLiteral("puzzle_square_26"))->property("drawnPixelSize").toInt();
        // A pixel kept clear on each side.
        EXPECT_EQ(px, fitted_font(square_font(designed), QString::fromLatin1(text), 33).pixelSize());
    }
    // The widths the three numbers need tell the cases apart.
    EXPECT_LE(advance(designed, QStringLiteral("12")), 33);
    EXPECT_GT(advance(designed, QStringLiteral("-744")), 33);
    EXPECT_GT(advance(smallest, QStringLiteral("-123456")), 33);
}

// The summary's numbers stand left-aligned in their yellow boxes, moved
// right when short; the widest scores there are fit in their designed size.
TEST(FittedFont, TheSummaryBoxesHoldTheWidestScores) {
    for (const int score : {-32768, -1234, 32767, 999}) {
        SCOPED_TRACE(score);
        QTemporaryDir dir;
        QtPlatform platform(dir.path().toStdString());
        SilentSound silent;
        platform.set_sound(&silent);
        App app(platform, ScreenId::board);
        app.settings.player_name = "Ann Lee";
        app.settings.game_score = static_cast<std::int16_t>(score);
        app.store_game();
        app.show(ScreenId::summary);
        app.tick(0);
        ASSERT_TRUE(testing::finish_file_work(app));
        MainWindow window(app);
        window.show();
        for (const char* name : {"player_score", "player_highest_score"}) {
            SCOPED_TRACE(name);
            QWidget* number = window.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(number, nullptr);
            const int px = number->property("drawnPixelSize").toInt();
            EXPECT_EQ(px, 18);  // 13.5 points
            const QRect room = number->property("elementRect").toRect();
            const int right = room.left() + advance(px, QString::number(score));
            EXPECT_LE(right, 226 - 2) << "the box is 226 pixels wide";
        }
        if (score == -32768) {
            QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
            EXPECT_TRUE(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/summary_widest_score.png")));
        }
    }
}

}  // namespace
}  // namespace duo
