// The start-up steps of a run: the data file is created when missing and the
// list of known players is read from it. Both wait on the disk, so they are
// file work (Requests::file_work): what reads runs away from the window's
// thread, and what it found is taken on the window's thread afterwards.
#pragma once

#include <functional>
#include <memory>

#include "engine/settings.h"
#include "ui/platform.h"
#include "text/translation.h"

namespace duo {

// What the player waits for meanwhile.
// TRANSLATORS: shown while the players' names are read at the start.
inline constexpr const char* reading_players_note = N_("Reading the players' file\u2026");

struct FileJob {
    std::function<void()> work;  // reads the disk, away from the window's thread
    std::function<void()> done;  // takes the result, on the window's thread
};

// The start-up's file work. Its `done` tells the player when the file
// cannot be made or read, keeps the list of players in the settings (in the
// order of the sign-in list, with their folded forms) and then runs `then`.
FileJob start_up(Settings& settings, Platform& platform, std::function<void()> then = {});

}  // namespace duo
