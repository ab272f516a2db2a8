// A record's line as the program reads it must be read as the reading a
// byte at a time reads it, written apart in the tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "players/record_format.h"
#include "fuzz_line.h"
#include "record_line_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duo::fuzz::OwnLine line(data, size);
    const std::string_view text = line.text();

    duo::RecordFields plain, simply;
    const bool plain_ok = duo::read_record_line(text, plain);
    const bool simply_ok = duo::oracle::read_line(text, simply);
    if (plain_ok != simply_ok) std::abort();
    if (!plain_ok) return 0;
    if (plain.player_name.data() != simply.player_name.data() || plain.player_name != simply.player_name ||
        plain.game_date != simply.game_date || plain.game_number != simply.game_number ||
        plain.time_trial_game != simply.time_trial_game || plain.game_score != simply.game_score ||
        plain.hint_delay != simply.hint_delay || plain.way_to_play != simply.way_to_play)
        std::abort();
    return 0;
}
