// The game's sounds through Qt Multimedia.
//
// play_wave() starts a wave file and returns at once; a new wave cuts off the
// one still playing. A file of that name in the working folder is played if
// there is one, so a player can replace any sound; otherwise the copy bundled
// with the program. A missing, broken or implausible file plays nothing. The beep has a
// player of its own, so it sounds over a wave rather than cutting it off.
//
// Constructing a SoundPlayer opens nothing: the audio output is set up by
// prepare(), or by the first sound, so the first frame never waits for it.
//
// The effects play padded copies of the files, written to `copies_dir`; the
// caller that gives the folder removes it. Without one, the player makes a
// temporary folder of its own and removes it when it goes.
#pragma once

#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "qt_platform.h"

class QSoundEffect;
class QTemporaryDir;

namespace duo {

class SoundPlayer final : public SoundService {
public:
    explicit SoundPlayer(std::filesystem::path working_dir, QString copies_dir = {});
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Sets the audio output up and loads the beep. Call it once the window is
    // on screen (a zero-time single-shot timer will do); calling it again
    // does nothing.
    void prepare();

    void play_wave(std::string_view file) override;
    void beep() override;

private:
    // The file to play for a name: the working folder's, else the bundled
    // one; empty when there is neither.
    QString locate(const QString& name) const;
    // The effect that plays a file, made on first use; null when the file
    // cannot be played.
    QSoundEffect* effect_for(const QString& path);

    std::filesystem::path working_dir_;
    bool prepared_ = false;
    QString copies_dir_;                           // the padded copies the effects play
    std::unique_ptr<QTemporaryDir> own_copies_dir_;  // made by prepare() when none was given
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;  // by the file's path
    QSoundEffect* playing_ = nullptr;          // the last wave started
    QSoundEffect* beep_ = nullptr;
};

}  // namespace duo
