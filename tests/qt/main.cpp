// The Qt tests share one QApplication, on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(media);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // ctest runs these on the offscreen platform; DUO_TEST_PLATFORM=xcb runs
    // them in real windows on the X display instead (./dev check, under Xvfb).
    if (!qEnvironmentVariableIsEmpty("DUO_TEST_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qgetenv("DUO_TEST_PLATFORM"));
    QTemporaryDir runtime_dir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime_dir.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
