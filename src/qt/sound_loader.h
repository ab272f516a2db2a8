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
    // `program_dir` is where the program runs from: by default the
    // application's own folder.
    explicit SoundLoader(std::filesystem::path working_dir, QString program_dir = {});
    ~SoundLoader() override;

    void play_wave(std::string_view file) override;
    void beep() override;
    bool loaded() const { return player_ != nullptr; }
    QString library_file() const { return library_.fileName(); }  // the one tried last

private:
    SoundService* player();

    std::filesystem::path working_dir_;
    QString program_dir_;
    bool tried_ = false;
    QLibrary library_;
    std::unique_ptr<SoundService> player_;  // stays empty when the library is missing: silence
};

}  // namespace duo
