// The command line: help, version, the data folder, and mistakes.
#include "shell/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "version.h"

namespace duo {
namespace {

namespace fs = std::filesystem;

// Pins the help text word for word, so any change to an option's wording or spacing must be made
// here too. Every usage error in the table below ends with this same text, taken through the help
// constant.
TEST(CommandLine, HelpNamesEveryOptionAndTheDataFolders) {
    EXPECT_EQ(help_text(),
              "Usage: algebra-duomara [OPTION]\n"
              "  or:  algebra-duomara --report [mastery] [--data-dir DIR | --user-data]\n"
              "Algebra - Duomara, a game of functions of two variables: find the rule\n"
              "z = f(x, y) behind a table of numbers.\n"
              "\n"
              "  --data-dir DIR  keep the data file amath.txt and any own sound files\n"
              "                  in DIR, made when missing; without this option they\n"
              "                  are kept in the folder the game is started from\n"
              "  --user-data     keep them in the per-user data folder,\n"
              "                  $XDG_DATA_HOME/io.github.duomara.AlgebraDuomara,\n"
              "                  or ~/.local/share/io.github.duomara.AlgebraDuomara\n"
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
              "  --version       print the version and exit\n");
}

// One row of the table-driven test: the arguments and environment given to read_command_line, and
// the Start it must give back. The fields after message are compared only when the expected exit
// status is -1, because a Start that ends carries no folder or report choice worth checking.
struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* xdg_data_home;  // null: not set
    const char* home;           // null: not set
    int exit_status;            // -1: the game runs
    std::string message;
    fs::path data_dir;          // when the game runs
    bool report = false;        // when the game runs: a report instead
    std::string language{};     // when the game runs: --lang
    // The defaults let a row stop after data_dir. Brace initialisation then leaves report false,
    // language empty and the report kind as the class overview.
    ReportKind report_kind = ReportKind::class_overview;  // when a report is asked for
};

// Makes gtest print a case by its name, instead of dumping the struct, when a parameterised test
// fails.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The folder the game pretends to start from. It is passed to read_command_line, so a relative
// --data-dir resolves against it without touching the real working directory: "class" becomes here
// / "class".
const fs::path here = "/home/ann/games";
const std::string id = application_id;
const std::string help = help_text();
// The expected message for a usage error, which has exit status 2. It is the program name prefix,
// the reason, a blank line and the full help. Errors with status 1, such as a missing HOME, carry
// no help and are written out in full in the table.
std::string error(const std::string& what) { return "algebra-duomara: " + what + "\n\n" + help; }

// The order of arguments matters in several rows. The first of --version and --help wins, and an
// unknown option before --help is still an error. A word after --report is read as the report's
// name only when it directly follows; after another option it is a stray argument. Report names
// are matched case-sensitively, and an empty name is rejected.
const std::vector<Case> cases = {
    {"NoOptionKeepsTheStartFolder", {}, "/x", "/home/ann", -1, "", here},
    {"Help", {"--help"}, nullptr, nullptr, 0, help, {}},
    {"ShortHelp", {"-h"}, nullptr, nullptr, 0, help, {}},
    {"Version", {"--version"}, nullptr, nullptr, 0, "Algebra - Duomara " + std::string(program_version) + "\n", {}},
    {"FirstOfHelpAndVersionWins", {"--version", "--help"}, nullptr, nullptr, 0,
     "Algebra - Duomara " + std::string(program_version) + "\n", {}},
    {"DataDirRelativeToStartFolder", {"--data-dir", "scores/ann"}, nullptr, nullptr, -1, "", here / "scores/ann"},
    {"DataDirAbsolute", {"--data-dir=/srv/class 4"}, nullptr, nullptr, -1, "", "/srv/class 4"},
    {"DataDirWithoutFolder", {"--data-dir"}, nullptr, nullptr, 2, error("option '--data-dir' needs a folder"), {}},
    {"DataDirEmpty", {"--data-dir="}, nullptr, nullptr, 2, error("option '--data-dir' needs a folder"), {}},
    {"UserDataFromXdgDataHome", {"--user-data"}, "/home/ann/data", "/home/ann", -1, "", "/home/ann/data/" + id},
    {"UserDataWithoutXdgDataHome", {"--user-data"}, nullptr, "/home/ann", -1, "",
     "/home/ann/.local/share/" + id},
    {"UserDataIgnoresEmptyXdgDataHome", {"--user-data"}, "", "/home/ann", -1, "", "/home/ann/.local/share/" + id},
    {"UserDataIgnoresRelativeXdgDataHome", {"--user-data"}, "data", "/home/ann", -1, "",
     "/home/ann/.local/share/" + id},
    {"UserDataWithoutHome", {"--user-data"}, nullptr, nullptr, 1,
     "algebra-duomara: cannot find the per-user data folder: neither XDG_DATA_HOME nor HOME is set\n", {}},
    {"TwoDataFolders", {"--data-dir", "a", "--user-data"}, nullptr, "/home/ann", 2,
     error("give only one of --data-dir and --user-data"), {}},
    {"UnknownOption", {"--fullscreen"}, nullptr, nullptr, 2, error("unknown option '--fullscreen'"), {}},
    {"UnknownOptionBeforeHelp", {"-x", "--help"}, nullptr, nullptr, 2, error("unknown option '-x'"), {}},
    {"StrayArgument", {"amath.txt"}, nullptr, nullptr, 2, error("unexpected argument 'amath.txt'"), {}},
    {"ReportOfTheStartFolder", {"--report"}, nullptr, nullptr, -1, "", here, true},
    {"ReportOfADataDir", {"--report", "--data-dir", "class"}, nullptr, nullptr, -1, "", here / "class", true},
    {"ReportAfterTheUserData", {"--user-data", "--report"}, "/home/ann/data", "/home/ann", -1, "",
     "/home/ann/data/" + id, true},
    {"ReportOfTheUserDataWithoutHome", {"--report", "--user-data"}, nullptr, nullptr, 1,
     "algebra-duomara: cannot find the per-user data folder: neither XDG_DATA_HOME nor HOME is set\n", {}},
    // A word after --report names the report.
    {"ReportWithAStrayArgument", {"--report", "amath.txt"}, nullptr, nullptr, 2,
     error("unknown report 'amath.txt': give --report for the class overview or --report mastery"), {}},
    {"ReportAfterAStrayArgument", {"amath.txt", "--report"}, nullptr, nullptr, 2,
     error("unexpected argument 'amath.txt'"), {}},
    {"MasteryReport", {"--report", "mastery"}, nullptr, nullptr, -1, "", here, true, "", ReportKind::mastery},
    {"MasteryReportAfterEquals", {"--report=mastery"}, nullptr, nullptr, -1, "", here, true, "",
     ReportKind::mastery},
    {"MasteryReportOfADataDir", {"--data-dir", "class", "--report", "mastery"}, nullptr, nullptr, -1, "",
     here / "class", true, "", ReportKind::mastery},
    {"MasteryReportOfTheUserData", {"--report", "mastery", "--user-data", "--lang", "de"}, nullptr, "/home/ann",
     -1, "", "/home/ann/.local/share/" + id, true, "de", ReportKind::mastery},
    {"MasteryReportGivenTwice", {"--report", "mastery", "--report=mastery"}, nullptr, nullptr, -1, "", here, true,
     "", ReportKind::mastery},
    {"ReportGivenTwice", {"--report", "--report"}, nullptr, nullptr, -1, "", here, true},
    {"ReportOfAFolderNamedMastery", {"--report", "--data-dir", "mastery"}, nullptr, nullptr, -1, "",
     here / "mastery", true},
    {"ReportBeforeAnOption", {"--report", "--lang=de"}, nullptr, nullptr, -1, "", here, true, "de"},
    {"ReportNotKnown", {"--report", "nonsense"}, nullptr, nullptr, 2,
     error("unknown report 'nonsense': give --report for the class overview or --report mastery"), {}},
    {"ReportNamedInCapitals", {"--report", "MASTERY"}, nullptr, nullptr, 2,
     error("unknown report 'MASTERY': give --report for the class overview or --report mastery"), {}},
    {"ReportNotKnownAfterEquals", {"--report=overview"}, nullptr, nullptr, 2,
     error("unknown report 'overview': give --report for the class overview or --report mastery"), {}},
    {"ReportEmptyAfterEquals", {"--report="}, nullptr, nullptr, 2,
     error("unknown report '': give --report for the class overview or --report mastery"), {}},
    {"ReportEmptyWord", {"--report", ""}, nullptr, nullptr, 2,
     error("unknown report '': give --report for the class overview or --report mastery"), {}},
    {"MasteryAfterAnotherOption", {"--report", "--user-data", "mastery"}, nullptr, "/home/ann", 2,
     error("unexpected argument 'mastery'"), {}},
    {"TwoReports", {"--report", "mastery", "--report"}, nullptr, nullptr, 2,
     error("give only one of --report and --report mastery"), {}},
    {"TwoReportsOtherWayRound", {"--report", "--report=mastery"}, nullptr, nullptr, 2,
     error("give only one of --report and --report mastery"), {}},
    {"LanguageBeforeTheUserData", {"--lang", "de", "--user-data"}, nullptr, "/home/ann", -1, "",
     "/home/ann/.local/share/" + id, false, "de"},
    {"LanguageOfAReport", {"--report", "--lang=es_MX.UTF-8"}, nullptr, nullptr, -1, "", here, true, "es_MX.UTF-8"},
    {"LanguageEnglish", {"--lang", "en"}, nullptr, nullptr, -1, "", here, false, "en"},
    {"LanguageWithoutCode", {"--lang"}, nullptr, nullptr, 2, error("option '--lang' needs a language code"), {}},
    {"LanguageNotACode", {"--lang", "../de"}, nullptr, nullptr, 2,
     error("'../de' is not a language code such as de or es_MX"), {}},
};

// Parameterised fixture with no state of its own; each instance receives one Case through
// GetParam.
class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, Reads) {
    const Case& c = GetParam();
    // The environment is handed in as a lookup, so each case controls XDG_DATA_HOME and HOME
    // without changing the process environment. Any other name reads as unset (null). An empty
    // string counts as set but empty, which the rows expect to be ignored like a relative path.
    const VariableLookup env = [&c](const char* name) -> const char* {
        const std::string n = name;
        return n == "XDG_DATA_HOME" ? c.xdg_data_home : n == "HOME" ? c.home : nullptr;
    };
    // read_command_line only parses arguments and resolves paths. It makes no folder on disk; that
    // is make_data_dir's job, tested below.
    const Start start = read_command_line(c.args, env, here);
    EXPECT_EQ(start.exit_status, c.exit_status);
    // ends() must agree with the exit status. A status of -1 means the game or report runs, and 0
    // or above means the program stops with that status and prints the message.
    EXPECT_EQ(start.ends(), c.exit_status >= 0);
    EXPECT_EQ(start.message, c.message);
    // Guarded so that rows for help, version and errors can leave data_dir and the later fields
    // empty, without failing on values the parser has no reason to set.
    if (!start.ends()) {
        EXPECT_EQ(start.data_dir, c.data_dir);
        EXPECT_EQ(start.report, c.report);
        EXPECT_EQ(start.report_kind, c.report_kind);
        EXPECT_EQ(start.language, c.language);
    }
}

// The name generator uses each row's name as the test name. Names must therefore be unique and
// contain only letters, digits or underscores, or gtest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Gives each test a fresh, empty folder under the system temp directory, removed afterwards, so
// make_data_dir runs against a real file system.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place and creates the folder, which is why the pattern
        // is a writable std::string passed through data(). The ASSERT stops the test if creation
        // fails, leaving dir empty.
        std::string pattern = (fs::temp_directory_path() / "duo-data-dir-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(dir, ec);
    }
    // A default-built Start does not end, as the tests below rely on. Only data_dir needs setting
    // to describe a game about to run in that folder.
    static Start running_in(const fs::path& d) {
        Start s;
        s.data_dir = d;
        return s;
    }
    fs::path dir;
};

// make_data_dir creates the missing folder along with the intermediate "share" level. It returns
// the Start with its folder path unchanged.
TEST_F(DataFolderTest, MakesAMissingFolderAndItsParents) {
    const Start start = make_data_dir(running_in(dir / "share" / id));
    EXPECT_FALSE(start.ends());
    EXPECT_EQ(start.data_dir, dir / "share" / id);
    EXPECT_TRUE(fs::is_directory(dir / "share" / id));
}

// A data file written beforehand must come back unchanged. This shows that an existing folder is
// used as it is, not recreated or emptied.
TEST_F(DataFolderTest, KeepsAnExistingFolderAsItIs) {
    // The temporary ofstream is destroyed at the end of the statement, which flushes and closes it
    // before make_data_dir runs.
    std::ofstream(dir / "amath.txt") << "\"Ann\",\"12-13-2026\",1,#FALSE#,480,5,1\n";
    const Start start = make_data_dir(running_in(dir));
    EXPECT_FALSE(start.ends());
    std::ifstream in(dir / "amath.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "\"Ann\",\"12-13-2026\",1,#FALSE#,480,5,1");
}

// A plain file where the folder should be ends the program with status 1. The message names the
// path and gives the system's reason text; no help is appended, since this is not a usage error.
TEST_F(DataFolderTest, AFileInTheWayEndsTheProgram) {
    std::ofstream(dir / "scores") << "not a folder";
    const Start start = make_data_dir(running_in(dir / "scores"));
    EXPECT_EQ(start.exit_status, 1);
    EXPECT_EQ(start.message,
              "algebra-duomara: cannot make the data folder " + (dir / "scores").string() + ": Not a directory\n");
}

// A report leaves the folder uncreated and keeps its report flag, so asking for a report of a
// folder that does not exist puts nothing on disk.
TEST_F(DataFolderTest, AReportMakesNoFolder) {
    Start report = running_in(dir / "never");
    report.report = true;
    const Start start = make_data_dir(report);
    EXPECT_FALSE(start.ends());
    EXPECT_TRUE(start.report);
    EXPECT_FALSE(fs::exists(dir / "never"));
}

// A Start that already ends, shaped here like --help with status 0, comes back unchanged and
// nothing is made on disk. Callers can therefore pass every Start through make_data_dir without
// checking ends() first.
TEST_F(DataFolderTest, AnEndingStartIsLeftAlone) {
    Start help;
    help.exit_status = 0;
    help.message = "help";
    help.data_dir = dir / "never";
    const Start start = make_data_dir(help);
    EXPECT_EQ(start.exit_status, 0);
    EXPECT_EQ(start.message, "help");
    EXPECT_FALSE(fs::exists(dir / "never"));
}

}  // namespace
}  // namespace duo
