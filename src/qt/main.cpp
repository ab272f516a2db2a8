#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "main_window.h"
#include "qt_platform.h"
#include "quiet_log.h"
#include "screens/app.h"
#include "sound_loader.h"

int main(int argc, char** argv) {
    duo::quiet_qt_messages();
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
    duo::MainWindow window(app);
    platform.set_dialog_parent(&window);
    window.show();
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
