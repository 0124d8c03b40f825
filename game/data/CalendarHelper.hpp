#pragma once
// Numbers calendar months and days from 2019-01-01 so that a calendar level is two plain
// integers everywhere: the global month (months since January 2019) and the day of the month.
// Time stamps are 100-nanosecond ticks since 0001-01-01 00:00 of the local clock.
#include <cstdint>

#include "platform/core/DateTime.hpp"

namespace Lantrove::Data::Player {

struct CalendarDate {
    std::int32_t Year = 1;
    std::int32_t Month = 1;  // 1..12
    std::int32_t Day = 1;    // 1..31
};

class CalendarHelper {
public:
    static constexpr std::int64_t TicksPerDay = 864000000000LL;
    static constexpr CalendarDate StartDateTime{2019, 1, 1};
    static constexpr std::int32_t StartGlobalMonth = 9;

    static std::int32_t CalcGlobalMonth(const CalendarDate& date);
    static std::int32_t CalcGlobalMonth(std::int64_t ticks);
    static std::int32_t CalcGlobalMonth(const ::Platform::Core::DateTime& date) {
        return CalcGlobalMonth(date.Ticks());
    }
    static std::int32_t CalcYear(std::int32_t globalMonth);
    static std::int32_t CalcMonth(std::int32_t globalMonth);
    static std::int32_t CalcCountDaysInGlobalMonth(std::int32_t globalMonth);
    // Whole days from StartDateTime; the time of day is dropped.
    static std::int32_t CalcGlobalDay(const CalendarDate& date);
    static std::int32_t CalcGlobalDay(std::int64_t ticks);
    static std::int32_t CalcGlobalDay(const ::Platform::Core::DateTime& date) { return CalcGlobalDay(date.Ticks()); }
    // The global day of the month's first day; countDays its length, dayOfWeek the weekday of
    // its first day (0 Sunday .. 6 Saturday).
    static std::int32_t GetInfoAboutGlobalMonth(std::int32_t globalMonth, std::int32_t& countDays,
                                                std::int32_t& dayOfWeek);

    // Calendar conversions of tick time stamps.
    static CalendarDate DateFromTicks(std::int64_t ticks);
    static std::int64_t TicksFromDate(const CalendarDate& date);
    static std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);
};

}  // namespace Lantrove::Data::Player
