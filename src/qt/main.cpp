#include <QApplication>
#include <QSessionManager>
#include <filesystem>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "main_window.h"
#include "qt_platform.h"
#include "shell/app.h"
#include "sound_loader.h"

int main(int argc, char** argv) {
    // Reading the system's font configuration is the longest single step
    // before the first frame; it runs on a second core while Qt starts.
    std::thread fonts([] { FcInit(); });
    Q_INIT_RESOURCE(media);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Algebra - Duomara"));

    // The data file and any replacement sounds live in the folder the game
    // is started from.
    const std::filesystem::path working_dir = std::filesystem::current_path();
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
    return QApplication::exec();
}
