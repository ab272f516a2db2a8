#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "main_window.h"
#include "qt_platform.h"
#include "screens/app.h"
#include "sound_player.h"

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(media);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Algebra - Duomara"));

    // The data file and any replacement sounds live in the folder the game
    // is started from.
    const std::filesystem::path working_dir = std::filesystem::current_path();
    duo::QtPlatform platform(working_dir);
    duo::SoundPlayer sound(working_dir);
    platform.set_sound(&sound);

    duo::App app(platform);
    duo::MainWindow window(app);
    platform.set_dialog_parent(&window);
    window.show();
    // The audio output is opened once the first frame is on screen.
    QTimer::singleShot(0, &window, [&sound] { sound.prepare(); });
    return QApplication::exec();
}
