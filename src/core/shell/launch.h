// The game is two programs. algebra-duomara, the one people start, needs
// nothing but this core: it speaks the language, answers the command line
// (help, the version, mistakes, the report) and otherwise hands the process
// over to the window program, which holds the Qt front end. Loading Qt and
// its libraries is paid only when a window is to open.
#pragma once

#include <filesystem>
#include <ostream>
#include <system_error>

#include "shell/command_line.h"

namespace duo {

// The folder of the running program's file, as /proc/self/exe names it;
// empty, with `error` set, when the system does not say.
std::filesystem::path own_folder(std::error_code& error);

// The message catalogues of the running program: beside it in its build
// folder, else installed with it, `installed_from_program` being their
// folder's path relative to the program's.
std::filesystem::path own_locale_dir(const std::filesystem::path& installed_from_program);

// Whether the program in `program_dir` runs from its build folder: only
// there does the CMake cache stand beside it.
bool is_build_folder(const std::filesystem::path& program_dir);

// The window program's file: beside the launcher in its build folder, else
// installed, `installed_from_launcher` being that file's path relative to
// the launcher's folder (so that an installed tree may move as a whole).
std::filesystem::path window_program_for(const std::filesystem::path& launcher_dir,
                                         const std::filesystem::path& installed_from_launcher);

// What both programs do before any window exists: speak the language asked
// for (--lang, else the desktop's; `locale_dir` holds the catalogues), print
// the help, the version or a mistake, or write the report. The start comes
// back ended, with the exit status, when that was all; otherwise it holds
// what the window needs (the data folder is made by then).
Start answer_without_window(int argc, char** argv, const std::filesystem::path& locale_dir);

// Replaces this process with the window program (see window_program_for),
// with `argv` unchanged and the same environment. Returns only when it
// cannot, after saying why on `err`: then the exit status, 1.
int start_window_program(const std::filesystem::path& installed_from_launcher, char** argv, std::ostream& err);

}  // namespace duo
