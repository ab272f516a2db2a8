// The problem log: the local time it stamps entries with, its line as the
// program writes and reads it (held to a reading written apart, a byte at a
// time), and its file in a folder.
#include "players/problem_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "player_folder.h"
#include "players/folder_storage.h"
#include "problem_line_oracle.h"
#include "ui/local_time.h"

namespace duo {

// An entry in a failure's message: its line.
static void PrintTo(const ProblemEntry& e, std::ostream* out) { *out << problem_line(e); }

namespace {

// ---------------------------------------------------------------- local time

TEST(LocalTime, IsWrittenAsIso8601WithItsOffset) {
    // Each case is checked both ways, so the written text and the struct stand for each other
    // exactly.
    struct Case {
        LocalTime time;
        std::string text;
    };
    // The cases reach both ends of the year and offset ranges (offsets of -840 and 840 minutes are
    // -14:00 and +14:00), a leap day, and offsets with minutes: 345 minutes is 5 h 45 min and is
    // written "+05:45", and -210 is written "-03:30".
    const std::vector<Case> cases = {
        {{2026, 12, 15, 9, 30, 12, 60}, "2026-12-15T09:30:12+01:00"},
        {{2026, 7, 1, 23, 59, 59, 0}, "2026-07-01T23:59:59+00:00"},
        {{1, 1, 1, 0, 0, 0, -840}, "0001-01-01T00:00:00-14:00"},
        {{9999, 12, 31, 23, 59, 59, 840}, "9999-12-31T23:59:59+14:00"},
        {{2028, 2, 29, 12, 0, 0, 345}, "2028-02-29T12:00:00+05:45"},
        {{2026, 3, 8, 1, 2, 3, -210}, "2026-03-08T01:02:03-03:30"},
    };
    // The time must be valid, write to the text, and read back from the text equal to the struct,
    // so writing and reading undo each other on these cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(is_valid(c.time));
        EXPECT_EQ(iso_8601(c.time), c.text);
        LocalTime read;
        ASSERT_TRUE(read_iso_8601(c.text, read));
        EXPECT_EQ(read, c.time);
    }
}

// Each text must be refused. The list covers the calendar, each field's range, the offset limit of
// 14:00 and the exact layout: separators, two-digit fields, no trailing byte and no missing
// offset.
TEST(LocalTime, RefusesWhatIsNoMomentOrNotInTheWrittenForm) {
    for (const char* text : {
             "2026-02-29T10:00:00+01:00",   // no leap year
             "1900-02-29T10:00:00+01:00",   // a century that is none
             "2026-04-31T10:00:00+01:00",   // April has 30 days
             "2026-13-01T10:00:00+01:00",
             "2026-00-01T10:00:00+01:00",
             "2026-12-00T10:00:00+01:00",
             "2026-12-32T10:00:00+01:00",
             "0000-12-15T10:00:00+01:00",
             "2026-12-15T24:00:00+01:00",
             "2026-12-15T23:60:00+01:00",
             "2026-12-15T23:59:60+01:00",   // a leap second is given as 59
             "2026-12-15T10:00:00+14:01",
             "2026-12-15T10:00:00-15:00",
             "2026-12-15T10:00:00+01:60",
             "2026-12-15T10:00:00-00:00",   // an unknown offset
             "2026-12-15T10:00:00Z",
             "2026-12-15T10:00:00",
             "2026-12-15 10:00:00+01:00",
             "2026-12-15T10:00:00+0100",
             "2026-12-15T10:00:00+01:00 ",
             "2026-1-15T10:00:00+01:00",
             "+026-12-15T10:00:00+01:00",
             "2026-12-15T1a:00:00+01:00",
             "",
         }) {
        LocalTime t;
        EXPECT_FALSE(read_iso_8601(text, t)) << text;
    }
    // is_valid judges a struct that was never written: a leap day in a common year, an offset one
    // minute past 14 hours, and a year with five digits.
    EXPECT_FALSE(is_valid({2026, 2, 29, 10, 0, 0, 60}));
    EXPECT_FALSE(is_valid({2026, 12, 15, 10, 0, 0, 841}));
    EXPECT_FALSE(is_valid({10000, 1, 1, 0, 0, 0, 0}));
}

// Day numbers count days from the day numbered 0, and earlier days are negative; iso_date turns a
// day number back into its date text.
TEST(LocalTime, DayNumbersCountCalendarDays) {
    EXPECT_EQ(day_number(1970, 1, 1), 0);
    EXPECT_EQ(day_number(1969, 12, 31), -1);
    // 10957 is thirty years of 365 days plus the seven leap days between them.
    EXPECT_EQ(day_number(2000, 1, 1), 10957);
    EXPECT_EQ(day_number(2000, 3, 1) - day_number(2000, 2, 28), 2);  // 2000 is a leap year
    EXPECT_EQ(day_number(2100, 3, 1) - day_number(2100, 2, 28), 1);  // 2100 is not
    EXPECT_EQ(day_number(2027, 1, 1) - day_number(2026, 1, 1), 365);
    EXPECT_EQ(day_number(2029, 1, 1) - day_number(2028, 1, 1), 366);
    EXPECT_EQ(iso_date(day_number(2026, 12, 15)), "2026-12-15");
    EXPECT_EQ(iso_date(-1), "1969-12-31");
    EXPECT_EQ(iso_date(day_number(1, 1, 1)), "0001-01-01");

    // The night daylight saving time begins: the same moment read before
    // and after midnight is two calendar days.
    LocalTime before, after;
    ASSERT_TRUE(read_iso_8601("2026-03-28T23:30:00+01:00", before));
    ASSERT_TRUE(read_iso_8601("2026-03-29T00:30:00+02:00", after));
    // Both texts are the same instant, 22:30 UTC. day_number goes by the local date and ignores
    // the offset, so they are one day apart.
    EXPECT_EQ(day_number(after) - day_number(before), 1);
    // The day it ends has 25 hours and is one calendar day.
    LocalTime early, late;
    ASSERT_TRUE(read_iso_8601("2026-10-25T00:30:00+02:00", early));
    ASSERT_TRUE(read_iso_8601("2026-10-25T23:30:00+01:00", late));
    // These two moments are 24 hours apart, yet both fall on the same local date.
    EXPECT_EQ(day_number(late), day_number(early));
    EXPECT_EQ(day_number(late), day_number(2026, 10, 25));
}

// ------------------------------------------------------------ the line

ProblemEntry jo() {
    // The fields follow ProblemEntry's order: name, end time, game, function, formula, way to
    // play, option, answer, tenths, hints, clock. Game 203 draws functions 1 to 3, and formula 3
    // is function 2's first, so the entry belongs together; 125 tenths is written "12.5".
    return {"Jo Example", {2026, 12, 15, 9, 30, 12, 60}, 203, 2, 3, 2, 1, ProblemAnswer::right, 125, 1, true};
}

// The program's reading, of the line alone in memory of its own, so that
// the sanitizers see any look past its end.
std::optional<ProblemEntry> plain(const std::string& line) {
    // The copy sits in a heap block of its own, not in the string's storage, and the reader is
    // given only line.size() bytes of it.
    const std::unique_ptr<char[]> alone(new char[line.size() + 1]);
    std::memcpy(alone.get(), line.data(), line.size());
    ProblemEntry e;
    // A refused line becomes nullopt, so both readers give results that can be compared as
    // optionals.
    if (!read_problem_line(std::string_view(alone.get(), line.size()), e)) return std::nullopt;
    return e;
}

std::optional<ProblemEntry> simply(const std::string& line) {
    ProblemEntry e;
    // The byte-at-a-time reading from the oracle header, which defines what each line should give.
    if (!problem_oracle::read_line(line, e)) return std::nullopt;
    return e;
}

TEST(ProblemLine, IsWrittenInItsDocumentedForm) {
    // Option 1 is written as 1, and 125 tenths as a whole part and one decimal.
    EXPECT_EQ(problem_line(jo()),
              "\"Jo Example\",\"2026-12-15T09:30:12+01:00\",203,2,3,2,1,right,12.5,1,#TRUE#\r\n");
    ProblemEntry e = jo();
    e.answer = ProblemAnswer::skipped;
    e.tenths = 7;
    e.hints = 0;
    e.clock_ran = false;
    e.game_option = 2;
    // Seven tenths is written with a leading zero, "0.7".
    EXPECT_EQ(problem_line(e), "\"Jo Example\",\"2026-12-15T09:30:12+01:00\",203,2,3,2,2,skipped,0.7,0,#FALSE#\r\n");
    // The longest line there can be is no longer than the readers' limit.
    ProblemEntry longest{std::string(max_player_name_bytes, 'n'), {2026, 12, 15, 9, 30, 12, -600}, 222, 21, 33, 2, 2,
                         ProblemAnswer::skipped, max_problem_tenths, max_problem_hints, false};
    // Each field takes its widest value, and the +2 is the CRLF that problem_line adds after the
    // content.
    EXPECT_EQ(problem_line(longest).size(), static_cast<std::size_t>(max_problem_line_bytes) + 2);
}

// Each line goes to both readers and must give the expected entry or be refused. Every accepted
// line must also write back unchanged.
TEST(ProblemLine, ReadsTheFieldsOrRefusesTheLine) {
    const std::string when = "\"2026-12-15T09:30:12+01:00\"";
    // Builds a line with a fixed name and time, so a case only spells out the fields from the game
    // onward.
    const auto with = [&](std::string game_to_flag) { return "\"Jo\"," + when + "," + game_to_flag; };
    // Builds the expected entry; the game is cast to the narrow type that ProblemEntry holds.
    const auto entry = [](std::string name, LocalTime t, int game, int function, int formula, int way, int option,
                          ProblemAnswer a, int tenths, int hints, bool clock) {
        return ProblemEntry{std::move(name), t,      static_cast<std::int16_t>(game), function, formula, way,
                            option,          a,      tenths,                          hints,    clock};
    };
    const LocalTime t{2026, 12, 15, 9, 30, 12, 60};
    using A = ProblemAnswer;
    struct Case {
        std::string line;
        std::optional<ProblemEntry> expected;
    };
    // The name with a comma and "#TRUE#" inside its quotes shows that quoted text is read up to
    // the closing quote and is never split on commas.
    const std::vector<Case> cases = {
        {"\"Jo Example\"," + when + ",203,2,3,2,1,right,12.5,1,#TRUE#", jo()},
        {"\"\",\"0001-01-01T00:00:00-14:00\",101,1,1,0,2,wrong,0.0,0,#FALSE#",
         entry("", {1, 1, 1, 0, 0, 0, -840}, 101, 1, 1, 0, 2, A::wrong, 0, 0, false)},
        {"\"Smith, Ana #TRUE#\",\"9999-12-31T23:59:59+14:00\",222,21,33,1,2,skipped,86400.0,4,#TRUE#",
         entry("Smith, Ana #TRUE#", {9999, 12, 31, 23, 59, 59, 840}, 222, 21, 33, 1, 2, A::skipped, 864000, 4,
               true)},
        // Every function a game draws, and only those.
        {with("121,21,33,2,1,right,1.0,0,#TRUE#"), entry("Jo", t, 121, 21, 33, 2, 1, A::right, 10, 0, true)},
        {with("202,2,4,0,1,right,1.0,0,#TRUE#"), entry("Jo", t, 202, 2, 4, 0, 1, A::right, 10, 0, true)},
        {with("221,20,32,1,1,right,1.0,0,#TRUE#"), entry("Jo", t, 221, 20, 32, 1, 1, A::right, 10, 0, true)},
        {with("222,1,2,0,1,right,1.0,0,#TRUE#"), entry("Jo", t, 222, 1, 2, 0, 1, A::right, 10, 0, true)},
        {with("105,4,6,0,1,right,1.0,0,#TRUE#"), std::nullopt},   // practice of 5 draws 5 alone
        {with("203,4,6,0,1,right,1.0,0,#TRUE#"), std::nullopt},   // level 2 draws 1..3
        {with("221,21,31,0,1,right,1.0,0,#TRUE#"), std::nullopt},  // formula 31 is function 19's
        // the name
        {"\"Jo\rX\"," + when + ",203,2,3,2,1,right,12.5,1,#TRUE#", std::nullopt},
        {"Jo," + when + ",203,2,3,2,1,right,12.5,1,#TRUE#", std::nullopt},
        {"\"Jo\"\"X\"," + when + ",203,2,3,2,1,right,12.5,1,#TRUE#", std::nullopt},
        {"\"Jo", std::nullopt},
        // the time
        {"\"Jo\",\"2026-02-29T09:30:12+01:00\",203,2,3,2,1,right,12.5,1,#TRUE#", std::nullopt},
        {"\"Jo\",\"2026-12-15T09:30:12-00:00\",203,2,3,2,1,right,12.5,1,#TRUE#", std::nullopt},
        {"\"Jo\",\"2026-12-15T09:30:12Z\",203,2,3,2,1,right,12.5,1,#TRUE#", std::nullopt},
        {"\"Jo\",2026-12-15T09:30:12+01:00,203,2,3,2,1,right,12.5,1,#TRUE#", std::nullopt},
        // the game
        {with("100,1,1,0,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("122,1,1,0,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("201,1,1,0,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("223,1,1,0,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("0203,2,3,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("-203,2,3,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("+203,2,3,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        // the function and formula
        {with("203,0,3,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("222,22,33,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("203,02,3,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,5,2,1,right,1.0,0,#TRUE#"), std::nullopt},   // formula 5 is function 3's
        {with("203,2,0,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("222,21,34,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,03,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        // the way to play: Choose Formula neither in practice nor at level 1
        {with("203,2,3,3,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("101,1,1,1,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("202,1,1,1,1,right,1.0,0,#TRUE#"), std::nullopt},
        {with("203,1,1,1,1,right,1.0,0,#TRUE#"), entry("Jo", t, 203, 1, 1, 1, 1, A::right, 10, 0, true)},
        // the option: Combat is not logged
        {with("203,2,3,2,0,right,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,3,right,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,01,right,1.0,0,#TRUE#"), std::nullopt},
        // the answer
        {with("203,2,3,2,1,Right,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,righ,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,rightt,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,skip,1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,,1.0,0,#TRUE#"), std::nullopt},
        // the seconds
        {with("203,2,3,2,1,right,12,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,12.,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,12.50,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,.5,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,012.5,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,-1.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,86400.1,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,86401.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,99999999999.0,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,12,5,0,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,0.9,0,#TRUE#"), entry("Jo", t, 203, 2, 3, 2, 1, A::right, 9, 0, true)},
        // the hints
        {with("203,2,3,2,1,right,1.0,5,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,01,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,-1,#TRUE#"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,,#TRUE#"), std::nullopt},
        // the clock, and the end of the line
        {with("203,2,3,2,1,right,1.0,0,#true#"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,0,#TRUE"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,0,#FALSE#x"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,0,#TRUE#,"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,0,#TRUE#\r"), std::nullopt},
        {with("203,2,3,2,1,right,1.0,0,#TRUE# "), std::nullopt},
        {with("203,2,3,2,1,right,1.0,0"), std::nullopt},
        {with("203 ,2,3,2,1,right,1.0,0,#TRUE#"), std::nullopt},
        {"", std::nullopt},
    };
    // Both readers must agree with the expected result on every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(simply(c.line), c.expected);
        EXPECT_EQ(plain(c.line), c.expected);
        // What is read is written back byte for byte.
        if (c.expected) {
            // Only canonical text is accepted: writing the entry read must give back the exact
            // line. This is why leading zeros, "12.50" and similar forms are refused.
            EXPECT_EQ(problem_line(*c.expected), c.line + "\r\n");
        }
    }
    // A name as long as the limit is read, one byte longer is not.
    const std::string longest = "\"" + std::string(max_player_name_bytes, 'n') + "\"," + when + ",203,2,3,2,1,right,1.0,0,#TRUE#";
    // The name limit counts the bytes between the quotes: a name of max_player_name_bytes is read,
    // and one byte more is refused.
    EXPECT_TRUE(plain(longest));
    EXPECT_TRUE(simply(longest));
    const std::string too_long = "\"" + std::string(max_player_name_bytes + 1, 'n') + "\"," + when + ",203,2,3,2,1,right,1.0,0,#TRUE#";
    EXPECT_FALSE(plain(too_long));
    EXPECT_FALSE(simply(too_long));
}

// Writes random entries, cuts and splices them, and requires the program's reader to agree with
// the oracle on each line.
TEST(ProblemLine, PlainAndByteByByteAgreeOnMangledLines) {
    // Entries of every game, function and formula, cut and spliced with the
    // pieces that matter to a reader.
    const std::vector<std::string> pieces = {"\"", ",", "\r", "-", "0", "9", ".", "#TRUE#", "#FALSE#", "right",
                                             "wrong", "skipped", "T", ":", "+", "86400", "222", "21", "33", " "};
    // The fixed seed makes every run see the same lines, so a failure can be reproduced.
    std::mt19937 random(20261215);
    // Gives a value from 0 to n-1.
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int entries = 0;
    for (int i = 0; i < 100000; ++i) {
        // Mostly entries the format holds, some with a field out of its
        // range or not belonging to the others.
        ProblemEntry e;
        // The name is "P", up to three digits and up to 19 'n' bytes, so its length varies.
        e.player_name = "P" + std::to_string(below(1000)) + std::string(static_cast<std::size_t>(below(20)), 'n');
        // Each range goes past what is valid: day 31 in any month, hour 24, minute and second 60,
        // and offsets past 840 minutes either way. Some lines are therefore refused for their time
        // alone.
        e.ended = {1990 + below(60), 1 + below(12), 1 + below(31), below(25), below(61), below(61), below(1700) - 850};
        const bool practice = below(2) == 1;
        // Practice games are 101 to 121 and level games are 202 to 222.
        e.game_number = static_cast<std::int16_t>(practice ? 101 + below(21) : 202 + below(21));
        // A practice game draws only function game-100. A level game draws functions 1 to
        // game-200, except that 222 draws all 21.
        e.function = practice ? e.game_number - 100 : 1 + below(e.game_number == 222 ? 21 : e.game_number - 200);
        // The second formula of a function that has only one belongs to the next function, so
        // these entries are refused.
        e.formula = catalogue::first_formula(e.function) + below(2);
        // Way 1 is not offered in practice or in game 202, so some of these entries are refused.
        e.way_to_play = below(3);
        e.game_option = 1 + below(2);
        e.answer = static_cast<ProblemAnswer>(below(3));
        // Tenths up to 869999 pass the 864000 limit, so some entries are refused.
        e.tenths = below(870000);
        e.hints = below(5);
        e.clock_ran = below(2) == 1;
        // In one entry out of four, one field is set anywhere in a range that is wider than the
        // valid one.
        if (below(4) == 0) {
            // One field anywhere in its type's range.
            switch (below(6)) {
            case 0: e.game_number = static_cast<std::int16_t>(below(300)); break;
            case 1: e.function = below(23); break;
            case 2: e.formula = below(35); break;
            case 3: e.way_to_play = below(4); break;
            case 4: e.game_option = below(4); break;
            default: e.hints = below(6); break;
            }
        }
        std::string line = problem_line(e);
        // Drops the CRLF, because the readers take a line without its end.
        line.resize(line.size() - 2);
        // Makes up to two edits: each either erases 1 to 3 bytes or inserts one of the pieces.
        for (int edits = below(3); edits > 0; --edits) {
            const auto at = static_cast<std::size_t>(below(static_cast<int>(line.size())));
            if (below(2)) line.erase(at, static_cast<std::size_t>(1 + below(3)));
            else line.insert(at, pieces[static_cast<std::size_t>(below(static_cast<int>(pieces.size())))]);
        }
        // The oracle's result is the expected one.
        const std::optional<ProblemEntry> expected = simply(line);
        ASSERT_EQ(plain(line), expected) << line;
        if (expected) {
            ++entries;
            // A line that is accepted must be canonical and must be loggable; otherwise the writer
            // and the readers would disagree about the format.
            ASSERT_EQ(problem_line(*expected), line + "\r\n");
            ASSERT_EQ(unloggable(*expected), "");
        }
    }
    // Many lines stay entries, and many do not.
    EXPECT_GT(entries, 20000);
    EXPECT_LT(entries, 80000);
}

// unloggable gives an empty text for an entry that can be logged, and otherwise one reason.
TEST(ProblemLine, SaysWhyAnEntryCannotBeLogged) {
    struct Case {
        std::function<void(ProblemEntry&)> change;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {[](ProblemEntry&) {}, ""},
        {[](ProblemEntry& e) { e.player_name = "Jo \"JJ\""; }, "a player name cannot contain a double quote (\")"},
        {[](ProblemEntry& e) { e.player_name = "Jo\nX"; }, "a player name cannot contain a line break"},
        {[](ProblemEntry& e) { e.player_name = std::string(max_player_name_bytes + 1, 'n'); },
         "the player name is longer than 8172 bytes"},
        {[](ProblemEntry& e) { e.ended.day = 31, e.ended.month = 11; }, "the computer's date and time are not valid"},
        {[](ProblemEntry& e) { e.ended.utc_offset_minutes = 15 * 60; }, "the computer's date and time are not valid"},
        {[](ProblemEntry& e) { e.formula = 5; },
         "the problem's game, way to play, function and formula do not belong together"},
        {[](ProblemEntry& e) { e.game_number = 101; },
         "the problem's game, way to play, function and formula do not belong together"},
        {[](ProblemEntry& e) { e.game_number = 102, e.way_to_play = 1; },
         "the problem's game, way to play, function and formula do not belong together"},
        {[](ProblemEntry& e) { e.game_option = 3; }, "only the problems of a one-player game are logged"},
        {[](ProblemEntry& e) { e.tenths = -1; }, "the problem's time is not between 0 seconds and a day"},
        {[](ProblemEntry& e) { e.tenths = max_problem_tenths + 1; },
         "the problem's time is not between 0 seconds and a day"},
        {[](ProblemEntry& e) { e.hints = 5; }, "a problem shows no more than 4 hints"},
        {[](ProblemEntry& e) { e.answer = static_cast<ProblemAnswer>(3); },
         "the answer is neither right, wrong nor skipped"},
    };
    // Even an unloggable entry is written out, and the line must be read back exactly when
    // unloggable gives no reason.
    for (const Case& c : cases) {
        ProblemEntry e = jo();
        c.change(e);
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(unloggable(e), c.reason);
        // What the format can hold reads back as it was.
        std::string line = problem_line(e);
        line.resize(line.size() - 2);
        EXPECT_EQ(plain(line).has_value(), c.reason.empty());
        if (c.reason.empty()) {
            // A loggable entry survives the trip through its line unchanged.
            EXPECT_EQ(plain(line), e);
        }
    }
}

// Seconds are cut to tenths, not rounded: 12.59 becomes 125 and 0.05 becomes 0. Negative values
// and NaN become 0, and anything from a day upward, infinity included, becomes 864000.
TEST(ProblemLine, TimesAreCutToTenthsWithinADay) {
    struct Case {
        double seconds;
        int tenths;
    };
    const std::vector<Case> cases = {
        {-1, 0},          {std::nan(""), 0},  {0, 0},           {0.05, 0},
        {0.3, 3},         {12.59, 125},       {59.99, 599},     {86399.99, 863999},
        {86400, 864000},  {1e9, 864000},      {std::numeric_limits<double>::infinity(), 864000},
    };
    for (const Case& c : cases) EXPECT_EQ(problem_tenths(c.seconds), c.tenths) << c.seconds;
}

// ------------------------------------------------------------ the file

// A storage that notes what it is asked and answers as told.
struct NotingStorage : Storage {
    // prepare calls are noted with a leading "prepare|", so both kinds of call share one list in
    // the order they came.
    mutable std::vector<std::string> appends;  // "file|lead|lines"
    std::string bytes;                          // what a read hands over
    // An empty failure means success. Otherwise every call returns this text as its reason.
    std::string failure;                        // what every call returns
    std::string prepare(std::string_view file, std::string_view lead_new, std::string_view lead_existing) const override {
        appends.push_back("prepare|" + std::string(file) + "|" + std::string(lead_new) + "|" + std::string(lead_existing));
        return failure;
    }
    std::string append(std::string_view file, std::string_view lead, std::string_view lines) const override {
        appends.push_back(std::string(file) + "|" + std::string(lead) + "|" + std::string(lines));
        return failure;
    }
    std::string read(std::string_view, std::string_view,
                     const std::function<void(std::string_view)>& chunk) const override {
        // The bytes are handed over in 7-byte chunks, so lines cross chunk boundaries. A failing
        // read hands over nothing.
        if (failure.empty())
            for (std::size_t at = 0; at < bytes.size(); at += 7) chunk(std::string_view(bytes).substr(at, 7));
        return failure;
    }
};

// The expected list has one prepare and one append, so the refused entry never reaches the
// storage.
TEST(ProblemLogFile, EachEntryIsOneAppendOfItsLine) {
    NotingStorage storage;
    EXPECT_EQ(prepare_problem_log(storage), "");
    EXPECT_EQ(append_problem(storage, jo()), "");
    ProblemEntry refused = jo();
    refused.player_name = "Jo \"JJ\"";
    // The message is the append lead, ": ", the reason, and a full stop.
    EXPECT_EQ(append_problem(storage, refused),
              "Your answer could not be logged: a player name cannot contain a double quote (\").");
    const std::vector<std::string> expected = {
        "prepare|amath-problems.txt|The problem log could not be created|The problem log cannot be written to",
        "amath-problems.txt|Your answer could not be logged|" + problem_line(jo()),
    };
    EXPECT_EQ(storage.appends, expected);
    // The storage's reasons are handed on as they are.
    storage.failure = "Your answer could not be logged: the disk is full.";
    // A storage failure text is returned as it is, with no extra wording added.
    EXPECT_EQ(append_problem(storage, jo()), storage.failure);
    storage.failure = "The problem log could not be read: the disk is gone.";
    int visited = 0;
    EXPECT_EQ(for_each_problem(storage, [&](const ProblemEntry&) { ++visited; }), storage.failure);
    // The failing read hands over no chunk, so no entry is visited.
    EXPECT_EQ(visited, 0);
}

// Uses a real folder through FolderStorage instead of the noting storage.
TEST(ProblemLogFile, AppendedEntriesReadBackAndDamagedLinesAreSkipped) {
    ::duo::testing::PlayerFolder folder;
    const FolderStorage storage(folder.dir);
    const std::filesystem::path file = folder.dir / problem_log_file_name;
    // A missing log holds nothing.
    int visited = 0;
    // A log that does not exist yet reads as empty and is not an error.
    EXPECT_EQ(for_each_problem(storage, [&](const ProblemEntry&) { ++visited; }), "");
    EXPECT_EQ(visited, 0);
    EXPECT_EQ(prepare_problem_log(storage), "");
    // prepare_problem_log creates the file before any entry is appended.
    EXPECT_TRUE(std::filesystem::exists(file));

    ProblemEntry ann = jo();
    ann.player_name = "Ann";
    ann.answer = ProblemAnswer::wrong;
    ProblemEntry longest{std::string(max_player_name_bytes, 'n'), {2026, 12, 15, 9, 30, 12, -600}, 222, 21, 33, 2, 2,
                         ProblemAnswer::skipped, max_problem_tenths, max_problem_hints, false};
    ASSERT_EQ(append_problem(storage, jo()), "");
    {
        // Damage between the appends: a line cut short, a line one byte
        // too long, an amath.txt record, a line ended by LF alone.
        std::ofstream out(file, std::ios::binary | std::ios::app);
        // The first 30 bytes of a line end inside the time text, so the line is refused.
        std::string cut = problem_line(ann);
        out << cut.substr(0, 30) << "\r\n";
        out << '"' << std::string(max_player_name_bytes + 1, 'n')
            << "\",\"2026-12-15T09:30:12-10:00\",222,21,33,2,2,skipped,86400.0,4,#FALSE#\r\n";
        out << "\"Jo Example\",\"05-13-1998\",203,#FALSE#,1040,30,1\r\n";
        std::string lf = problem_line(ann);
        // A line ended by LF alone is still read: the second entry expected below is this one.
        out << lf.substr(0, lf.size() - 2) << "\n";
    }
    ASSERT_EQ(append_problem(storage, longest), "");
    ASSERT_EQ(append_problem(storage, jo()), "");
    ProblemEntry quoted = jo();
    quoted.player_name = "\"";
    // A name that is a single quote cannot be logged, so nothing is appended for it.
    EXPECT_NE(append_problem(storage, quoted), "");

    std::vector<ProblemEntry> read;
    EXPECT_EQ(for_each_problem(storage, [&](const ProblemEntry& e) { read.push_back(e); }), "");
    const std::vector<ProblemEntry> expected = {jo(), ann, longest, jo()};
    // Only the good lines come back, in file order; the cut line, the overlong name and the record
    // in the other format are skipped.
    EXPECT_EQ(read, expected);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The file ends with the last two good lines, which shows that the refused entry wrote
    // nothing.
    EXPECT_TRUE(bytes.ends_with(problem_line(longest) + problem_line(jo())));
}

}  // namespace
}  // namespace duo
