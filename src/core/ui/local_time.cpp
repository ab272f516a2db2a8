/*
 * Turns a LocalTime into the fixed 25-character ISO 8601 form and back, and counts calendar days.
 * Writing zero-pads each field through put_digits. Reading checks the separators at fixed
 * positions, takes each field with digits_at, then passes the filled time to is_valid. day_number
 * and iso_date both go through std::chrono's sys_days, so iso_date of a date's day number gives
 * that date back.
 */
#include "ui/local_time.h"

#include <chrono>
#include <cstdlib>

namespace duo {

namespace {

// Writes the lowest `width` digits of value, most significant first, with leading zeros: 7 at
// width 2 gives "07". Digits above `width` are dropped: 2026 at width 2 gives "26".
void put_digits(std::string& out, int value, int width) {
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

// `width` decimal digits at `at`, nothing else.
bool digits_at(std::string_view text, std::size_t at, int width, int& out) {
    // On a non-digit it returns false with `out` holding only the digits read so far.
    out = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[at + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// Builds the date without checking it; the caller asks .ok() whether it exists.
std::chrono::year_month_day date_of(int year, int month, int day) {
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
}

}  // namespace

// The range checks come before date_of, so no negative value reaches its unsigned casts.
// 2023-02-29 passes day <= 31, but .ok() rejects it.
bool is_valid(const LocalTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 &&
           date_of(t.year, t.month, t.day).ok() && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59 &&
           std::abs(t.utc_offset_minutes) <= max_utc_offset_minutes;
}

std::string iso_8601(const LocalTime& t) {
    std::string out;
    out.reserve(25);
    put_digits(out, t.year, 4);
    out += '-';
    put_digits(out, t.month, 2);
    out += '-';
    put_digits(out, t.day, 2);
    out += 'T';
    put_digits(out, t.hour, 2);
    out += ':';
    put_digits(out, t.minute, 2);
    out += ':';
    put_digits(out, t.second, 2);
    // A zero offset gets '+', giving "+00:00".
    out += t.utc_offset_minutes < 0 ? '-' : '+';
    // Example: -330 gives 330, written as "05:30" after the '-', so "-05:30".
    const int offset = std::abs(t.utc_offset_minutes);
    put_digits(out, offset / 60, 2);
    out += ':';
    put_digits(out, offset % 60, 2);
    return out;
}

bool read_iso_8601(std::string_view text, LocalTime& t) {
    // yyyy-mm-ddThh:mm:ss+hh:mm
    if (text.size() != 25 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || (text[19] != '+' && text[19] != '-') || text[22] != ':')
        return false;
    int offset_hours = 0, offset_minutes = 0;
    // Only offset minutes are capped here; offset hours are capped by is_valid through
    // max_utc_offset_minutes, so "+14:00" passes and "+14:01" fails.
    if (!digits_at(text, 0, 4, t.year) || !digits_at(text, 5, 2, t.month) || !digits_at(text, 8, 2, t.day) ||
        !digits_at(text, 11, 2, t.hour) || !digits_at(text, 14, 2, t.minute) || !digits_at(text, 17, 2, t.second) ||
        !digits_at(text, 20, 2, offset_hours) || !digits_at(text, 23, 2, offset_minutes) || offset_minutes > 59)
        return false;
    const int offset = offset_hours * 60 + offset_minutes;
    // "-00:00" says in RFC 3339 that the offset is unknown; the game always knows it.
    if (text[19] == '-' && offset == 0) return false;
    t.utc_offset_minutes = text[19] == '-' ? -offset : offset;
    // On false, t may already hold some of the fields read.
    return is_valid(t);
}

int day_number(int year, int month, int day) {
    // The epoch of sys_days is 1970-01-01, so 1970-01-02 gives 1 and 1969-12-31 gives -1.
    return std::chrono::sys_days(date_of(year, month, day)).time_since_epoch().count();
}

int day_number(const LocalTime& t) { return day_number(t.year, t.month, t.day); }

std::string iso_date(int n) {
    const std::chrono::year_month_day d{std::chrono::sys_days{std::chrono::days{n}}};
    std::string out;
    out.reserve(10);
    put_digits(out, static_cast<int>(d.year()), 4);
    out += '-';
    put_digits(out, static_cast<int>(static_cast<unsigned>(d.month())), 2);
    out += '-';
    put_digits(out, static_cast<int>(static_cast<unsigned>(d.day())), 2);
    return out;
}

}  // namespace duo
