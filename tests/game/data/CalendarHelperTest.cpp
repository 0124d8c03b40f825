/*
 * Checks the conversions between dates, ticks and two running counters, global months and global
 * days, that both start at 0 in January 2019. Month 13 is therefore February 2020, and day 365 is
 * 2020-01-01. Dates, raw ticks and platform DateTime values go through the same conversions and
 * have to agree. Expected values are fixed numbers, so a shifted epoch or a wrong month length
 * shows up directly.
 */
#include <gtest/gtest.h>

#include "game/data/CalendarHelper.hpp"

using Lantrove::Data::Player::CalendarDate;
using Lantrove::Data::Player::CalendarHelper;

namespace {
// A tick is 100 ns, so a second has 10,000,000 of them. The LL factors keep the product in 64
// bits: one day is already 864,000,000,000 ticks.
std::int64_t Ticks(int y, int m, int d, int hour = 0, int minute = 0) {
    return CalendarHelper::TicksFromDate({y, m, d}) + (hour * 60LL + minute) * 60LL * 10000000LL;
}
}  // namespace

TEST(CalendarHelperTest, GlobalMonthsYearsAndMonthLengths) {
    EXPECT_EQ(CalendarHelper::CalcGlobalMonth(CalendarDate{2019, 10, 15}), 9);
    // (2020 - 2019) * 12 + 2 - 1 = 13; the day plays no part.
    EXPECT_EQ(CalendarHelper::CalcGlobalMonth(CalendarDate{2020, 2, 29}), 13);
    EXPECT_EQ(CalendarHelper::CalcGlobalMonth(Ticks(2020, 2, 29, 23, 59)), 13);
    EXPECT_EQ(CalendarHelper::CalcYear(13), 2020);
    EXPECT_EQ(CalendarHelper::CalcMonth(13), 2);
    EXPECT_EQ(CalendarHelper::CalcCountDaysInGlobalMonth(13), 29);
    EXPECT_EQ(CalendarHelper::CalcCountDaysInGlobalMonth(1), 28);             // February 2019
    EXPECT_EQ(CalendarHelper::CalcCountDaysInGlobalMonth(13 + 12 * 4), 29);   // February 2024
    // 2100 divides by 100 but not by 400, so it is not a leap year.
    EXPECT_EQ(CalendarHelper::CalcCountDaysInGlobalMonth(13 + 12 * 80), 28);  // February 2100
    EXPECT_EQ(CalendarHelper::CalcCountDaysInGlobalMonth(3), 30);             // April
}

TEST(CalendarHelperTest, GlobalDayTruncatesTheTimeOfDay) {
    EXPECT_EQ(CalendarHelper::CalcGlobalDay(Ticks(2019, 1, 1, 23, 59)), 0);
    EXPECT_EQ(CalendarHelper::CalcGlobalDay(Ticks(2019, 1, 2)), 1);
    EXPECT_EQ(CalendarHelper::CalcGlobalDay(CalendarDate{2020, 1, 1}), 365);
    // 2020 has a leap day: 365 + 366 = 731.
    EXPECT_EQ(CalendarHelper::CalcGlobalDay(CalendarDate{2021, 1, 1}), 731);
    EXPECT_EQ(CalendarHelper::CalcGlobalDay(Platform::Core::DateTime(2019, 1, 2, 0, 0)), 1);
    EXPECT_EQ(CalendarHelper::CalcGlobalMonth(Platform::Core::DateTime(2020, 2, 29, 23, 59)), 13);
    // The platform's tick epoch is the same as ours.
    EXPECT_EQ(Platform::Core::DateTime(2019, 1, 1).Ticks(), CalendarHelper::TicksFromDate({2019, 1, 1}));
}

TEST(CalendarHelperTest, InfoAboutGlobalMonth) {
    int count = 0;
    int weekday = 0;
    // The result is the global day on which the month starts: January to September 2019 have 273
    // days. The month length and the weekday come back through the two reference arguments.
    EXPECT_EQ(CalendarHelper::GetInfoAboutGlobalMonth(9, count, weekday), 273);
    EXPECT_EQ(count, 31);
    EXPECT_EQ(weekday, 2);  // 2019-10-01 was a Tuesday
    EXPECT_EQ(CalendarHelper::GetInfoAboutGlobalMonth(13, count, weekday), 396);
    EXPECT_EQ(count, 29);
    EXPECT_EQ(weekday, 6);  // 2020-02-01 was a Saturday
    EXPECT_EQ(CalendarHelper::GetInfoAboutGlobalMonth(0, count, weekday), 0);
    EXPECT_EQ(weekday, 2);  // 2019-01-01 was a Tuesday
}

TEST(CalendarHelperTest, TicksRoundTripAndKnownEpoch) {
    // 0001-01-01 is tick 0; 1970-01-01 is the well-known 621355968000000000.
    EXPECT_EQ(CalendarHelper::TicksFromDate({1, 1, 1}), 0);
    EXPECT_EQ(CalendarHelper::TicksFromDate({1970, 1, 1}), 621355968000000000LL);
    for (const CalendarDate d :
         {CalendarDate{2019, 1, 1}, CalendarDate{2020, 2, 29}, CalendarDate{2099, 12, 31}, CalendarDate{1, 1, 1}}) {
        // Five ticks past midnight are still the same day, so the way back has to drop the
        // remainder.
        const auto back = CalendarHelper::DateFromTicks(CalendarHelper::TicksFromDate(d) + 5);
        EXPECT_EQ(back.Year, d.Year);
        EXPECT_EQ(back.Month, d.Month);
        EXPECT_EQ(back.Day, d.Day);
    }
}
