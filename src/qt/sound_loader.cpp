#include "sound_loader.h"

#include <QCoreApplication>

namespace duo {

SoundLoader::SoundLoader(std::filesystem::path working_dir, QString program_dir)
    : working_dir_(std::move(working_dir)), program_dir_(std::move(program_dir)) {}

SoundLoader::~SoundLoader() {
    player_.reset();  // before the library that holds its code goes
}

SoundService* SoundLoader::player() {
    if (tried_) return player_.get();
    tried_ = true;
    // The library stands beside the program in the build folder, in its
    // installed place seen from the installed program's folder (so that an
    // installed tree may move as a whole), or where the system finds it.
    using Create = SoundService* (*)(const char*);
    const QString program = program_dir_.isEmpty() ? QCoreApplication::applicationDirPath() : program_dir_;
    for (const QString& name : {program + QStringLiteral("/libduo_sound.so"),
                                program + QStringLiteral("/" DUO_SOUND_DIR_FROM_PROGRAM "/libduo_sound.so"),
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
