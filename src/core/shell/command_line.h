// What the command line asks for: help, the version, a report, or a game
// whose data file lives in a chosen folder. Read before any window exists,
// so that --help and --version work without a display.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace duo {

enum class ReportKind { class_overview, mastery };

struct Start {
    // 0 or more: the program ends at once with this status after printing
    // `message` (to standard output for 0, to standard error otherwise).
    int exit_status = -1;
    std::string message;
    // Otherwise: the folder that holds the data file and any own sounds.
    std::filesystem::path data_dir;
    // --report: a report as CSV on standard output, no window; the data
    // folder is only read, never made.
    bool report = false;
    // Which report: --report alone the class overview, --report mastery
    // the mastery of the formulas.
    ReportKind report_kind = ReportKind::class_overview;
    // --lang CODE: the language to speak, before the player's and the
    // desktop's; empty when not given.
    std::string language;

    bool ends() const { return exit_status >= 0; }
};

// Looks up an environment variable; null when it is not set.
using VariableLookup = std::function<const char*(const char*)>;

std::string help_text();

// The arguments after the program's name; `current_dir` is the default
// data folder. Touches nothing.
Start read_command_line(const std::vector<std::string>& args, const VariableLookup& env,
                        const std::filesystem::path& current_dir);

// Creates the data folder when it is missing; a folder that cannot be made
// ends the program with status 1. A report makes nothing.
Start make_data_dir(Start start);

// Both of the above on the real command line and environment, printing the
// message when the program is to end.
Start start_from_command_line(int argc, char** argv);

}  // namespace duo
