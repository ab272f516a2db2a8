#include "file_worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace duo {

// What the reports on the window's thread share with the worker: touched on
// the window's thread only.
struct FileWorker::Shared {
    bool alive = true;  // false once the FileWorker is gone
    std::function<void()> after;
};

FileWorker::FileWorker() : shared_(std::make_shared<Shared>()) {}

FileWorker::~FileWorker() {
    shared_->alive = false;
    stop(500);
}

void FileWorker::set_after_finished(std::function<void()> after) { shared_->after = std::move(after); }

void FileWorker::post(std::function<void()> work, std::function<void()> finished) {
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("files"));
        worker_ = new QObject;
        worker_->moveToThread(thread_);
        QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start();
    }
    QMetaObject::invokeMethod(
        worker_,
        [work = std::move(work), finished = std::move(finished), shared = shared_]() mutable {
            work();
            // The report goes to the application object, which outlives
            // every window; it does nothing once the FileWorker is gone.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [finished = std::move(finished), shared] {
                    if (!shared->alive) return;
                    finished();
                    if (shared->after) shared->after();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

bool FileWorker::stop(int wait_ms) {
    if (!thread_) return true;
    // After the pieces already posted: a record on its way is written.
    QMetaObject::invokeMethod(worker_, [thread = thread_] { thread->quit(); }, Qt::QueuedConnection);
    if (!thread_->wait(QDeadlineTimer(wait_ms))) return false;  // left to the end of the process
    delete thread_;  // the worker went with the thread's end
    thread_ = nullptr;
    worker_ = nullptr;
    return true;
}

}  // namespace duo
