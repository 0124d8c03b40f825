/*
 * Converts between a single tick count and calendar fields, and does date arithmetic on that
 * count. The two helpers at the top map a date to a day number and back; dividing ticks by
 * TicksPerDay gives that day number, and the remainder is the time of day. Fields are not cached,
 * so each getter for year, month or day repeats the conversion. Results are clamped to the
 * supported range, which keeps ticks non-negative and lets plain integer division round down.
 */
#include "platform/core/DateTime.hpp"

#include <algorithm>
#include <limits>

namespace Platform::Core {

namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (Hinnant's days-from-civil,
// shifted to the year-1 epoch).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so the leap day falls at the end of a year; January and
    // February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. The 153/5 factor reproduces the 31 and 30 day pattern:
    // 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the length of March.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom0000_03_01 = era * 146097 + static_cast<std::int64_t>(doe);
    // 0001-01-01 is day 306 counted from 0000-03-01.
    return daysFrom0000_03_01 - 306;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing by 365. Day 1460, the leap day closing
    // the fourth year, becomes 1459 and gives year 3; uncorrected it would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : Lengths[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    int length = DaysInMonth(year, month);
    return length > 0 && day >= 1 && day <= length;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Must follow the clamping of year and month: DaysInMonth returns 0 for invalid ones, and
    // std::clamp needs its upper bound not below its lower.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    std::int64_t ticks =
            DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TimeSpan::TicksPerDay;
    ticks += std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour;
    ticks += std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute;
    ticks += std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond;
    ticks += std::clamp(millisecond, 0, 999) * TimeSpan::TicksPerMillisecond;
    _ticks = Clamp(ticks);
}

DateTime::Civil DateTime::ToCivil() const {
    Civil c{};
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, c.year, c.month, c.day);
    return c;
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }

DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    Civil c = ToCivil();
    return static_cast<int>(_ticks / TimeSpan::TicksPerDay - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t delta = span.Ticks();
    // Compared before adding, because the sum itself could overflow a 64-bit integer.
    if (delta > 0 && _ticks > MaxTicks - delta) {
        return DateTime(MaxTicks);
    }
    if (delta < 0 && _ticks < MinTicks - delta) {
        return DateTime(MinTicks);
    }
    return DateTime(_ticks + delta);
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = ToCivil();
    // Months on one continuous scale, so year changes need no special case. 2024-01-31 plus 1
    // gives 24289, which splits into year 2024 and month 2, and the day is cut from 31 to 29.
    // January of year 1 is index 12.
    std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (index < 12) {
        return DateTime(MinTicks);
    }
    if (index > 9999LL * 12 + 11) {
        return DateTime(MaxTicks);
    }
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
                            TimeSpan::TicksPerDay +
                    _ticks % TimeSpan::TicksPerDay);
}

}  // namespace Platform::Core
