#pragma once
// A local calendar date and time held as ticks: 100-nanosecond intervals since 0001-01-01
// 00:00 of the proleptic Gregorian calendar, read on the device's local clock (no time zone is
// attached; the value is what the local wall clock showed). This is the form in which the
// player record stores its time stamps (as decimal text of Ticks()).
//
// Values are kept within 0001-01-01 00:00 .. 9999-12-31 23:59:59.9999999; arithmetic that
// would leave that range stops at its ends.
#include "platform/core/TimeSpan.hpp"

#include <compare>
#include <cstdint>

namespace Platform::Core {

// Weekday numbering of the calendar screens: 0 = Sunday .. 6 = Saturday.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00.
    constexpr DateTime() = default;
    // Ticks outside the range are brought to its nearest end.
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(Clamp(ticks)) {}
    // A calendar date and time of day. Fields out of range are brought into range (month to
    // 1..12, day to the month's length, hour to 0..23, ...), so a bad constant cannot make an
    // invalid value; use IsValidDate() to check untrusted fields first.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static bool IsLeapYear(int year);
    // 28..31 for valid year and month, 0 otherwise.
    static int DaysInMonth(int year, int month);
    static bool IsValidDate(int year, int month, int day);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;  // 1..366
    // Midnight at the start of this day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const;
    DateTime AddDays(std::int64_t days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(std::int64_t hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(std::int64_t minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(std::int64_t seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    // Calendar months: the day is kept, or cut to the last day of a shorter month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t Clamp(std::int64_t t) {
        return t < MinTicks ? MinTicks : (t > MaxTicks ? MaxTicks : t);
    }
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil ToCivil() const;

    std::int64_t _ticks = 0;
};

}  // namespace Platform::Core
