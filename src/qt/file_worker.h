// Where the game's file work runs: a thread of its own, one piece after
// another in the order posted, so that the window never waits on the disk.
// Each piece, once done, is reported on the window's thread, in order.
#pragma once

#include <functional>
#include <memory>

class QObject;
class QThread;

namespace duo {

class FileWorker final {
public:
    FileWorker();
    ~FileWorker();
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;

    // Runs `work` on the file thread (started by the first piece), then
    // `finished` and the after-hook on the window's thread.
    void post(std::function<void()> work, std::function<void()> finished);
    // Runs on the window's thread after each piece's `finished`: the
    // windows show what it changed.
    void set_after_finished(std::function<void()> after);
    // Lets the pieces posted so far run, then ends the thread. False when it
    // has not ended within `wait_ms`, held up by a disk that does not
    // answer: the thread is then left to the end of the process, which
    // must end without waiting for it.
    bool stop(int wait_ms);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    QObject* worker_ = nullptr;  // lives on the thread
};

}  // namespace duo
