/*
 * Converts between dates, ticks, global months and global days, with a day count from 0001-01-01
 * as the common ground. DaysFromCivil and CivilFromDays are inverses and carry the calendar
 * arithmetic; the public methods scale their results by ticks or shift them to the start date.
 * Floored division keeps months and dates before the start consistent.
 */
#include "game/data/CalendarHelper.hpp"

namespace Lantrove::Data::Player {

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (the tick epoch).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March here, so January and February belong to the year before and the
    // leap day comes last, where it cannot shift the other months.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May. For 2019-01-01 the year becomes 2018 and this value 306, which leads to day 737059.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 converts from 0000-03-01; 0001-01-01 is day 306 of that count.
    return era * 146097 + doe - 306;
}

// Undoes DaysFromCivil step by step. Day 737059 becomes 737365, era 5 and day 6880 of the era,
// then year 18 of the era and day 306 of that year, which is 2019-01-01.
CalendarDate CivilFromDays(std::int64_t z) {
    z += 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The divisions take out the leap days before dividing by 365, so the last day of a leap year
    // is not counted into the next year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<std::int32_t>(y + (m <= 2 ? 1 : 0)), static_cast<std::int32_t>(m),
            static_cast<std::int32_t>(d)};
}

// C++ division rounds towards zero, so the quotient is lowered by one when there is a remainder
// and the signs differ: -1 / 12 gives -1, not 0. `b` must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

}  // namespace

std::int32_t CalendarHelper::DaysInMonth(std::int32_t year, std::int32_t month) {
    static constexpr std::int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An invalid month has length 0, which also keeps the table index in range.
    if (month < 1 || month > 12) {
        return 0;
    }
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return days[month - 1];
}

// Needs no correction for the start month because the start is a January: February 2020 gives 12 +
// 1 = 13. The day plays no part.
std::int32_t CalendarHelper::CalcGlobalMonth(const CalendarDate& date) {
    return (date.Year - StartDateTime.Year) * 12 + (date.Month - 1);
}

std::int32_t CalendarHelper::CalcGlobalMonth(std::int64_t ticks) { return CalcGlobalMonth(DateFromTicks(ticks)); }

// Negative global months (before 2019) are counted with floored division, so that every
// integer names exactly one month.
std::int32_t CalendarHelper::CalcYear(std::int32_t globalMonth) {
    return StartDateTime.Year + static_cast<std::int32_t>(FloorDiv(globalMonth, 12));
}

// Global month -1 has remainder 11 and so is month 12, which together with CalcYear's 2018 makes
// December 2018.
std::int32_t CalendarHelper::CalcMonth(std::int32_t globalMonth) {
    return static_cast<std::int32_t>(FloorMod(globalMonth, 12)) + 1;
}

std::int32_t CalendarHelper::CalcCountDaysInGlobalMonth(std::int32_t globalMonth) {
    return DaysInMonth(CalcYear(globalMonth), CalcMonth(globalMonth));
}

std::int32_t CalendarHelper::CalcGlobalDay(const CalendarDate& date) {
    return static_cast<std::int32_t>(DaysFromCivil(date.Year, date.Month, date.Day) -
                                     DaysFromCivil(StartDateTime.Year, StartDateTime.Month, StartDateTime.Day));
}

std::int32_t CalendarHelper::CalcGlobalDay(std::int64_t ticks) {
    // Whole days by truncation, as a time span's day count is taken.
    const std::int64_t start = TicksFromDate(StartDateTime);
    return static_cast<std::int32_t>((ticks - start) / TicksPerDay);
}

std::int32_t CalendarHelper::GetInfoAboutGlobalMonth(std::int32_t globalMonth, std::int32_t& countDays,
                                                     std::int32_t& dayOfWeek) {
    const CalendarDate first{CalcYear(globalMonth), CalcMonth(globalMonth), 1};
    countDays = DaysInMonth(first.Year, first.Month);
    // 0001-01-01 was a Monday.
    dayOfWeek = static_cast<std::int32_t>(FloorMod(DaysFromCivil(first.Year, first.Month, 1) + 1, 7));
    return CalcGlobalDay(first);
}

// Floored division drops the time of day for ticks below zero as well.
CalendarDate CalendarHelper::DateFromTicks(std::int64_t ticks) { return CivilFromDays(FloorDiv(ticks, TicksPerDay)); }

std::int64_t CalendarHelper::TicksFromDate(const CalendarDate& date) {
    return DaysFromCivil(date.Year, date.Month, date.Day) * TicksPerDay;
}

}  // namespace Lantrove::Data::Player
