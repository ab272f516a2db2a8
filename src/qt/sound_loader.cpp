#include "sound_loader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>

namespace duo {

namespace {

using Clock = std::chrono::steady_clock;

// A sound that could not start within this time after it was asked for
// belongs to a moment gone by.
constexpr auto stale_after = std::chrono::milliseconds(1000);

// How long the end of the program waits for the sound thread to stop. A
// thread held up by a sound server that does not answer is left to the
// end of the process instead.
constexpr int stop_wait_ms = 1000;

// Lives on the sound thread, where it loads the library and holds its player.
class SoundWorker final : public QObject {
public:
    SoundWorker(std::filesystem::path working_dir, QString program_dir, QString copies_dir,
                std::shared_ptr<std::atomic<bool>> loaded, std::function<void(const QString&)> found)
        : working_dir_(std::move(working_dir)),
          program_dir_(std::move(program_dir)),
          copies_dir_(std::move(copies_dir)),
          loaded_(std::move(loaded)),
          found_(std::move(found)) {}
    ~SoundWorker() override {
        player_.reset();  // before the library that holds its code
    }

    SoundService* player() {
        if (tried_) return player_.get();
        tried_ = true;
        // The library stands beside the program in the build folder, in its
        // installed place seen from the installed program's folder (so that an
        // installed tree may move as a whole), or where the system finds it.
        using Create = SoundService* (*)(const char*, const char*);
        library_ = std::make_unique<QLibrary>();
        const QString program = program_dir_.isEmpty() ? QCoreApplication::applicationDirPath() : program_dir_;
        for (const QString& name : {program + QStringLiteral("/libduo_sound.so"),
                                    program + QStringLiteral("/" DUO_SOUND_DIR_FROM_PROGRAM "/libduo_sound.so"),
                                    QStringLiteral("libduo_sound.so")}) {
            library_->setFileName(name);
            if (auto create = reinterpret_cast<Create>(library_->resolve("duo_create_sound_player"))) {
                player_.reset(create(working_dir_.string().c_str(), QFile::encodeName(copies_dir_).constData()));
                found_(name);
                break;
            }
        }
        loaded_->store(player_ != nullptr);
        return player_.get();
    }

private:
    std::filesystem::path working_dir_;
    QString program_dir_;
    QString copies_dir_;
    std::shared_ptr<std::atomic<bool>> loaded_;
    std::function<void(const QString&)> found_;
    bool tried_ = false;
    std::unique_ptr<QLibrary> library_;
    std::unique_ptr<SoundService> player_;  // stays empty when the library is missing: silence
};

}  // namespace

SoundLoader::SoundLoader(std::filesystem::path working_dir, QString program_dir)
    : working_dir_(std::move(working_dir)), program_dir_(std::move(program_dir)) {}

QString SoundLoader::library_file() const {
    const std::lock_guard lock(found_->mutex);
    return found_->file;
}

SoundLoader::~SoundLoader() { stop(); }

bool SoundLoader::stop() {
    if (!thread_) return true;
    thread_->quit();
    const bool ended = thread_->wait(QDeadlineTimer(stop_wait_ms));
    // The copies go in either case: a thread still held up by the sound
    // server plays nothing more before the process ends.
    copies_dir_.reset();
    if (!ended) {
        // The thread and its worker are left to the end of the process.
        return false;
    }
    delete thread_;  // the worker went with the thread's end
    thread_ = nullptr;
    worker_ = nullptr;
    return true;
}

void SoundLoader::post(std::function<void(SoundService&)> request) {
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("sound"));
        // Made here, on the game's thread, so that the end of the program
        // removes it even when the sound thread is held up.
        copies_dir_ = std::make_unique<QTemporaryDir>();
        const QString copies = copies_dir_->isValid() ? copies_dir_->path() : QString();
        auto* worker = new SoundWorker(working_dir_, program_dir_, copies, loaded_,
                                       [found = found_](const QString& file) {
                                           const std::lock_guard lock(found->mutex);
                                           found->file = file;
                                       });
        worker->moveToThread(thread_);
        QObject::connect(thread_, &QThread::finished, worker, &QObject::deleteLater);
        worker_ = worker;
        thread_->start();
    }
    QMetaObject::invokeMethod(
        worker_,
        [worker = static_cast<SoundWorker*>(worker_), request = std::move(request), asked = Clock::now()] {
            if (Clock::now() - asked > stale_after) return;
            if (SoundService* player = worker->player()) request(*player);
        },
        Qt::QueuedConnection);
}

void SoundLoader::play_wave(std::string_view file) {
    post([file = std::string(file)](SoundService& player) { player.play_wave(file); });
}

void SoundLoader::beep() {
    post([](SoundService& player) { player.beep(); });
}

}  // namespace duo
