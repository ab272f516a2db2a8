#include "shell/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <system_error>

#include "text/translation.h"
#include "version.h"

namespace duo {

namespace {

constexpr std::string_view program_name = "algebra-duomara";

Start ending(int status, std::string message) {
    Start s;
    s.exit_status = status;
    s.message = std::move(message);
    return s;
}

// A mistake in the command line: the error, then the help.
Start usage_error(const std::string& what) {
    return ending(2, std::string(program_name) + ": " + what + "\n\n" + help_text());
}

const char* nonempty(const VariableLookup& env, const char* name) {
    const char* value = env(name);
    return value && *value ? value : nullptr;
}

// $XDG_DATA_HOME/<id>, or ~/.local/share/<id> when XDG_DATA_HOME is unset,
// empty or relative (a relative one is to be ignored).
Start user_data_dir(const VariableLookup& env) {
    std::filesystem::path base;
    if (const char* xdg = nonempty(env, "XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else if (const char* home = nonempty(env, "HOME"); home && std::filesystem::path(home).is_absolute())
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return ending(1, std::string(program_name) + ": " +
                             // TRANSLATORS: an error on the command line; XDG_DATA_HOME and HOME
                             // are names of environment variables.
                             _("cannot find the per-user data folder: neither XDG_DATA_HOME nor HOME is set") + "\n");
    Start s;
    s.data_dir = base / application_id;
    return s;
}

}  // namespace

std::string help_text() {
    // TRANSLATORS: the text of --help, lines of at most 80 characters. {1} is
    // the program's name (algebra-duomara), {2} its folder's name in the
    // per-user data folder. The option names (--data-dir, --user-data,
    // --report, --lang, -h, --help, --version), the report's name mastery,
    // OPTION, DIR, CODE, amath.txt, amath-problems.txt, $XDG_DATA_HOME,
    // XDG_DATA_HOME, ~/.local/share, CSV, z = f(x, y) and the letters N, L,
    // M and D (the report's own, the same in every language) stay as they
    // are.
    return fill(_("Usage: {1} [OPTION]\n"
                  "  or:  {1} --report [mastery] [--data-dir DIR | --user-data]\n"
                  "Algebra - Duomara, a game of functions of two variables: find the rule\n"
                  "z = f(x, y) behind a table of numbers.\n"
                  "\n"
                  "  --data-dir DIR  keep the data file amath.txt and any own sound files\n"
                  "                  in DIR, made when missing; without this option they\n"
                  "                  are kept in the folder the game is started from\n"
                  "  --user-data     keep them in the per-user data folder,\n"
                  "                  $XDG_DATA_HOME/{2},\n"
                  "                  or ~/.local/share/{2}\n"
                  "                  when XDG_DATA_HOME is not set; the desktop menu\n"
                  "                  starts the game this way\n"
                  "  --report        write the class overview of the data file as CSV to\n"
                  "                  standard output and exit, without a window: a row\n"
                  "                  for each player with the games, the first and last\n"
                  "                  days played, the highest score, the last game, the\n"
                  "                  average of its last 10, the rank and the next\n"
                  "                  recommended game\n"
                  "  --report mastery\n"
                  "                  write instead, from the problem log amath-problems.txt,\n"
                  "                  the mastery of the 33 formulas as CSV: a row for each\n"
                  "                  player with the first day logged and a letter for each\n"
                  "                  formula, N new, L learning, M mastered, D due for\n"
                  "                  review today\n"
                  "  --lang CODE     speak the language CODE (de, es, ...) instead of the\n"
                  "                  desktop's\n"
                  "  -h, --help      print this help and exit\n"
                  "  --version       print the version and exit\n"),
                {program_name, application_id});
}

Start read_command_line(const std::vector<std::string>& args, const VariableLookup& env,
                        const std::filesystem::path& current_dir) {
    Start start;
    start.data_dir = current_dir;
    bool folder_chosen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") return ending(0, help_text());
        // TRANSLATORS: the answer to --version; {1} is the version's number.
        if (arg == "--version") return ending(0, fill(_("Algebra - Duomara {1}"), {program_version}) + "\n");

        if (arg == "--report" || arg.starts_with("--report=")) {
            // The report's name, when one follows: a word after --report
            // (an option after it is an option of its own), or after "=".
            ReportKind kind = ReportKind::class_overview;
            const bool named = arg != "--report" || (i + 1 < args.size() && !args[i + 1].starts_with("-"));
            if (named) {
                const std::string name =
                    arg == "--report" ? args[++i] : arg.substr(std::string_view("--report=").size());
                if (name != "mastery")
                    // TRANSLATORS: an error on the command line; {1} is what was
                    // given after --report. The option and mastery stay as they are.
                    return usage_error(fill(_("unknown report '{1}': give --report for the class overview "
                                              "or --report mastery"),
                                            {name}));
                kind = ReportKind::mastery;
            }
            if (start.report && start.report_kind != kind)
                // TRANSLATORS: an error on the command line; the options stay as they are.
                return usage_error(_("give only one of --report and --report mastery"));
            start.report = true;
            start.report_kind = kind;
            continue;
        }
        if (arg == "--lang" || arg.starts_with("--lang=")) {
            // TRANSLATORS: an error on the command line; the option name stays as it is.
            if (arg == "--lang" && i + 1 == args.size()) return usage_error(_("option '--lang' needs a language code"));
            const std::string code = arg == "--lang" ? args[++i] : arg.substr(std::string_view("--lang=").size());
            if (code != "en" && language_codes(code).empty())
                // TRANSLATORS: an error on the command line; {1} is what was given after --lang.
                return usage_error(fill(_("'{1}' is not a language code such as de or es_MX"), {code}));
            start.language = code;
            continue;
        }
        const bool user_data = arg == "--user-data";
        const bool data_dir = arg == "--data-dir" || arg.starts_with("--data-dir=");
        if (!user_data && !data_dir) {
            // TRANSLATORS: an error on the command line; {1} is what was given.
            return usage_error(arg.starts_with("-") ? fill(_("unknown option '{1}'"), {arg})
                                                    // TRANSLATORS: an error on the command line; {1} is what was given.
                                                    : fill(_("unexpected argument '{1}'"), {arg}));
        }
        // TRANSLATORS: an error on the command line; the option names stay as they are.
        if (folder_chosen) return usage_error(_("give only one of --data-dir and --user-data"));
        folder_chosen = true;

        if (user_data) {
            Start found = user_data_dir(env);
            if (found.ends()) return found;
            start.data_dir = std::move(found.data_dir);
            continue;
        }
        std::string dir;
        if (arg == "--data-dir") {
            // TRANSLATORS: an error on the command line; the option name stays as it is.
            if (i + 1 == args.size()) return usage_error(_("option '--data-dir' needs a folder"));
            dir = args[++i];
        } else {
            dir = arg.substr(std::string_view("--data-dir=").size());
        }
        if (dir.empty()) return usage_error(_("option '--data-dir' needs a folder"));
        start.data_dir = current_dir / dir;  // an absolute DIR stays as it is
    }
    return start;
}

Start make_data_dir(Start start) {
    if (start.ends() || start.report) return start;
    std::error_code error;
    std::filesystem::create_directories(start.data_dir, error);
    // A file in the way: libstdc++ makes nothing and says nothing, libc++
    // (the browser build's) says "File exists"; either way it is no folder.
    if (error == std::errc::file_exists) error.clear();
    if (!error && std::filesystem::is_directory(start.data_dir, error)) return start;
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    return ending(1, std::string(program_name) + ": " +
                         // TRANSLATORS: an error on the command line; {1} is the folder's
                         // path, {2} the system's message.
                         fill(_("cannot make the data folder {1}: {2}"), {start.data_dir.string(), error.message()}) +
                         "\n");
}

Start start_from_command_line(int argc, char** argv) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    Start start = make_data_dir(read_command_line(args, [](const char* name) { return std::getenv(name); }, here));
    if (start.ends()) (start.exit_status == 0 ? std::cout : std::cerr) << start.message << std::flush;
    return start;
}

}  // namespace duo
