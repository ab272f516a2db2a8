// The sound service the game starts with. Sounds are never waited for: the
// sound library (Qt Multimedia and the audio system behind it) is loaded,
// and every sound is played, on a thread of its own, started by the first
// sound. A play request is posted there and the window's thread goes on at
// once, whatever the sound server does; a request that has waited too long
// behind a slow server is dropped, as its moment has passed.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include <QString>

#include "qt_platform.h"

class QObject;
class QTemporaryDir;
class QThread;

namespace duo {

class SoundLoader final : public SoundService {
public:
    // `program_dir` is where the program runs from: by default the
    // application's own folder.
    explicit SoundLoader(std::filesystem::path working_dir, QString program_dir = {});
    ~SoundLoader() override;
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    void play_wave(std::string_view file) override;
    void beep() override;
    // The sound thread has loaded the library and made its player.
    bool loaded() const { return loaded_->load(); }
    // The library file the sound thread loaded, once loaded() is true.
    QString library_file() const;
    // Ends the sound thread and removes the temporary folder of the sounds'
    // padded copies; false when the thread has not ended within a second,
    // held up by a sound server that does not answer. The audio library's
    // own clean-up at the end of the process would then wait for it too.
    bool stop();

private:
    void post(std::function<void(SoundService&)> request);

    std::filesystem::path working_dir_;
    QString program_dir_;
    QThread* thread_ = nullptr;  // made by the first sound
    QObject* worker_ = nullptr;  // lives on the thread: the library and its player
    std::unique_ptr<QTemporaryDir> copies_dir_;  // made with the thread, removed by stop()
    std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
    struct Found {
        std::mutex mutex;
        QString file;
    };
    std::shared_ptr<Found> found_ = std::make_shared<Found>();
};

}  // namespace duo
