// My Progress and the Class Overview in their windows: the chart and the
// table drawn by the renderer, a header click that sorts, the chart's points
// told by the keyboard, screenshots; and --report run as a program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "chart_view.h"
#include "data_table_view.h"
#include "file_work.h"
#include "main_window.h"
#include "qt_platform.h"
#include "shell/app.h"

namespace duo {
namespace {

// Builds one data-file record ending in CRLF. For example, line("Ann", "05-13-2026", 203, 850)
// gives "Ann","05-13-2026",203,#FALSE#,850,30,0 followed by \r\n.
std::string line(const std::string& name, const std::string& date, int game, int score) {
    return "\"" + name + "\",\"" + date + "\"," + std::to_string(game) + ",#FALSE#," + std::to_string(score) +
           ",30,0\r\n";
}

// Ann's games of level 2, and one game each of two other players.
std::string class_file() {
    // Zed comes first in the file and bea last, with Ann's 24 games between them.
    std::string bytes = line("Zed", "04-30-2026", 101, 640);
    // The day is zero-padded, so i = 0 gives 05-01 and i = 9 gives 05-10. The score is 760 + 13i -
    // (i%3)*40, so i = 0 gives 760, i = 2 gives 706, i = 22 gives 1006 and i = 23 gives 979.
    for (int i = 0; i < 24; ++i)
        bytes += line("Ann", "05-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "-2026", 203,
                      760 + 13 * i - (i % 3) * 40);
    return bytes + line("bea", "06-01-2026", 222, 1240);
}

struct ProgressWindows : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform{dir.path().toStdString()};
    SilentSound silent;
    std::unique_ptr<App> app;
    std::unique_ptr<WindowSet> windows;

    void SetUp() override {
        platform.set_sound(&silent);
        // The file is written in binary mode so the CRLF endings stay as written. The temporary
        // stream is closed at the end of the statement, before the App is made.
        std::ofstream(dir.filePath(QStringLiteral("amath.txt")).toStdString(), std::ios::binary) << class_file();
        app = std::make_unique<App>(platform, ScreenId::board);
        app->settings.player_name = "Ann";
        app->settings.game_number = 203;
        // The window set is made last, after the player name and game number are set.
        windows = std::make_unique<WindowSet>(*app);
    }
    void choose(const std::string& action) {
        QAction* a = windows->window(Slot::main)->action(action);
        ASSERT_NE(a, nullptr) << action;
        // The action is looked up on the main window.
        a->trigger();
        // The windows open once the data file has been read.
        ASSERT_TRUE(testing::finish_file_work(*app, [&] { windows->sync_all(); }));
    }
    template <class W>
    W* find(Slot slot, const char* name) {
        // Returns null when the slot has no window yet, so callers assert on the result.
        MainWindow* w = windows->window(slot);
        return w ? w->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    void screenshot(Slot slot, const QString& file) {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        ASSERT_TRUE(windows->window(slot)->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + file));
    }
};

TEST_F(ProgressWindows, TheChartTellsEachPointByKeyboardAndReadsAsItsSummary) {
    choose("my_progress_menu");
    auto* chart = find<ChartView>(Slot::progress, "progress_chart");
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(windows->window(Slot::progress)->isVisible());
    // Only Ann's games are counted. Her last ten (i = 14 to 23) sum to 9565, and 956.5 is shown as
    // 956. Dates are shown year first.
    EXPECT_EQ(chart->accessibleName().toStdString(),
              "24 games from 2026-05-01 to 2026-05-24, average of the last ten 956, rank VETERAN");
    ASSERT_NE(chart->chart(), nullptr);
    EXPECT_EQ(chart->chart()->series().size(), 8 + 3);  // the bands, the points, the average, the focus mark
    screenshot(Slot::progress, QStringLiteral("progress_chart.png"));

    // The keyboard comes to the chart on the latest game.
    QApplication::setActiveWindow(windows->window(Slot::progress));
    // Focus given by Tab lands on the latest point, index 23.
    chart->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(chart->told().toStdString(), "2026-05-24: 979");
    struct Step {
        Qt::Key key;
        int point;
        std::string told;
    };
    // Left, Right, Home and End move between points, and Left on the first point or Right on the
    // last leaves focus where it is. The accessible description must match the told text after
    // each step.
    for (const Step& s : {Step{Qt::Key_Left, 22, "2026-05-23: 1006"}, Step{Qt::Key_Home, 0, "2026-05-01: 760"},
                          Step{Qt::Key_Left, 0, "2026-05-01: 760"}, Step{Qt::Key_Right, 1, "2026-05-02: 733"},
                          Step{Qt::Key_End, 23, "2026-05-24: 979"}, Step{Qt::Key_Right, 23, "2026-05-24: 979"}}) {
        QTest::keyClick(chart, s.key);
        EXPECT_EQ(chart->focused_point(), s.point);
        EXPECT_EQ(chart->told().toStdString(), s.told);
        EXPECT_EQ(chart->accessibleDescription().toStdString(), s.told);
    }
    // The pointer over a point tells it too.
    const int third = 2;
    // Sent to the chart itself: which window the platform puts on top after
    // the file work does not matter here.
    const QPointF at = chart->point_position(third);
    // A move with no buttons held, placed on the third point (i = 2, score 706).
    QMouseEvent move(QEvent::MouseMove, at, chart->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(chart->viewport(), &move);
    EXPECT_EQ(chart->told().toStdString(), "2026-05-03: 706");
}

TEST_F(ProgressWindows, AHeaderClickSortsTheTable) {
    choose("class_overview_menu");
    auto* table = find<DataTableView>(Slot::class_overview, "overview_table");
    ASSERT_NE(table, nullptr);
    const auto players = [&] {
        std::vector<std::string> out;
        for (int r = 0; r < table->rowCount(); ++r) out.push_back(table->item(r, 0)->text().toStdString());
        return out;
    };
    using Names = std::vector<std::string>;
    ASSERT_EQ(table->columnCount(), 9);
    EXPECT_EQ(table->horizontalHeaderItem(8)->text().toStdString(), "Next recommended game");
    // bea comes before Zed, so the order does not follow byte order, where the capital Z would
    // sort first.
    EXPECT_EQ(players(), (Names{"Ann", "bea", "Zed"}));
    const auto click_header = [&](int column) {
        QHeaderView* h = table->horizontalHeader();
        // Clicks the middle of the section's visible part of the header.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    };
    // Rows that tie keep the order of the file.
    click_header(1);
    // Zed and bea have one game each and Ann 24. The tie keeps Zed, who comes first in the file,
    // ahead of bea in both directions.
    EXPECT_EQ(players(), (Names{"Zed", "bea", "Ann"}));
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    click_header(1);
    EXPECT_EQ(players(), (Names{"Ann", "Zed", "bea"}));
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // By the highest scores, 640 for Zed, 1033 for Ann and 1240 for bea, the order is Zed, Ann,
    // bea.
    click_header(4);
    EXPECT_EQ(players(), (Names{"Zed", "Ann", "bea"}));
    EXPECT_EQ(table->item(0, 4)->textAlignment(), int(Qt::AlignVCenter | Qt::AlignRight));
    screenshot(Slot::class_overview, QStringLiteral("class_overview.png"));
}

TEST_F(ProgressWindows, ThePdfHoldsTheTable) {
    const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
    // One name has non-ASCII UTF-8 bytes and the characters & and <, which markup would read
    // specially.
    TableDocument table{"Class Overview", {"Player", "Games"}, {{"Ann", "24"}, {"Zo\xC3\xAB & <b>", "1"}}};
    // An empty message means the file was written.
    EXPECT_EQ(platform.write_table_pdf(pdf.toStdString(), table), "");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file starts with the bytes %PDF-.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    const std::string nowhere = dir.filePath(QStringLiteral("no/such/folder/class.pdf")).toStdString();
    EXPECT_EQ(platform.write_table_pdf(nowhere, table), "The file " + nowhere + " could not be written.");
}

TEST(Report, TheProgramWritesTheCsvOrSaysWhyNot) {
    QTemporaryDir dir;
    // Only the good record shows in the expected report, so the damaged line is left out.
    std::ofstream(dir.filePath(QStringLiteral("amath.txt")).toStdString(), std::ios::binary)
        << line("Ann", "05-13-2026", 203, 850) << "damaged\r\n";
    struct Case {
        QStringList args;
        int status;
        QByteArray out, err;
    };
    const QString missing = dir.filePath(QStringLiteral("missing"));
    // A readable folder gives the CSV with CRLF endings, status 0 and nothing on stderr. A missing
    // folder gives status 1, nothing on stdout, and the system's error text after the path.
    const Case cases[] = {
        {{"--report", "--data-dir", dir.path()}, 0,
         "Player,Games,First played,Last played,Highest score,Last game,Average of last 10,Rank,Next recommended "
         "game\r\nAnn,1,2026-05-13,2026-05-13,850,Level 2  any of three functions; Calculate Value; Ten Problem "
         "Game,850,LEARNER,Algebra Game...Level 2...Choose Formula \r\n",
         ""},
        {{"--report", "--data-dir", missing}, 1, "",
         "algebra-duomara: cannot read the data folder " + missing.toUtf8() + ": No such file or directory\n"},
    };
    // The program people start, and the window program run by itself.
    for (const char* file : {GAME_PROGRAM, WINDOW_PROGRAM})
        for (const Case& c : cases) {
            SCOPED_TRACE(file);
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // With no display and a platform name no Qt plugin has, any attempt to open a window
            // makes the program fail, and the checks below would see it.
            env.remove(QStringLiteral("DISPLAY"));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-at-all"));
            program.setProcessEnvironment(env);
            program.start(QString::fromUtf8(file), c.args);
            // The test allows each run 20 s to finish.
            ASSERT_TRUE(program.waitForFinished(20000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), c.status);
            EXPECT_EQ(program.readAllStandardOutput().toStdString(), c.out.toStdString());
            EXPECT_EQ(program.readAllStandardError().toStdString(), c.err.toStdString());
        }
    EXPECT_FALSE(QDir(missing).exists());  // a report makes no folder
}

}  // namespace
}  // namespace duo
