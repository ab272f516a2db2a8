// algebra-duomara --report mastery: the class's mastery of the formulas
// as CSV, read from a problem log written by hand, as of a given day; the
// reasons it gives when there is none; and the day it takes for today.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "player_folder.h"
#include "shell/report.h"
#include "ui/local_time.h"

namespace duo {
namespace {

using testing::PlayerFolder;

// One line of the problem log: a practice of the formula's function,
// Calculate Value, Ten Problem Game.
std::string logged(const std::string& name, const std::string& ended, int function, int formula,
                   const std::string& answer, int hints = 0) {
    return "\"" + name + "\",\"" + ended + "\"," + std::to_string(100 + function) + "," + std::to_string(function) +
           "," + std::to_string(formula) + ",0,1," + answer + ",12.5," + std::to_string(hints) + ",#TRUE#\r\n";
}

std::string times(int n, const std::string& line) {
    std::string out;
    for (int i = 0; i < n; ++i) out += line;
    return out;
}

const std::string log_file =
    // Ann masters formula 33 (function 21) and reviews it on time a day later.
    times(3, logged("Ann", "2026-11-01T10:00:00+01:00", 21, 33, "right")) +
    // Right after a hint does not count as right.
    logged("Lee, Bob", "2026-11-25T08:15:00+01:00", 2, 3, "right", 1) +
    logged("Ann", "2026-11-02T10:00:00+01:00", 21, 33, "right") +
    // Formula 3 is not one of function 1's: a damaged line, skipped.
    logged("Cy", "2026-11-02T11:00:00+01:00", 1, 3, "right") +
    // Mastered, then a wrong answer: learning again.
    times(3, logged("Ann", "2026-11-20T10:00:00+01:00", 1, 2, "right")) +
    logged("Ann", "2026-11-21T10:00:00+01:00", 1, 2, "wrong") +
    logged("Lee, Bob", "2026-11-26T08:15:00+01:00", 2, 4, "skipped") +
    times(3, logged("Lee, Bob", "2026-11-28T08:15:00+01:00", 5, 7, "right")) +
    // A name that is not UTF-8 (Latin-1) is written as text.
    logged("Zo\xEB", "2026-11-30T16:00:00+01:00", 4, 6, "right") +
    times(3, logged("Ann", "2026-12-01T09:00:00+01:00", 1, 1, "right")) +
    times(2, logged("Ann", "2026-12-01T09:30:00+01:00", 3, 5, "right"));

const std::string header =
    "player,tracked_since,"
    "formula_01,formula_02,formula_03,formula_04,formula_05,formula_06,formula_07,formula_08,formula_09,formula_10,"
    "formula_11,formula_12,formula_13,formula_14,formula_15,formula_16,formula_17,formula_18,formula_19,formula_20,"
    "formula_21,formula_22,formula_23,formula_24,formula_25,formula_26,formula_27,formula_28,formula_29,formula_30,"
    "formula_31,formula_32,formula_33\r\n";

const std::string bob_and_zoe =
    "\"Lee, Bob\",2026-11-25,N,N,L,L,N,N,D,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N\r\n"
    "Zo\xC3\xAB,2026-11-30,N,N,N,N,N,L,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N\r\n";

struct LogFolder : PlayerFolder {
    std::filesystem::path log() const { return dir / "amath-problems.txt"; }
    void write_log(const std::string& bytes) const {
        std::ofstream(log(), std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST(MasteryReport, WritesEveryPlayerInTheOrderOfTheLogAsOfTheDayGiven) {
    LogFolder folder;
    folder.write(testing::record("Ann", 101, false, 500));
    folder.write_log(log_file);
    struct Case {
        int today;
        std::string csv;
    };
    const std::vector<Case> cases = {
        // Formula 1 was mastered that very day.
        {day_number(2026, 12, 1),
         header + "Ann,2026-11-01,M,L,N,N,L,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,D\r\n" + bob_and_zoe},
        // A day later it is due for review.
        {day_number(2026, 12, 2),
         header + "Ann,2026-11-01,D,L,N,N,L,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,D\r\n" + bob_and_zoe},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(write_mastery_report(folder.dir, c.today, out, err), 0) << iso_date(c.today);
        EXPECT_EQ(out.str(), c.csv) << iso_date(c.today);
        EXPECT_EQ(err.str(), "") << iso_date(c.today);
    }
    // Only read.
    std::ifstream in(folder.log(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), log_file);
    EXPECT_EQ(folder.bytes(), testing::record("Ann", 101, false, 500));
}

TEST(MasteryReport, SaysWhyThereIsNoneOrWritesTheHeaderOfAnEmptyClass) {
    LogFolder folder;
    const std::filesystem::path missing = folder.dir / "nowhere";
    const std::string data_file = (folder.dir / "amath.txt").string();
    struct Case {
        const char* name;
        std::filesystem::path dir;
        bool data_file;
        std::optional<std::string> log;  // nothing: no log; "/": a folder in its place
        int status;
        std::string out, err;
    };
    const std::vector<Case> cases = {
        {"NoFolder", missing, false, {}, 1, "",
         "algebra-duomara: cannot read the data folder " + missing.string() + ": No such file or directory\n"},
        // A folder without a data file is taken for a wrong folder, as by the class overview's report.
        {"NoDataFile", folder.dir, false, {}, 1, "",
         "algebra-duomara: cannot read the data file " + data_file + ": No such file or directory\n"},
        {"NoDataFileBesideALog", folder.dir, false, log_file, 1, "",
         "algebra-duomara: cannot read the data file " + data_file + ": No such file or directory\n"},
        // A class that has logged no problem yet.
        {"NoLog", folder.dir, true, {}, 0, header, ""},
        {"EmptyLog", folder.dir, true, "", 0, header, ""},
        {"OnlyADamagedLine", folder.dir, true, "\"Ann\",broken\r\n", 0, header, ""},
        {"AFolderWhereTheLogShouldBe", folder.dir, true, "/", 1, "",
         "algebra-duomara: The problem log could not be read: a folder named amath-problems.txt stands where the "
         "file should be. Details: " +
             folder.log().string() + " is a folder.\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.log());
        std::filesystem::remove(folder.dir / "amath.txt");
        if (c.data_file) folder.write("");
        if (c.log == "/") std::filesystem::create_directory(folder.log());
        else if (c.log) folder.write_log(*c.log);
        std::ostringstream out, err;
        EXPECT_EQ(write_mastery_report(c.dir, day_number(2026, 12, 1), out, err), c.status) << c.name;
        EXPECT_EQ(out.str(), c.out) << c.name;
        EXPECT_EQ(err.str(), c.err) << c.name;
        EXPECT_EQ(std::filesystem::exists(folder.log()), c.log.has_value()) << c.name;  // nothing made
    }
}

TEST(MasteryReport, SaysWhenStandardOutputTakesNothing) {
    LogFolder folder;
    folder.write("");
    folder.write_log(log_file);
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(write_mastery_report(folder.dir, day_number(2026, 12, 1), out, err), 1);
    EXPECT_EQ(err.str(), "algebra-duomara: cannot write the report to standard output\n");
}

// Sets TZ for the test's length, and puts it back after.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) was_ = was;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (was_) ::setenv("TZ", was_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> was_;
};

TEST(MasteryReport, TodayIsTheDateOnTheLocalCalendar) {
    // The zones farthest east and west of UTC: 26 hours apart, so their
    // dates always differ.
    struct Case {
        const char* zone;
        long offset_seconds;
    };
    for (const Case& c : {Case{"<+14>-14", 14 * 3600L}, Case{"<-12>12", -12 * 3600L}, Case{"UTC0", 0L}}) {
        const TimeZone zone(c.zone);
        const long before = static_cast<long>(std::time(nullptr));
        const int today = local_today();
        const long after = static_cast<long>(std::time(nullptr));
        // Midnight may pass between the two readings of the clock.
        const long first = (before + c.offset_seconds) / 86400, last = (after + c.offset_seconds) / 86400;
        EXPECT_TRUE(today == first || today == last) << c.zone << ": " << iso_date(today) << ", not "
                                                     << iso_date(static_cast<int>(first));
    }
}

}  // namespace
}  // namespace duo
