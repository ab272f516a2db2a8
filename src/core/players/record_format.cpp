/*
 * Writes and reads one record line of the data file. record_line lays out the seven fields with
 * line_fields' separator, flags and put_text, and read_record_line reads them back in the same
 * order, each step on a RecordReader having to succeed up to the line's end. unwritable tells why
 * a record could not be written and read back, and fields_of and copy_of turn an owning record
 * into a view and back.
 */
#include "players/record_format.h"

#include <charconv>
#include <cstring>

#include "players/line_fields.h"
#include "text/translation.h"

namespace duo {

namespace {

using namespace line_fields;

// The data file's numbers: decimal with an optional minus sign, within
// -32768..32767.
class RecordReader : public FieldReader {
public:
    using FieldReader::FieldReader;

    // from_chars takes no leading '+' or blank, and fails with result_out_of_range past int16, so
    // "40000" makes the line no record; on success only the digits read are dropped from rest_.
    bool number(std::int16_t& out) {
        const char* const end = rest_.data() + rest_.size();
        const auto [stop, error] = std::from_chars(rest_.data(), end, out);
        if (error != std::errc{}) return false;
        rest_.remove_prefix(stop - rest_.data());
        return true;
    }
};

void put_number(std::string& out, std::int16_t value) {
    // Eight bytes hold the longest value, "-32768" (six), so to_chars cannot run out of room.
    char digits[8];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

// Checks only the form: "13-45-0000" passes, since no calendar check is made.
bool is_date(std::string_view d) {
    if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

}  // namespace

std::string record_line(const PlayerRecord& r) {
    std::string out;
    // Name plus the longest other fields, so the line does not outgrow its reserve for the fields
    // it writes.
    out.reserve(r.player_name.size() + longest_fields_but_name.size() + line_end.size());
    put_text(out, r.player_name);
    out += separator;
    put_text(out, r.game_date);
    out += separator;
    put_number(out, r.game_number);
    out += separator;
    out += r.time_trial_game ? true_flag : false_flag;
    out += separator;
    put_number(out, r.game_score);
    out += separator;
    put_number(out, r.hint_delay);
    out += separator;
    put_number(out, r.way_to_play);
    out += line_end;
    return out;
}

bool read_record_line(std::string_view line, RecordFields& r) {
    RecordReader in(line);
    // The name's length is checked right after it is read, so an over-long name fails before the
    // other fields; && stops at the first failure and leaves r partly filled.
    return in.text(r.player_name) && r.player_name.size() <= static_cast<std::size_t>(max_player_name_bytes) &&
           in.comma() && in.text(r.game_date) && in.comma() &&
           in.number(r.game_number) && in.comma() &&
           in.flag(r.time_trial_game) && in.comma() &&
           in.number(r.game_score) && in.comma() &&
           in.number(r.hint_delay) && in.comma() &&
           in.number(r.way_to_play) && in.at_end();
}

// The checks run in this order and the first that fails is the reason given.
std::string unwritable(const PlayerRecord& r) {
    const std::string_view name = r.player_name;
    // TRANSLATORS: why a game cannot be saved, after "Your score could not
    // be saved: ".
    if (name.find('"') != std::string_view::npos) return _("a player name cannot contain a double quote (\")");
    if (name.find_first_of("\r\n") != std::string_view::npos) return _("a player name cannot contain a line break");
    if (name.size() > static_cast<std::size_t>(max_player_name_bytes)) {
        // TRANSLATORS: why a game cannot be saved, after "Your score could
        // not be saved: "; {1} is the longest name's number of bytes.
        return fill(n_("the player name is longer than {1} bytes", "the player name is longer than {1} bytes",
                       static_cast<unsigned long>(max_player_name_bytes)),
                    {std::to_string(max_player_name_bytes)});
    }
    if (!is_date(r.game_date)) return _("the date is not in the form mm-dd-yyyy");
    return {};
}

RecordFields fields_of(const PlayerRecord& r) {
    return {r.player_name, r.game_date, r.game_number, r.time_trial_game, r.game_score, r.hint_delay, r.way_to_play};
}

PlayerRecord copy_of(const RecordFields& r) {
    return {std::string(r.player_name), std::string(r.game_date), r.game_number, r.time_trial_game,
            r.game_score,               r.hint_delay,             r.way_to_play};
}

}  // namespace duo
