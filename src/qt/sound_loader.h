// The sound service the game starts with: the sound library (Qt Multimedia
// and the audio system behind it) is loaded by the first sound, so that a
// board waiting for its first click neither waits for it nor holds it.
#pragma once

#include <QLibrary>
#include <filesystem>
#include <memory>

#include "qt_platform.h"

namespace duo {

class SoundLoader final : public SoundService {
public:
    explicit SoundLoader(std::filesystem::path working_dir);
    ~SoundLoader() override;

    void play_wave(std::string_view file) override;
    void beep() override;
    bool loaded() const { return player_ != nullptr; }

private:
    SoundService* player();

    std::filesystem::path working_dir_;
    bool tried_ = false;
    QLibrary library_;
    std::unique_ptr<SoundService> player_;  // stays empty when the library is missing: silence
};

}  // namespace duo
