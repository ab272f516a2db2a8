// A moment on the player's own clock: the local date and time with the
// offset from UTC in force at that moment, as the platform reads it from the
// system. The core never reads the clock itself.
//
// Its written form is ISO 8601 with the offset, to the second:
//     2026-12-15T09:30:12+01:00
// The offset keeps the moment unambiguous across a change of daylight
// saving time, where the same local hour happens twice.
//
// Intervals of days are counted in calendar days of the local date, not in
// periods of 24 hours: 23:30 and 00:30 the next night are one day apart,
// although an hour apart; the day daylight saving time ends has 25 hours
// and is still one day.
#pragma once

#include <string>
#include <string_view>

namespace duo {

struct LocalTime {
    int year = 1970;  // 1..9999
    int month = 1;    // 1..12
    int day = 1;      // 1..the month's last day
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59: a leap second is given as 59
    // East of UTC positive, in minutes: +01:00 is 60, -05:00 is -300.
    // Within ±14 hours, the widest offsets in use.
    int utc_offset_minutes = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

inline constexpr int max_utc_offset_minutes = 14 * 60;

// Whether every field is within its range and the date exists (29
// February only in a leap year).
bool is_valid(const LocalTime& time);

// "2026-12-15T09:30:12+01:00"; an offset of zero is written "+00:00". For
// a valid time only.
std::string iso_8601(const LocalTime& time);

// Reads exactly the form iso_8601 writes: false for anything else, a date
// that does not exist, or a field out of its range ("-00:00" and "Z" are
// not read: the game writes neither).
bool read_iso_8601(std::string_view text, LocalTime& time);

// The day number of a date: days since 1970-01-01 in the proleptic
// Gregorian calendar (earlier dates are negative). Two dates n days apart
// on the calendar have day numbers n apart. For a date that exists.
int day_number(int year, int month, int day);
// The day number of the local date of the time; the time of day and the
// offset play no part.
int day_number(const LocalTime& time);

// The date of a day number as "2026-12-15", for a date of the years
// 1..9999.
std::string iso_date(int day_number);

}  // namespace duo
