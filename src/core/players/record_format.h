// The line of the player data file that holds one finished game: the one
// description of the record format, which the writer and the readers share.
//
// A line holds seven fields, quoted texts unescaped, flags as #TRUE#/#FALSE#,
// numbers in decimal, single commas, no blanks, and ends in CR LF:
//     "Jo Example","05-13-1998",203,#FALSE#,1040,30,1
// Readers take LF alone as a line end too and skip any line that is not
// exactly one record, so a damaged line never shifts the records after it.
// A line longer than max_record_line_bytes (without its line end), or one
// whose name is longer than max_player_name_bytes, is not a record either.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace duo {

// One finished game, one line of the file.
struct PlayerRecord {
    std::string player_name;   // bytes as typed at sign-in
    std::string game_date;     // mm-dd-yyyy
    std::int16_t game_number = 0;
    bool time_trial_game = false;
    std::int16_t game_score = 0;
    std::int16_t hint_delay = 0;
    std::int16_t way_to_play = 0;
    bool operator==(const PlayerRecord&) const = default;
};

// The same record as it stands in a line that was read: the texts point
// into the line and are valid only as long as it is.
struct RecordFields {
    std::string_view player_name;
    std::string_view game_date;
    std::int16_t game_number = 0;
    bool time_trial_game = false;
    std::int16_t game_score = 0;
    std::int16_t hint_delay = 0;
    std::int16_t way_to_play = 0;
};

// The longest player name a record holds, one limit for reading, writing and
// signing in: as much as fits in a line of 8192 bytes, the readers' limit in
// earlier versions, around the shortest other fields, "","",0,#TRUE#,0,0,0
// (a reader takes any date text). So every name an earlier version listed is
// listed still, and can be written too.
inline constexpr int max_player_name_bytes = 8172;
// The longest line a record can take: the longest name with the longest of
// everything else. Anything longer is damage and is dropped unread.
inline constexpr std::string_view longest_fields_but_name = R"("","mm-dd-yyyy",-32768,#FALSE#,-32768,-32768,-32768)";
inline constexpr int max_record_line_bytes = max_player_name_bytes + static_cast<int>(longest_fields_but_name.size());

// The record's line, with its line end.
std::string record_line(const PlayerRecord& record);

// Reads one line, without its line end, as a record: false when it is not
// exactly one. Looks at nothing outside the line.
bool read_record_line(std::string_view line, RecordFields& record);

// Why the format cannot hold this record, in the player's language (a name
// with a double quote, CR or LF, a name longer than max_player_name_bytes,
// a date not in mm-dd-yyyy form), or empty when it can.
std::string unwritable(const PlayerRecord& record);

// A PlayerRecord seen as a record's fields; its texts are not copied.
RecordFields fields_of(const PlayerRecord& record);
// The record as a PlayerRecord, its texts copied.
PlayerRecord copy_of(const RecordFields& record);

}  // namespace duo
