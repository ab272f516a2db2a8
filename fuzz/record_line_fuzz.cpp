// A record's line is read a word of bytes at a time, looking past the
// line's end; it must read every line as the reading a byte at a time does,
// whatever stands past the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "players/record_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The line is the input up to its first line feed; what follows it is
    // what the buffer holds past the line, then the reader's slack.
    const auto* const bytes = reinterpret_cast<const char*>(data);
    const void* const feed = std::memchr(bytes, '\n', size);
    const std::size_t length = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes) : size;
    std::vector<char> buffer(size + duo::record_parse_slack, '\0');
    std::memcpy(buffer.data(), bytes, size);
    // The line alone, with nothing readable past it, for the byte-at-a-time reading.
    const std::vector<char> line(bytes, bytes + length);

    duo::RecordFields quick, simply;
    const bool quick_ok = duo::parse_record_line(buffer.data(), buffer.data() + length, quick);
    const bool simply_ok = duo::parse_record_line_simply(line.data(), line.data() + length, simply);
    if (quick_ok != simply_ok) std::abort();
    if (!quick_ok) return 0;
    const auto offset = [](const duo::RecordFields& r, const char* base) { return r.player_name.data() - base; };
    if (offset(quick, buffer.data()) != offset(simply, line.data()) || quick.player_name != simply.player_name ||
        quick.game_date != simply.game_date || quick.game_number != simply.game_number ||
        quick.time_trial_game != simply.time_trial_game || quick.game_score != simply.game_score ||
        quick.hint_delay != simply.hint_delay || quick.way_to_play != simply.way_to_play)
        std::abort();
    return 0;
}
