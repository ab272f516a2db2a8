#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "main_window.h"
#include "qt_platform.h"
#include "quiet_log.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "sound_loader.h"
#include "version.h"

int main(int argc, char** argv) {
    // Help, the version and mistakes are printed before any window exists.
    const duo::Start start = duo::start_from_command_line(argc, argv);
    if (start.ends()) return start.exit_status;
    duo::quiet_qt_messages();
    // Reading the system's font configuration is the longest single step
    // before the first frame; it runs on a second core while Qt starts.
    std::thread fonts([] { FcInit(); });
    Q_INIT_RESOURCE(media);
    int qt_argc = 1;  // the options are ours: Qt reads none of them
    QApplication application(qt_argc, argv);
    QApplication::setApplicationName(QStringLiteral("Algebra - Duomara"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(duo::application_id));

    // The data file and any replacement sounds live in the folder the
    // command line chose: by default the one the game is started from.
    const std::filesystem::path working_dir = start.data_dir;
    fonts.join();
    duo::QtPlatform platform(working_dir);
    duo::SoundLoader sound(working_dir);
    platform.set_sound(&sound);

    duo::App app(platform);
    duo::WindowSet windows(app);
    // Message boxes belong to the main window.
    if (duo::MainWindow* main_window = windows.window(duo::Slot::main)) platform.set_dialog_parent(main_window);
    // A logout asks the quit question like the close box; a No keeps the
    // desktop session, and the game, going.
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, &application,
        [&windows](QSessionManager& session) {
            if (!session.allowsInteraction()) return;
            const bool may_end = windows.session_closing();
            session.release();
            if (!may_end) session.cancel();
        },
        Qt::DirectConnection);
    const int status = QApplication::exec();
    if (!sound.stop()) {
        // A sound server that does not answer holds the sound thread, and
        // the audio library's clean-up would wait for it. Every file is
        // closed after each access: nothing is lost by ending here.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
