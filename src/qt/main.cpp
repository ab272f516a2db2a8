#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "main_window.h"
#include "qt_platform.h"
#include "screens/app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Algebra - Duomara"));

    duo::QtPlatform platform(std::filesystem::current_path());
    duo::App app(platform);
    duo::MainWindow window(app);
    platform.set_dialog_parent(&window);
    window.show();
    return QApplication::exec();
}
