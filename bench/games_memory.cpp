// Plays Ten Problem Games one after another through the real windows, as a
// player at the keyboard would (Enter, an answer key, Enter; "show scores";
// "Play the same game again"), and prints the resident memory after each
// tenth game. Offscreen, with no sound.
//   games_memory <games> <data-folder>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/board_screen.h"
#include "main_window.h"
#include "qt_platform.h"
#include "quiet_log.h"
#include "shell/app.h"

namespace {

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void press(QWidget* window, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &up);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: games_memory <games> <data-folder>\n");
        return 2;
    }
    const int games = std::atoi(argv[1]);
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
    app.reload_board();
    app.tick(0);
    duo::WindowSet windows(app);

    int finished = 0, answer = 0;
    std::printf("%8s %12s\n", "games", "RSS (KB)");
    std::printf("%8d %12ld\n", 0, resident_kb());
    std::fflush(stdout);
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        // A message box (a promotion's news, a question): its default answer.
        if (QWidget* box = QApplication::activeModalWidget()) return press(box, Qt::Key_Return, QStringLiteral("\r"));
        duo::MainWindow* main = windows.window(duo::Slot::main);
        if (app.main_screen() == duo::ScreenId::summary) {
            auto* again = main->findChild<QPushButton*>(QStringLiteral("PLAY_AGAIN_COMMAND"));
                if (!again || !again->isVisible() || !again->isEnabled()) return;  // the ladders still climb
            ++finished;
            if (finished % 10 == 0) std::printf("%8d %12ld\n", finished, resident_kb());
            std::fflush(stdout);
            if (finished == games) return QCoreApplication::exit(0);  // no quit question
            again->click();
            return;
        }
        duo::BoardScreen* board = app.board();
        if (!board) return;
        if (board->screen.start_image.visible) return press(main, Qt::Key_Return, QStringLiteral("\r"));
        // A problem waits for its answer: the keys 1 to 5 in turn.
        const int key = Qt::Key_1 + answer++ % 5;
        press(main, key, QString(QChar('1' + (key - Qt::Key_1))));
    });
    step.start(15);
    return QApplication::exec();
}
