// The problem log: one line per finished problem of a one-player game, so
// that the game can learn from every problem which formulas a player has
// mastered (mastery.h). Like the player data file it is a plain text file
// that is only ever appended to, beside it in the same folder, reached
// through the same storage (ui/storage.h).
//
// A line holds eleven fields, single commas, no blanks, and ends in CR LF:
//     "Jo Example","2026-12-15T09:30:12+01:00",203,2,3,2,1,right,12.5,1,#TRUE#
//   1  the player's name, quoted, unescaped: the bytes of amath.txt's names
//      (no double quote, CR or LF, at most max_player_name_bytes)
//   2  when the problem ended, the player's local time with its offset,
//      quoted (ui/local_time.h)
//   3  the game number: 101..121 practice of a function, 202..222 the
//      Algebra Game's levels 1..21
//   4  the function (family) of the problem, 1..21, one that game draws
//   5  its formula, 1..33, one of that function's (engine/catalogue.h)
//   6  the way to play: 0 Calculate Value, 1 Choose Formula, 2 Figure
//      Formula and Calculate, one the game offers
//   7  the option: 1 Ten Problem Game, 2 Time Trial Game; Combat is a game
//      of two and is not logged
//   8  the first answer as the game judged it: right, wrong, or skipped
//      when the problem ended without one (the player gave it up)
//   9  the seconds from the problem's start to that end, in tenths, with
//      one digit after the point: 0.0..86400.0 (a problem left standing
//      longer is logged as a day)
//  10  the hints on show when it ended, 0..4
//  11  #TRUE# when the problem's clock ran, its time counted (time bonus,
//      Time Trial), #FALSE# when the game kept no time for it
// Numbers are written in decimal without sign, blank or leading zero.
//
// Readers take LF alone as a line end too, and skip any line that is not
// exactly one entry in exactly the form above, a field out of its range or
// fields that cannot belong together (a formula not of the function, a
// function the game never draws): a damaged line never shifts the lines
// after it. An entry read and written again gives the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "players/record_format.h"
#include "text/translation.h"
#include "ui/local_time.h"
#include "ui/storage.h"

namespace duo {

// "amath-problems.txt": beside amath.txt and named after it, so that
// whoever copies, backs up or shares a class's folder sees the two files of
// the game together; a name of its own, so that the game's earlier versions,
// which read only amath.txt, never meet its lines.
inline constexpr std::string_view problem_log_file_name = "amath-problems.txt";

enum class ProblemAnswer { right, wrong, skipped };

struct ProblemEntry {
    std::string player_name;
    LocalTime ended;                     // when the problem ended
    std::int16_t game_number = 101;      // the game played, its level
    int function = 1;                    // the family drawn, 1..21
    int formula = 1;                     // its formula, 1..33
    int way_to_play = calculate_value;
    int game_option = ten_problem_game;  // or time_trial_game_option
    ProblemAnswer answer = ProblemAnswer::right;
    int tenths = 0;                      // tenths of a second the problem took
    int hints = 0;                       // hints on show at its end
    bool clock_ran = true;
    bool operator==(const ProblemEntry&) const = default;
};

// The longest a problem is logged as taking: a day, in tenths of a second.
inline constexpr int max_problem_tenths = 864000;
// The hints a problem can show.
inline constexpr int max_problem_hints = 4;

// The tenths of a second logged for a problem of `seconds`: cut down to
// whole tenths, within 0..max_problem_tenths.
int problem_tenths(double seconds);

// The longest line an entry can take, without its line end: the longest
// name with the longest of everything else. Anything longer is damage.
inline constexpr std::string_view longest_problem_fields_but_name =
    R"("","2026-12-15T09:30:12+01:00",222,21,33,2,2,skipped,86400.0,4,#FALSE#)";
inline constexpr int max_problem_line_bytes =
    max_player_name_bytes + static_cast<int>(longest_problem_fields_but_name.size());

// The entry's line, with its line end. For an entry that unloggable()
// passes.
std::string problem_line(const ProblemEntry& entry);

// Reads one line, without its line end, as an entry: false when it is not
// exactly one. Looks at nothing outside the line.
bool read_problem_line(std::string_view line, ProblemEntry& entry);

// Why the format cannot hold this entry, in the player's language, to
// follow "Your answer could not be logged: "; empty when it can.
std::string unloggable(const ProblemEntry& entry);

// Whether a function and formula belong to a game: the function one the
// game draws, the formula one of the function's.
bool drawn_by_game(int game_number, int function, int formula);

// The first words of the log's messages, before ": " and the cause.
// TRANSLATORS: the first words of a message about the problem log, the
// file where the game notes every answer, before ": " and the cause.
inline constexpr std::string_view lead_log_append = N_("Your answer could not be logged");
// TRANSLATORS: the first words of a message about the problem log, the
// file where the game notes every answer, before ": " and the cause.
inline constexpr std::string_view lead_log_read = N_("The problem log could not be read");
// TRANSLATORS: the first words of a message about the problem log, the
// file where the game notes every answer, before ": " and the cause.
inline constexpr std::string_view lead_log_prepare = N_("The problem log could not be created");
// TRANSLATORS: the first words of a message about the problem log, the
// file where the game notes every answer, before ": " and the cause.
inline constexpr std::string_view lead_log_prepare_existing = N_("The problem log cannot be written to");

// Creates the log empty when it is not there; an existing one is left
// untouched. Returns the reason of a failure, or an empty text.
std::string prepare_problem_log(const Storage& storage);

// Appends the entry as one line of its own; refuses one the format cannot
// hold. Returns the reason of a failure, beginning with lead_log_append,
// or an empty text.
std::string append_problem(const Storage& storage, const ProblemEntry& entry);

// Calls `visit` with every entry of the log, in file order; damaged lines
// are skipped. Memory stays the same however long the log. A missing log
// holds no entries. Returns the reason of a failure, beginning with
// lead_log_read, or an empty text; entries visited before a failure stay
// visited.
std::string for_each_problem(const Storage& storage, const std::function<void(const ProblemEntry&)>& visit);

}  // namespace duo
