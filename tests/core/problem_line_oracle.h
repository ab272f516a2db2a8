// A line of the problem log read a byte at a time, written apart from the
// program's own reading and from the catalogue and the calendar it uses:
// the tests and the fuzz target hold the program's reading to it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "players/problem_log.h"

namespace duo::problem_oracle {

// How many formulas each function 1..21 has; they are numbered on from 1.
inline constexpr std::array<int, 21> formulas_of_function = {2, 2, 1, 1, 2, 2, 2, 2, 2, 1, 1,
                                                             2, 2, 2, 2, 2, 1, 1, 1, 1, 1};

struct Reader {
    const char* p;
    const char* end;

    bool at_end() const { return p == end; }

    bool byte(char c) {
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }

    // A quoted text: no quote, CR or LF inside.
    bool text(std::string_view& out) {
        if (!byte('"')) return false;
        const char* const start = p;
        for (; p != end; ++p) {
            if (*p == '"') {
                out = std::string_view(start, static_cast<std::size_t>(p - start));
                ++p;
                return true;
            }
            if (*p == '\r' || *p == '\n') return false;
        }
        return false;
    }

    // Exactly `width` digits.
    bool digits(int width, int& out) {
        out = 0;
        for (int i = 0; i < width; ++i) {
            if (p == end || *p < '0' || *p > '9') return false;
            out = out * 10 + (*p++ - '0');
        }
        return true;
    }

    // One or more digits, no leading zero but for 0 itself, at most `max`.
    bool number(int max, int& out) {
        if (p == end || *p < '0' || *p > '9') return false;
        if (*p == '0') {
            ++p;
            out = 0;
            return p == end || *p < '0' || *p > '9';
        }
        std::int64_t value = 0;
        while (p != end && *p >= '0' && *p <= '9') {
            value = value * 10 + (*p++ - '0');
            if (value > max) return false;
        }
        out = static_cast<int>(value);
        return true;
    }

    bool word(std::string_view w) {
        if (static_cast<std::size_t>(end - p) < w.size()) return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (p[i] != w[i]) return false;
        p += w.size();
        return true;
    }
};

inline bool leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

inline int days_in_month(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// "yyyy-mm-ddThh:mm:ss+hh:mm" inside the quotes.
inline bool moment(std::string_view text, LocalTime& t) {
    Reader in{text.data(), text.data() + text.size()};
    int oh = 0, om = 0;
    if (!(in.digits(4, t.year) && in.byte('-') && in.digits(2, t.month) && in.byte('-') && in.digits(2, t.day) &&
          in.byte('T') && in.digits(2, t.hour) && in.byte(':') && in.digits(2, t.minute) && in.byte(':') &&
          in.digits(2, t.second)))
        return false;
    const bool minus = in.byte('-');
    if (!minus && !in.byte('+')) return false;
    if (!(in.digits(2, oh) && in.byte(':') && in.digits(2, om) && in.at_end())) return false;
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59 || om > 59 || oh * 60 + om > 14 * 60 ||
        (minus && oh == 0 && om == 0))
        return false;
    t.utc_offset_minutes = (minus ? -1 : 1) * (oh * 60 + om);
    return true;
}

// Whether the game offers the way and draws the function, and the formula
// is the function's.
inline bool belongs(int game, int way, int function, int formula) {
    const bool practice = game >= 101 && game <= 121;
    const bool level = game >= 202 && game <= 222;
    if (!practice && !level) return false;
    if (way == 1 && (practice || game == 202)) return false;
    if (function < 1 || function > 21) return false;
    if (practice && function != game - 100) return false;
    if (level && game != 222 && function > game - 200) return false;
    int first = 1;
    for (int f = 1; f < function; ++f) first += formulas_of_function[static_cast<std::size_t>(f - 1)];
    return formula >= first && formula < first + formulas_of_function[static_cast<std::size_t>(function - 1)];
}

// The line, without its line end, holds exactly one entry.
inline bool read_line(std::string_view line, ProblemEntry& e) {
    Reader in{line.data(), line.data() + line.size()};
    std::string_view name, when;
    int game = 0, whole = 0, tenth = 0;
    if (!(in.text(name) && name.size() <= static_cast<std::size_t>(max_player_name_bytes) && in.byte(',') &&
          in.text(when) && moment(when, e.ended) && in.byte(',') && in.number(999, game) && in.byte(',') &&
          in.number(99, e.function) && in.byte(',') && in.number(99, e.formula) && in.byte(',') &&
          in.number(9, e.way_to_play) && e.way_to_play <= 2 && in.byte(',') && in.number(9, e.game_option) &&
          (e.game_option == 1 || e.game_option == 2) && in.byte(',')))
        return false;
    if (in.word("right")) e.answer = ProblemAnswer::right;
    else if (in.word("wrong")) e.answer = ProblemAnswer::wrong;
    else if (in.word("skipped")) e.answer = ProblemAnswer::skipped;
    else return false;
    if (!(in.byte(',') && in.number(86400, whole) && in.byte('.') && in.digits(1, tenth) && in.byte(',') &&
          in.number(4, e.hints) && in.byte(',')))
        return false;
    e.tenths = whole * 10 + tenth;
    if (e.tenths > 864000) return false;
    if (in.word("#TRUE#")) e.clock_ran = true;
    else if (in.word("#FALSE#")) e.clock_ran = false;
    else return false;
    if (!in.at_end() || !belongs(game, e.way_to_play, e.function, e.formula)) return false;
    e.game_number = static_cast<std::int16_t>(game);
    e.player_name.assign(name);
    return true;
}

}  // namespace duo::problem_oracle
