// What reading the board costs the program: a screen reader's walk of the
// whole accessibility tree of a Figure Formula problem (every element's
// name, role, state and extents, and every cell of the x/y/z table), timed
// with the board's reading order and table, and again with the elements in
// plain stacking order as a baseline; and the window's sync after a tick
// that changes nothing. Offscreen, with no sound. Prints medians.
//   reader_walk <walks> <data-folder>
#include <QAccessible>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "accessibility.h"
#include "engine/board_screen.h"
#include "main_window.h"
#include "qt_platform.h"
#include "quiet_log.h"
#include "shell/app.h"

namespace {

using Clock = std::chrono::steady_clock;

int walk(QAccessibleInterface* node) {
    int nodes = 1;
    volatile int sink = node->text(QAccessible::Name).size() + node->rect().width() + int(node->role()) +
                        int(node->state().invisible);
    (void)sink;
    if (QAccessibleTableInterface* t = node->tableInterface())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) sink = t->cellAt(r, c)->text(QAccessible::Name).size();
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) nodes += walk(child);
    return nodes;
}

template <class F>
double median_us(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: reader_walk <walks> <data-folder>\n");
        return 2;
    }
    const int walks = std::atoi(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    duo::quiet_qt_messages();
    Q_INIT_RESOURCE(media);
    int qt_argc = 1;
    QApplication application(qt_argc, argv);

    duo::QtPlatform platform(argv[2]);
    duo::SilentSound silent;
    platform.set_sound(&silent);
    duo::App app(platform, duo::ScreenId::board);
    app.settings.player_name = "Mia Bench";
    app.settings.player_first_name = "Mia";
    app.settings.game_number = 222;
    app.settings.way_to_play = duo::figure_formula;
    app.reload_board();
    app.tick(0);
    duo::MainWindow window(app);
    window.show();
    duo::Event start;
    start.element = "start_image";
    app.dispatch(start);
    app.tick(100);
    window.sync();

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    const int nodes = walk(root);
    const double ordered = median_us(walks, [&] { walk(root); });
    const double sync = median_us(walks, [&] { window.sync(); });
    duo::set_reading_order(window.findChild<QWidget*>("client_area"), duo::ReadingOrder{});
    const int plain_nodes = walk(root);
    const double plain = median_us(walks, [&] { walk(root); });
    std::printf("a walk of the board's tree, %d nodes with its reading order and table: median %.0f us\n", nodes,
                ordered);
    std::printf("the same walk, %d nodes in stacking order (baseline): median %.0f us\n", plain_nodes, plain);
    std::printf("a sync of the window that changes nothing: median %.1f us\n", sync);
    return 0;
}
