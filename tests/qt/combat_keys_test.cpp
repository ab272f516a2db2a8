// A Combat game played with the real Q and P keys on the window: the
// answering player's border, the greyed labels and the captions follow.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "engine/board_screen.h"
#include "main_window.h"
#include "qt_platform.h"

namespace duo {
namespace {

// Same arrangement as the board tests, plus a wait until the window is exposed so grabbed images
// hold painted pixels.
struct CombatKeys : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    App app{platform, ScreenId::board};
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        platform.set_sound(&silent);
        window = std::make_unique<MainWindow>(app);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // A missing widget records a non-fatal failure naming it; the pointer is returned either way.
    QWidget* find(const QString& name) {
        QWidget* w = window->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString caption(const char* name) { return find(QString::fromLatin1(name))->accessibleName(); }
    bool shown(const char* name) { return find(QString::fromLatin1(name))->isVisible(); }
    // The element's own rectangle, in the client area.
    QRect element_rect(QWidget* w) {
        const QVariant r = w->property("elementRect");
        return r.isValid() ? r.toRect() : w->geometry();
    }
    // element_rect is in the parent's coordinates, so the widget's position is subtracted to click
    // the element's centre in the widget's own coordinates.
    void click(QWidget* w) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        const QRect r = element_rect(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, r.center() - w->pos());
    }
    // The colour the window shows just inside an element's top-left corner.
    QColor corner_colour(const char* name) {
        const QPoint corner = element_rect(find(QString::fromLatin1(name))).topLeft() + QPoint(3, 3);
        const QImage shot = window->grab().toImage();
        // Element rectangles are client-area coordinates, so the sampled point is mapped from
        // client_area into the window before reading the grabbed image.
        return shot.pixelColor(find(QStringLiteral("client_area"))->mapTo(window.get(), corner));
    }
};

TEST_F(CombatKeys, QAndPKeysBuzzInOnTheWindow) {
    // The two colours expected at a label's corner: black for an active label, light grey for a
    // greyed one.
    const QColor black(0, 0, 0), grey(224, 224, 224);
    QAction* combat = window->action("combat_menu");
    ASSERT_NE(combat, nullptr);
    // Triggered directly, without choose()'s enabled check.
    combat->trigger();
    click(find(QStringLiteral("start_image")));
    ASSERT_TRUE(shown("q_combat_instructions_label") && shown("p_combat_instructions_label"));
    EXPECT_FALSE(shown("q_player_border_shape") || shown("average_score_label"));
    EXPECT_EQ(corner_colour("p_player_label"), black);

    // Keys go to the window itself rather than to a chosen child widget.
    QTest::keyClick(window.get(), Qt::Key_Q);
    EXPECT_TRUE(shown("q_player_border_shape"));
    EXPECT_FALSE(shown("p_player_border_shape") || shown("q_combat_instructions_label"));
    EXPECT_EQ(caption("instruction_label"), QStringLiteral("Player Q please click on the correct answer."));
    EXPECT_EQ(caption("average_score_label"), QStringLiteral("Time Left 7"));
    EXPECT_EQ(corner_colour("p_player_label"), grey);
    EXPECT_EQ(corner_colour("q_player_label"), black);

    // P cannot take over while Q answers.
    QTest::keyClick(window.get(), 'P');
    EXPECT_FALSE(shown("p_player_border_shape"));

    // Q answers wrongly: P may steal.
    const BoardScreen& board = *app.board();
    QWidget* wrong = nullptr;
    // Stops at the first of squares 24–28 whose caption differs from the correct answer.
    for (int j = 24; j <= 28 && !wrong; ++j) {
        QWidget* square = find(QStringLiteral("puzzle_square_%1").arg(j));
        if (square->accessibleName() != QString::number(board.state.correct_answer)) wrong = square;
    }
    ASSERT_NE(wrong, nullptr);
    click(wrong);
    EXPECT_FALSE(shown("q_player_border_shape"));
    EXPECT_TRUE(shown("p_combat_instructions_label") && shown("skip_problem_command"));
    // The wrong answer costs Q one point, shown both in Q's score and in the time_bonus caption.
    EXPECT_EQ(caption("q_player_score_label"), QStringLiteral("Score -1"));
    EXPECT_EQ(caption("time_bonus"), QStringLiteral("Q's Score  -1"));
    EXPECT_EQ(corner_colour("q_player_label"), grey);
    EXPECT_EQ(corner_colour("p_player_label"), black);

    QTest::keyClick(window.get(), Qt::Key_P);
    EXPECT_TRUE(shown("p_player_border_shape"));
    EXPECT_FALSE(shown("skip_problem_command") || shown("p_combat_instructions_label"));
    EXPECT_EQ(caption("instruction_label"), QStringLiteral("Player P please click on the correct answer."));
    EXPECT_EQ(caption("average_score_label"), QStringLiteral("Time Left 7"));
    // Besides the border, the engine's own state must record that P buzzed.
    EXPECT_TRUE(board.state.p_buzzed);
}

}  // namespace
}  // namespace duo
