// The player data file amath.txt: one line per finished one-player game,
// only ever appended to. Each access is one whole access of the storage
// that keeps the player's files (ui/storage.h): on a desktop a folder that
// several instances of the game may share, where an append holds the file's
// lock and no reader meets half a record. No operation throws; one that
// fails says why in a sentence the game can show the player. Every access
// may wait on the disk: the game makes them away from the window's thread.
//
// Each line holds one record (record_format.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/record_format.h"
#include "ui/storage.h"

namespace duo {

inline constexpr std::string_view data_file_name = "amath.txt";
// How many of a player's last games of one kind the recent average takes:
// the summary's "last 10", the overview's and the progress chart's.
inline constexpr int recent_games = 10;
// The scores a summary needs of one kind of game besides their count: the
// recent games and the one before them for its averages, the ten highest.
inline constexpr int last_scores_kept = recent_games + 1;
inline constexpr int top_scores_kept = 10;

// Outcome of an access that yields nothing but success or failure.
struct FileOutcome {
    std::string error;  // empty when it worked, otherwise the reason for the player
    bool ok() const { return error.empty(); }
};

// For the readers below: when `error` is set, the other fields are left empty.

struct PlayerNames {
    std::vector<std::string> names;  // every distinct name, in the order of its first game
    std::string error;
    bool ok() const { return error.empty(); }
};

// What sign-in restores from one player's records: only those whose
// settings it can restore take part (is_restorable, game_kinds.h).
struct PlayerHistory {
    std::int64_t games = 0;                // such records of the player
    std::optional<PlayerRecord> last;      // the last of them, if any
    bool played_figure_formula = false;    // one of them has way_to_play 2
    std::string error;
    bool ok() const { return error.empty(); }
};

// One player's games of one game number, option and way to play.
struct GameKind {
    std::string_view player_name;
    std::int16_t game_number = 0;
    bool time_trial_game = false;
    std::int16_t way_to_play = 0;
};

struct Scores {
    std::vector<std::int16_t> last;  // the last last_scores_kept matching scores, in file order
    std::vector<std::int16_t> top;   // the top_scores_kept highest matching scores, highest first
    std::int64_t matching_games = 0; // every matching record
    std::string error;
    bool ok() const { return error.empty(); }
};

// All operations take the storage that holds (or will hold) amath.txt.

// Creates an empty amath.txt when there is none; an existing file is left
// untouched, and fails when it cannot be written to or is no ordinary file.
FileOutcome prepare_data_file(const Storage& storage);

// Every distinct player name, in file order of first appearance.
// A missing file reads as an empty one.
PlayerNames read_player_names(const Storage& storage);

// The history of the player whose name equals `player_name` byte for byte.
PlayerHistory read_player_history(const Storage& storage, std::string_view player_name);

// Appends the record as one line of its own (Storage::append, all or
// nothing). Succeeds when the record reads back: all of it is written but
// perhaps its line end, which the next append supplies. Refuses a record the
// format cannot hold (a name with a double quote, CR or LF, a name longer
// than max_player_name_bytes, a date not in mm-dd-yyyy form). Nothing that
// was in the file before is ever changed; where the storage cannot take back
// a failed append, what stays is a line cut short, which the readers skip
// unless the cut fell inside its last number, or the whole record.
FileOutcome append_game(const Storage& storage, const PlayerRecord& record);

// Appends lines that are whole records, each with its line end, as
// append_game does one record: in one append, all or nothing. `lead` begins
// the reason of a failure.
FileOutcome append_record_lines(const Storage& storage, std::string_view lead, std::string_view lines);

// What an import added to the data file, or why it added nothing.
struct ImportOutcome {
    std::int64_t added = 0;    // records appended
    std::int64_t already = 0;  // records of the file that were stored already
    std::int64_t damaged = 0;  // lines of the file that are no record, skipped
    std::string error;
    bool ok() const { return error.empty(); }
};

// The largest file an import takes: a class's file of half a million games.
inline constexpr std::size_t max_import_bytes = 32u << 20;

// Merges another player data file's bytes, such as a pupil's from another
// computer, into the one in `storage`. A record has no key of its own and
// two real games can be the same line, so for each distinct record the
// import appends only the copies beyond those already stored, in the order
// the file has them: importing the same file twice adds nothing the second
// time. Damaged lines are skipped and counted. An empty file, one of more
// than max_import_bytes, one with binary bytes (NUL) or one without a
// single record adds nothing and says why; nothing stored ever changes.
ImportOutcome import_data_file(const Storage& storage, std::string_view bytes);

// What an import did, in one sentence for the player.
std::string import_report(const ImportOutcome& outcome);

// The scores of the records of one kind; game_date and hint_delay play no part.
Scores read_scores(const Storage& storage, const GameKind& kind);

// Calls `visit` with every record, in file order; lines that are not records
// are skipped as by every reader. Memory stays the same however large the
// file. A missing file holds no records.
FileOutcome for_each_record(const Storage& storage,
                            const std::function<void(const PlayerRecord&)>& visit);

// The same, with each record as it stands in the line read: for readers of
// the whole file that keep little of each record.
FileOutcome for_each_record_fields(const Storage& storage,
                                   const std::function<void(const RecordFields&)>& visit);

}  // namespace duo
