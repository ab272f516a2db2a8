#include "sound_loader.h"

#include <QCoreApplication>

namespace duo {

SoundLoader::SoundLoader(std::filesystem::path working_dir) : working_dir_(std::move(working_dir)) {}

SoundLoader::~SoundLoader() {
    player_.reset();  // before the library that holds its code goes
}

SoundService* SoundLoader::player() {
    if (tried_) return player_.get();
    tried_ = true;
    // The library stands beside the program, or where the program was linked to find it.
    using Create = SoundService* (*)(const char*);
    for (const QString& name : {QCoreApplication::applicationDirPath() + QStringLiteral("/libduo_sound.so"),
                                QStringLiteral("libduo_sound.so")}) {
        library_.setFileName(name);
        if (auto create = reinterpret_cast<Create>(library_.resolve("duo_create_sound_player"))) {
            player_.reset(create(working_dir_.string().c_str()));
            break;
        }
    }
    return player_.get();
}

void SoundLoader::play_wave(std::string_view file) {
    if (auto* p = player()) p->play_wave(file);
}

void SoundLoader::beep() {
    if (auto* p = player()) p->beep();
}

}  // namespace duo
