// algebra-duomara --report: the class overview of a data folder as CSV,
// without a window; --report mastery: the mastery of the formulas, read
// from the problem log beside the data file, as CSV.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "players/mastery.h"

namespace duo {

// Writes the CSV to `out` and returns 0; when the folder or its data file
// cannot be read, writes why to `err` and returns 1. Only reads.
int write_report(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);

// The letter of a formula's state in the mastery report: N new, L
// learning, M mastered, D due for review.
char mastery_letter(MasteryState state);

// The header and a row for each player, in the order of their first
// logged problem, with the states as of the day number `today`
// (ui/local_time.h). The columns, named the same in every language:
// player, the name as text (players/progress_texts.h); tracked_since, the
// day of the first logged problem (YYYY-MM-DD); formula_01 to formula_33,
// a letter for each formula as the game numbers them (engine/catalogue.h).
std::string mastery_csv(const ClassMastery& mastery, int today);

// --report mastery: the mastery of the class in `folder` as of `today`.
// The folder and its data file must be there, as for write_report, so that
// a wrong folder is said to be one; a data file without a problem log is a
// class that has logged no problem yet, and gets the header alone. Writes
// the CSV to `out` and returns 0; otherwise writes why to `err` and returns
// 1. Only reads.
int write_mastery_report(const std::filesystem::path& folder, int today, std::ostream& out, std::ostream& err);

// Today's day number on the local calendar, from the system's clock and
// time zone (TZ): the one place where the command line reads the clock.
int local_today();

}  // namespace duo
