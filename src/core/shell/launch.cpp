#include "shell/launch.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

#include "text/translation.h"
#include "shell/language.h"
#include "shell/report.h"

namespace duo {

namespace {

// The window program's file name, beside the launcher in the build folder.
constexpr const char* window_program_name = "algebra-duomara-window";

}  // namespace

std::filesystem::path own_folder(std::error_code& error) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path own_locale_dir(const std::filesystem::path& installed_from_program) {
    std::error_code error;
    const std::filesystem::path folder = own_folder(error);
    return locale_dir_for(error ? std::filesystem::path(".") : folder, installed_from_program);
}

bool is_build_folder(const std::filesystem::path& program_dir) {
    std::error_code error;
    return std::filesystem::exists(program_dir / "CMakeCache.txt", error);
}

std::filesystem::path window_program_for(const std::filesystem::path& launcher_dir,
                                         const std::filesystem::path& installed_from_launcher) {
    if (is_build_folder(launcher_dir)) return launcher_dir / window_program_name;
    return (launcher_dir / installed_from_launcher).lexically_normal();
}

Start answer_without_window(int argc, char** argv, const std::filesystem::path& locale_dir) {
    // Every text from the first one on is in the language asked for by
    // --lang, else in the desktop's.
    speak(choose_language(language_argument(argc, argv), [](const char* name) -> const char* { return std::getenv(name); },
                          locale_dir));
    // Help, the version and mistakes are printed before any window exists.
    Start start = start_from_command_line(argc, argv);
    if (start.ends()) return start;
    // A report reads the data folder and writes to standard output only;
    // the mastery report's states are those of today on the local calendar.
    if (start.report)
        start.exit_status = start.report_kind == ReportKind::mastery
                                ? write_mastery_report(start.data_dir, local_today(), std::cout, std::cerr)
                                : write_report(start.data_dir, std::cout, std::cerr);
    return start;
}

int start_window_program(const std::filesystem::path& installed_from_launcher, char** argv, std::ostream& err) {
    std::error_code error;
    const std::filesystem::path folder = own_folder(error);
    if (error) {
        // TRANSLATORS: an error when the game starts; {1} is the system's message.
        err << "algebra-duomara: " << fill(_("cannot find the game's own folder: {1}"), {error.message()}) << "\n"
            << std::flush;
        return 1;
    }
    const std::filesystem::path program = window_program_for(folder, installed_from_launcher);
    std::fflush(nullptr);
    ::execv(program.c_str(), argv);
    const std::string why = std::strerror(errno);
    // TRANSLATORS: an error when the game starts: the program that opens its
    // windows is missing or broken. {1} is that program's file, {2} the
    // system's message.
    err << "algebra-duomara: " << fill(_("cannot start the game's window program {1}: {2}"), {program.string(), why})
        << "\n"
        << std::flush;
    return 1;
}

}  // namespace duo
