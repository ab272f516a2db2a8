// The progress chart of 10,000 games: how long the chart view takes to build
// and draw it, offscreen. Prints the median of its runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "chart_view.h"
#include "players/progress.h"

int main(int argc, char** argv) {
    // The platform has to be chosen before QApplication is built, so the chart draws with no
    // display attached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 21;

    // A player's games of one kind, a few a day, scores rising with noise.
    duo::PlayerProgress progress("Ann");
    duo::PlayerRecord r;
    r.player_name = "Ann";
    r.game_number = 205;
    r.hint_delay = 30;
    for (int i = 0; i < games; ++i) {
        // Four games a day in 28-day months, so game 5000 falls on day 1250 and is dated
        // 09-19-2003.
        const int day = i / 4;
        const int month = 1 + (day / 28) % 12, dom = 1 + day % 28, year = 2000 + day / (28 * 12);
        char date[16];
        std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, dom, year);
        r.game_date = date;
        // Scores climb from 600 towards 1200, with 0 to 199 of spread added from the prime
        // multiplier.
        r.game_score = static_cast<std::int16_t>(600 + (i * 600) / games + (i * 7919) % 200);
        progress.add(r);
    }
    const duo::ProgressSeries series = progress.series({205, false, 0});
    duo::Chart chart;
    for (const auto& p : series.points) {
        chart.points.push_back({p.day, static_cast<double>(p.score), p.date});
        // Each game is both a dot at its score and a vertex of the average line, which has no date
        // label.
        chart.line.push_back({p.day, p.moving_average, {}});
    }
    for (const auto& b : series.bands) chart.bands.push_back({double(b.from), double(b.to), b.name});
    chart.points_name = "Score";
    chart.line_name = "Average of the last ten";

    duo::ChartView view(nullptr, "progress_chart", -1, [](const duo::Event&) {});
    view.resize(884, 384);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        view.show_chart(chart);
        // Grabbing the widget forces a paint, so each run times the drawing as well as building
        // the chart.
        const QPixmap drawn = view.grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // After sorting, index size/2 is the median: with 21 runs, the eleventh time.
    std::printf("chart of %d games (%zu points), %d runs: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", games,
                chart.points.size(), runs, ms[ms.size() / 2], ms.front(), ms.back());
    return 0;
}
