// algebra-duomara without its window program: the help, the version and
// the report need none, and a game says clearly why it cannot start, in
// the language asked for, and ends with status 1. The program is copied
// into a folder of the test's own, laid out as installed or as a build
// folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "player_folder.h"
#include "version.h"

// Handed to the child so it runs with the test's own environment.
extern char** environ;

namespace duo {
namespace {

namespace fs = std::filesystem;

struct Ran {
    // Also stays -1 when the spawn itself fails.
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out, err;
};

std::string contents(const fs::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `program` with `args`, its standard output and error into files in `dir`.
Ran run(const fs::path& program, const std::vector<std::string>& args, const fs::path& dir) {
    std::vector<std::string> strings = {"algebra-duomara"};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings' buffers, so strings must stay unchanged until the spawn is
    // done.
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    const fs::path out = dir / "out", err = dir / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Ran ran;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that ends by a signal leaves the status at -1.
        if (WIFEXITED(status)) ran.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    ran.out = contents(out);
    ran.err = contents(err);
    return ran;
}

// missing leaves no file. not_executable writes a text file the owner may only read. not_a_program
// writes the same text file with all owner permissions, so it can be run but is not a program.
enum class Window { missing, not_executable, not_a_program };

struct Case {
    const char* name;
    bool build_folder;  // the CMake cache beside the program; else laid out as installed
    Window window;
    std::vector<std::string> args;  // "{data}" stands for a data folder with one game
    int status;
    std::string out, err;  // "{window}" stands for the window program's file
};

// Lets GoogleTest print a parameter by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The report expected from the data file the test writes, with one game in it.
const std::string report =
    "Player,Games,First played,Last played,Highest score,Last game,Average of last 10,Rank,Next recommended game\r\n"
    "Ann,1,2026-05-13,2026-05-13,850,Level 2  any of three functions; Calculate Value; Ten Problem Game,850,"
    "LEARNER,Algebra Game...Level 2...Choose Formula \r\n";

// The localized case exists only when the built catalogues are known. Only the launcher's own
// words change language; the system error text stays as the system gives it.
const Case cases[] = {
    {"VersionNeedsNoWindowProgram", false, Window::missing, {"--version"}, 0,
     "Algebra - Duomara " + std::string(program_version) + "\n", ""},
    {"ReportNeedsNoWindowProgram", false, Window::missing, {"--report", "--data-dir", "{data}"}, 0, report, ""},
    {"InstalledWithoutWindowProgram", false, Window::missing, {"--data-dir", "{data}"}, 1, "",
     "algebra-duomara: cannot start the game's window program {window}: No such file or directory\n"},
    {"BuildFolderWithoutWindowProgram", true, Window::missing, {"--data-dir", "{data}"}, 1, "",
     "algebra-duomara: cannot start the game's window program {window}: No such file or directory\n"},
    {"WindowProgramNotExecutable", false, Window::not_executable, {"--data-dir", "{data}"}, 1, "",
     "algebra-duomara: cannot start the game's window program {window}: Permission denied\n"},
    {"WindowProgramNotAProgram", true, Window::not_a_program, {"--data-dir", "{data}"}, 1, "",
     "algebra-duomara: cannot start the game's window program {window}: Exec format error\n"},
#ifdef BUILT_LOCALE_DIR
    {"SaidInTheLanguageAskedFor", false, Window::missing, {"--lang", "de", "--data-dir", "{data}"}, 1, "",
     "algebra-duomara: das Fensterprogramm des Spiels, {window}, kann nicht gestartet werden: "
     "No such file or directory\n"},
#endif
};

// Replaces every occurrence, and the search goes on after the inserted value, so a value holding
// the key is not scanned again: filled("a{w}b{w}", "{w}", "X") gives "aXbX".
std::string filled(std::string text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

class WithoutWindowProgram : public ::testing::TestWithParam<Case> {};

TEST_P(WithoutWindowProgram, AnswersOrSaysWhyTheGameCannotStart) {
    const Case& c = GetParam();
    testing::PlayerFolder tree;
    // Links in the temporary path are resolved, so the expected window path is spelled as a real
    // path.
    const fs::path root = fs::canonical(tree.dir);
    const fs::path bin = c.build_folder ? root : root / "bin";
    fs::create_directories(bin);
    fs::copy_file(LAUNCHER_PROGRAM, bin / "algebra-duomara");
    // A CMake cache beside the program is what makes the folder a build folder rather than an
    // installed layout.
    if (c.build_folder) std::ofstream(bin / "CMakeCache.txt") << "# a build folder\n";
#ifdef BUILT_LOCALE_DIR
    // The catalogues where the installed program looks for them.
    if (!c.build_folder) {
        // The relative path from the program may climb out of bin, and lexically_normal folds
        // those steps before the folders are made.
        const fs::path locale = (bin / DUO_LOCALE_DIR_FROM_LAUNCHER).lexically_normal();
        fs::create_directories(locale.parent_path());
        fs::create_directory_symlink(BUILT_LOCALE_DIR, locale);
    }
#endif
    // In a build folder the window program sits beside the launcher; installed, it is found by a
    // path relative to the launcher.
    const fs::path window = c.build_folder ? bin / "algebra-duomara-window"
                                           : (bin / DUO_WINDOW_PROGRAM_FROM_LAUNCHER).lexically_normal();
    if (c.window != Window::missing) {
        fs::create_directories(window.parent_path());
        std::ofstream(window) << "not a program\n";
        // Read-only gives the launcher a permission error. A text file with execute rights gives
        // an exec format error.
        fs::permissions(window, c.window == Window::not_a_program ? fs::perms::owner_all : fs::perms::owner_read);
    }
    const fs::path data = root / "data";
    fs::create_directory(data);
    // One game record, enough for the report case; written in binary to keep its CRLF.
    std::ofstream(data / "amath.txt", std::ios::binary) << "\"Ann\",\"05-13-2026\",203,#FALSE#,850,30,0\r\n";
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) arg = filled(arg, "{data}", data.string());

    // The output files go to the folder's root, outside bin and data.
    const Ran ran = run(bin / "algebra-duomara", args, root);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.out, filled(c.out, "{window}", window.string()));
    EXPECT_EQ(ran.err, filled(c.err, "{window}", window.string()));
}

// Each instance is named after its case, so a failure names the layout and the window program's
// state.
INSTANTIATE_TEST_SUITE_P(Launcher, WithoutWindowProgram, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duo
