// The baseline for the start-up benchmark: the smallest Qt Widgets program
// that opens a window of the board's size with a menu bar.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.menuBar()->addMenu(QStringLiteral("Level"));
    auto* label = new QLabel(QStringLiteral("start"));
    label->setFixedSize(632, 404);
    window.setCentralWidget(label);
    window.show();
    return QApplication::exec();
}
