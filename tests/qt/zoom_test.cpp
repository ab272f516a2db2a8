// The window grows: every element scales with it, the keys zoom in steps,
// the high-contrast look, the focus ring and the Tab order, and screenshots
// at 200 % and at a screen scale of 2.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "engine/board_screen.h"
#include "file_work.h"
#include "main_window.h"
#include "qt_platform.h"
#include "shell/app.h"

namespace duo {
namespace {

struct Zoomed : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    App app{platform, ScreenId::board};
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        platform.set_sound(&silent);
        window = std::make_unique<MainWindow>(app);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Every drawn element and control on the board, by name, where it is
    // on the panel that holds it (the client area for most).
    std::map<QString, QRect> places() {
        std::map<QString, QRect> out;
        QWidget* surface = window->findChild<QWidget*>(QStringLiteral("client_area"));
        for (QWidget* w : surface->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            const QVariant r = w->property("elementRect");
            out[w->objectName()] = r.isValid() ? r.toRect() : w->geometry();
        }
        return out;
    }
    // Resizes the window so that its client area is `client`.
    void resize_client(QSize client) {
        const QSize chrome = window->size() - window->frame().size();
        window->resize(client + chrome);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->frame().size() == client; }, 2000));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), k, mods);
    }
    void screenshot(const QString& file) {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        ASSERT_TRUE(window->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + file));
    }
};

TEST_F(Zoomed, EveryElementScalesWithTheWindow) {
    // A problem on the board, a wrong answer marked: squares, frames, banner and cross.
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("start_image")), Qt::LeftButton);
    const std::map<QString, QRect> designed = places();
    ASSERT_GT(designed.size(), 100u);
    EXPECT_EQ(designed.at(QStringLiteral("puzzle_square_24")), QRect(269, 186, 35, 23));

    struct Case {
        QSize client;
        double factor;
        QPoint surface;  // where the scaled board stands: centred, the margins spare
    };
    const Case cases[] = {
        {QSize(1264, 808), 2.0, QPoint(0, 0)},
        {QSize(790, 505), 1.25, QPoint(0, 0)},
        {QSize(1400, 606), 1.5, QPoint((1400 - 948) / 2, 0)},  // wider than the board: margins left and right
        {QSize(632, 404), 1.0, QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        resize_client(c.client);
        EXPECT_DOUBLE_EQ(window->frame().factor(), c.factor);
        QWidget* surface = window->findChild<QWidget*>(QStringLiteral("client_area"));
        EXPECT_EQ(surface->geometry(), QRect(c.surface, QSize(std::lround(632 * c.factor), std::lround(404 * c.factor))));
        const std::map<QString, QRect> now = places();
        for (const auto& [name, r] : designed) {
            if (name.startsWith(QLatin1String("correct_step_label"))) continue;  // sized by its text
            auto at = [&](int v) { return static_cast<int>(std::lround(v * c.factor)); };
            const QRect want(QPoint(at(r.left()), at(r.top())), QPoint(at(r.left() + r.width()) - 1, at(r.top() + r.height()) - 1));
            EXPECT_EQ(now.at(name), want) << name.toStdString();
        }
        // What a screen reader is told of a picture's place follows too.
        QWidget* strip = window->findChild<QWidget*>(QStringLiteral("status_bar_image"));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(strip);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->rect(), QRect(surface->mapToGlobal(QPoint(0, std::lround(383 * c.factor))),
                                      QSize(std::lround(632 * c.factor), std::lround(404 * c.factor) - std::lround(383 * c.factor))));
        // Text is set afresh at the new size, not stretched.
        const int px = window->findChild<QWidget*>(QStringLiteral("skip_problem_command"))->font().pixelSize();
        EXPECT_EQ(px, std::lround(9.75 * 96 / 72 * c.factor));
        // The zoom reaches the settings, and the View menu's items follow.
        EXPECT_EQ(app.settings.zoom_percent, std::lround(c.factor * 100));
    }
    // The spare margin is the board's background.
    resize_client(QSize(1400, 606));
    const QImage shot = window->frame().grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 300), QColor(0, 255, 255));
    EXPECT_EQ(shot.pixelColor(1394, 300), QColor(0, 255, 255));
}

TEST_F(Zoomed, KeysZoomInStepsWithinTheScreensRoom) {
    const int limit = app.settings.zoom_limit;
    ASSERT_GE(limit, 100);
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        key(Qt::Key_Plus, Qt::ControlModifier);
        seen.push_back(app.settings.zoom_percent);
    }
    EXPECT_EQ(seen.back(), limit);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], std::min(limit, 125 + 25 * static_cast<int>(i)));
    EXPECT_EQ(window->frame().size(), window->frame().size_at(limit / 100.0));
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(app.settings.zoom_percent, std::max(100, limit - 25));
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(app.settings.zoom_percent, 100);
    EXPECT_EQ(window->frame().size(), QSize(632, 404));
    // The View menu names the keys beside its items.
    QAction* zoom_in = window->action("zoom_in_menu");
    ASSERT_NE(zoom_in, nullptr);
    EXPECT_EQ(zoom_in->shortcut().toString(), QStringLiteral("Ctrl++"));
}

TEST_F(Zoomed, TabVisitsStartThenAnswersThenFormulaBoxesInsideARing) {
    QWidget* surface = window->findChild<QWidget*>(QStringLiteral("client_area"));
    auto tabs = [&](int n) {
        surface->setFocus();
        QStringList out;
        for (int i = 0; i < n; ++i) {
            key(Qt::Key_Tab);
            out << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return out;
    };
    EXPECT_EQ(tabs(1), QStringList{QStringLiteral("start_image")});
    // Space on the focused start button starts the problem, as everywhere.
    key(Qt::Key_Space);
    ASSERT_EQ(app.board()->state.problem_count, 1);
    app.tick(100);  // the problem clock opens the answers
    window->sync();
    EXPECT_EQ(tabs(5), (QStringList{"puzzle_square_24", "puzzle_square_25", "puzzle_square_26", "puzzle_square_27",
                                    "puzzle_square_28"}));
    // The ring: two lines around the control, black outside, white inside.
    const FocusRing& ring = window->focus_ring();
    ASSERT_EQ(ring.target(), QApplication::focusWidget());
    ASSERT_TRUE(ring.isVisible());
    const QRect square = window->findChild<QWidget*>(QStringLiteral("puzzle_square_28"))->property("elementRect").toRect();
    EXPECT_EQ(ring.geometry(), square.adjusted(-4, -4, 4, 4).translated(surface->pos()));
    const QImage shot = window->frame().grab().toImage();
    const QPoint outer = ring.geometry().topLeft() + QPoint(1, ring.height() / 2);
    EXPECT_EQ(shot.pixelColor(outer), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(outer + QPoint(2, 0)), QColor(255, 255, 255));
    // In a window wider than the board, the ring stays around the square.
    resize_client(QSize(1000, 404));
    EXPECT_EQ(ring.geometry(), square.adjusted(-4, -4, 4, 4).translated(surface->pos()));
    EXPECT_EQ(surface->pos(), QPoint((1000 - 632) / 2, 0));
    // The digit keys keep their meaning while a square has the focus.
    const int right = [&] {
        for (int n = 1; n <= 5; ++n)
            if (app.board()->screen.puzzle_square[23 + n].caption == std::to_string(app.board()->state.correct_answer))
                return n;
        return 1;
    }();
    key(static_cast<Qt::Key>(Qt::Key_0 + right));
    EXPECT_TRUE(app.board()->screen.correct_image.visible);
}

TEST_F(Zoomed, HighContrastRedrawsTheBoardAndComesBack) {
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("start_image")), Qt::LeftButton);
    auto colour_at = [&](const char* name) {
        QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
        return w->grab().toImage().pixelColor(w->property("elementRect").isValid() ? 14 : 2, 2);
    };
    EXPECT_EQ(colour_at("puzzle_square_24"), QColor(255, 0, 255));
    window->action("high_contrast_menu")->trigger();
    ASSERT_TRUE(app.settings.high_contrast);
    EXPECT_TRUE(window->action("high_contrast_menu")->isChecked());
    const Rgb ground = ground_colour(Look::high_contrast, magenta);
    EXPECT_EQ(colour_at("puzzle_square_24"), QColor(ground.r, ground.g, ground.b));
    screenshot(QStringLiteral("board_high_contrast.png"));
    window->action("high_contrast_menu")->trigger();
    EXPECT_EQ(colour_at("puzzle_square_24"), QColor(255, 0, 255));
}

// At 200 % by the window's own zoom, and at a screen scale of 2 (a run of
// this very test in a program of its own): both drawn afresh, so the
// picture has twice the pixels of the designed board.
TEST_F(Zoomed, ScreenshotsAt200PercentAndAtScreenScale2) {
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("start_image")), Qt::LeftButton);
    const bool scaled_screen = qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2");
    if (!scaled_screen) resize_client(QSize(1264, 808));
    const QPixmap shot = window->frame().grab();
    EXPECT_EQ(shot.size() / shot.devicePixelRatio() * (scaled_screen ? 2 : 1), QSize(1264, 808));
    EXPECT_EQ(shot.toImage().size(), QSize(1264, 808));
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    ASSERT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR "/") +
                          (scaled_screen ? QStringLiteral("board_scale_factor_2.png") : QStringLiteral("board_zoom_200.png"))));
    if (scaled_screen) return;
    QProcess again;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    again.setProcessEnvironment(env);
    again.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Zoomed.ScreenshotsAt200PercentAndAtScreenScale2")});
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_EQ(again.exitCode(), 0) << again.readAll().toStdString();
}

// Sign-in, the summary and the help window grow and take the high-contrast
// look too; the spare margin is each screen's background as the look draws it.
TEST(ZoomedScreens, SignInSummaryAndHelpInHighContrastAt150Percent) {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    platform.set_sound(&silent);
    App app(platform, ScreenId::sign_in);
    app.settings.player_name = "Ann Lee";
    for (int score : {100, 1234}) {
        app.settings.game_score = static_cast<std::int16_t>(score);
        app.store_game();
    }
    app.settings.high_contrast = true;
    WindowSet windows(app);
    struct Step {
        const char* file;
        std::function<void()> go;
        Slot slot;
    };
    const Step steps[] = {
        {"high_contrast_sign_in_150.png", [] {}, Slot::main},
        {"high_contrast_summary_150.png", [&] {
             app.show(ScreenId::summary);
             app.tick(0);  // carries the request out
         }, Slot::main},
        {"high_contrast_help_150.png",
         [&] {
             Event scoring;
             scoring.kind = Event::Kind::menu;
             scoring.element = "Scoring_menu";
             app.dispatch(scoring);
         },
         Slot::help},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.file);
        step.go();
        ASSERT_TRUE(testing::finish_file_work(app));  // the summary reads its scores first
        ASSERT_NE(app.screen(step.slot), nullptr);
        windows.sync_all();
        MainWindow* window = windows.window(step.slot);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const Window& designed = app.screen(step.slot)->window();
        const QSize client = window->frame().size_at(1.5) + QSize(60, 0);
        window->resize(client + window->size() - window->frame().size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->frame().size() == client; }, 2000));
        EXPECT_DOUBLE_EQ(window->frame().factor(), 1.5);
        const QImage shot = window->frame().grab().toImage();
        const Rgb ground = ground_colour(Look::high_contrast, designed.back);
        EXPECT_EQ(shot.pixelColor(client.width() - 3, client.height() / 2), QColor(ground.r, ground.g, ground.b));
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        ASSERT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR "/") + QString::fromLatin1(step.file)));
    }
}

}  // namespace
}  // namespace duo
