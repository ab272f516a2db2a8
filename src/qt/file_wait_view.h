// How a window shows that the game waits on the data file: a busy pointer
// at once, and the core's short line about it along the bottom of the
// client area once the core says it is due.
#pragma once

#include <QTimer>
#include <functional>

#include "shell/app.h"

class QLabel;
class QMainWindow;

namespace duo {

class FileWaitView final {
public:
    // `due` runs when the line is due to show: the window syncs again.
    FileWaitView(QMainWindow* window, std::function<void()> due);
    ~FileWaitView();
    FileWaitView(const FileWaitView&) = delete;
    FileWaitView& operator=(const FileWaitView&) = delete;

    void show(const App::FileWait& wait);
    void clear() { show(App::FileWait{}); }

private:
    QMainWindow* window_;
    QLabel* note_;
    QTimer due_;
    bool busy_shown_ = false;
};

}  // namespace duo
