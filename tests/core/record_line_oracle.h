// A record's line read a byte at a time, written apart from the program's
// own reading: the tests and the fuzz target hold the program's reading to
// it.
#pragma once

#include <cstdint>
#include <string_view>

#include "players/record_format.h"

namespace duo::oracle {

// A quoted text: no quote or CR inside.
inline bool text(const char*& p, const char* end, std::string_view& out) {
    if (p == end || *p != '"') return false;
    const char* const start = ++p;
    for (; p != end; ++p) {
        if (*p == '"') {
            out = std::string_view(start, p - start);
            ++p;
            return true;
        }
        if (*p == '\r') return false;
    }
    return false;
}

// A decimal number with an optional minus sign, within -32768..32767.
inline bool number(const char*& p, const char* end, std::int16_t& out) {
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    std::int32_t value = 0;
    while (p != end && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        if (value > 32768) return false;
        ++p;
    }
    if (p == digits) return false;
    if (negative) value = -value;
    if (value > 32767) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

inline bool flag(const char*& p, const char* end, bool& out) {
    constexpr std::string_view yes = "#TRUE#", no = "#FALSE#";
    const std::string_view rest(p, end - p);
    if (rest.starts_with(yes)) {
        out = true;
        p += yes.size();
        return true;
    }
    if (rest.starts_with(no)) {
        out = false;
        p += no.size();
        return true;
    }
    return false;
}

inline bool comma(const char*& p, const char* end) {
    if (p == end || *p != ',') return false;
    ++p;
    return true;
}

// The line, without its line end, holds exactly one record.
inline bool read_line(std::string_view line, RecordFields& r) {
    const char* p = line.data();
    const char* const end = p + line.size();
    return text(p, end, r.player_name) &&
           r.player_name.size() <= static_cast<std::size_t>(max_player_name_bytes) && comma(p, end) &&
           text(p, end, r.game_date) && comma(p, end) &&
           number(p, end, r.game_number) && comma(p, end) &&
           flag(p, end, r.time_trial_game) && comma(p, end) &&
           number(p, end, r.game_score) && comma(p, end) &&
           number(p, end, r.hint_delay) && comma(p, end) &&
           number(p, end, r.way_to_play) && p == end;
}

}  // namespace duo::oracle
