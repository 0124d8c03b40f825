/*
 * Checks calendar arithmetic on tick counts and the clocks that hand out such dates. Fixed dates
 * pin the conversion between fields and ticks, a day by day walk over four centuries checks that
 * the two directions agree, and further cases cover clamping and the ends of the range. The system
 * clock is compared with the C library's local time under several time zones, which are set
 * through the process environment and put back afterwards. The manual clock moves only when told
 * to.
 */
#include "platform/core/Clock.hpp"
#include "platform/core/DateTime.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using Platform::Core::DateTime;
using Platform::Core::DayOfWeek;
using Platform::Core::ManualClock;
using Platform::Core::SystemClock;
using Platform::Core::TimeSpan;

TEST(DateTime, KnownDatesHaveTheirTicksAndWeekdays) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t ticks;
        DayOfWeek weekday;
    };
    // Ticks are 100 ns steps from the start of year 1. In 2019, 273 days lie between 1 January and
    // 1 October. The last case is 9999999 ticks below the maximum because a second has 10000000
    // ticks and 23:59:59 is its first one.
    const Case cases[] = {
            {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday},
            {1970, 1, 1, 0, 0, 0, 621355968000000000LL, DayOfWeek::Thursday},
            {2019, 1, 1, 0, 0, 0, 636818976000000000LL, DayOfWeek::Tuesday},
            {2019, 10, 1, 0, 0, 0, 636818976000000000LL + 273 * TimeSpan::TicksPerDay, DayOfWeek::Tuesday},
            {2000, 2, 29, 12, 30, 15, 630874242150000000LL, DayOfWeek::Tuesday},
            {9999, 12, 31, 23, 59, 59, DateTime::MaxTicks - 9999999, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.GetDayOfWeek(), c.weekday) << c.y << "-" << c.mo << "-" << c.d;
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
    }
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTrips) {
    DateTime day(1899, 12, 31);
    int prevYear = 1899, prevMonth = 12, prevDay = 31;
    // The Gregorian calendar repeats after 146097 days, which is 400 years; the extra 366 carry
    // the walk a year past that. The first day checked is 1900-01-01.
    for (int i = 0; i < 146097 + 366; ++i) {
        day = day.AddDays(1);
        int y = day.Year(), m = day.Month(), d = day.Day();
        bool nextInMonth = y == prevYear && m == prevMonth && d == prevDay + 1;
        // A month may end only on its last day, and is followed by the next month of the same year
        // or by January of the next.
        bool nextMonth = d == 1 && prevDay == DateTime::DaysInMonth(prevYear, prevMonth) &&
                         ((m == prevMonth + 1 && y == prevYear) || (m == 1 && prevMonth == 12 && y == prevYear + 1));
        ASSERT_TRUE(nextInMonth || nextMonth) << y << "-" << m << "-" << d;
        ASSERT_EQ(DateTime(y, m, d).Ticks(), day.Ticks());
        ASSERT_EQ(day.DayOfYear(), (day - DateTime(y, 1, 1)).Days() + 1);
        prevYear = y;
        prevMonth = m;
        prevDay = d;
    }
}

TEST(DateTime, CalendarRulesAndArithmetic) {
    EXPECT_EQ(DateTime::DaysInMonth(2020, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2019, 13), 0);
    EXPECT_FALSE(DateTime::IsValidDate(2019, 2, 29));
    EXPECT_TRUE(DateTime::IsValidDate(2020, 2, 29));

    // Fields out of range are brought into range instead of making an invalid value.
    EXPECT_EQ(DateTime(2019, 2, 30), DateTime(2019, 2, 28));
    // Month 0 and day 0 rise to 1 and hour 25 drops to 23; nothing carries over into the next day.
    EXPECT_EQ(DateTime(2019, 0, 0, 25), DateTime(2019, 1, 1, 23));

    DateTime t(2020, 1, 31, 10, 20, 30);
    // A day the target month lacks becomes its last day: 31 January plus one month is 29 February
    // in 2020, and minus two months is 30 November.
    EXPECT_EQ(t.AddMonths(1), DateTime(2020, 2, 29, 10, 20, 30));
    EXPECT_EQ(t.AddMonths(-2), DateTime(2019, 11, 30, 10, 20, 30));
    EXPECT_EQ(t.AddYears(1), DateTime(2021, 1, 31, 10, 20, 30));
    EXPECT_EQ(t.AddHours(48), DateTime(2020, 2, 2, 10, 20, 30));
    // Step by step: 31 December 10:20:30, then 11:00:30, then 11:01:00.
    EXPECT_EQ(t.AddDays(-31).AddMinutes(40).AddSeconds(30), DateTime(2019, 12, 31, 11, 1, 0));
    EXPECT_EQ(t.Date(), DateTime(2020, 1, 31));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromHours(10) + TimeSpan::FromMinutes(20) + TimeSpan::FromSeconds(30));
    // Days counts whole 24 hour spans, so one minute across midnight is 0 days.
    EXPECT_EQ((DateTime(2019, 1, 2) - DateTime(2019, 1, 1, 23, 59)).Days(), 0);
    EXPECT_EQ((DateTime(2019, 1, 2) - DateTime(2019, 1, 1)).Days(), 1);
    EXPECT_EQ(DateTime(2019, 1, 1, 0, 0, 0, 250).Millisecond(), 250);

    // Leaving the range stops at its ends.
    EXPECT_EQ(DateTime(1, 1, 1).AddDays(-1).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime(9999, 12, 31).AddYears(5).Ticks(), DateTime::MaxTicks);
    // A plain 64-bit addition would overflow here, so the sum has to be limited before or instead
    // of adding.
    EXPECT_EQ(DateTime(9999, 12, 31).Add(TimeSpan(INT64_MAX)).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(-5).Ticks(), DateTime::MinTicks);
}

namespace {
// Sets TZ for the scope of one test and puts the previous value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            // The value is copied because the pointer from getenv may not survive the setenv
            // below.
            _old = old;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        // An unset variable and an empty one are different states, so unset is restored by
        // removing the variable.
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _old;
};

DateTime LocalFromTimeT(std::time_t t) {
    // The C library counts years from 1900 and months from 0, hence the two corrections.
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}
}  // namespace

TEST(SystemClock, NowIsTheLocalWallClock) {
    SystemClock clock;
    // POSIX zone strings give what is added to local time to reach UTC, so "XST-3" is three hours
    // ahead of UTC and "YST+5:30" five and a half behind.
    for (const char* tz : {"UTC0", "XST-3", "YST+5:30"}) {
        ScopedTimeZone zone(tz);
        std::time_t before = std::time(nullptr);
        DateTime now = clock.Now();
        std::time_t after = std::time(nullptr);
        // std::time may read a coarser clock that lags the precise one by a few milliseconds
        // around a second boundary; a second of slack either way still pins the zone offset.
        EXPECT_GE(now, LocalFromTimeT(before) - TimeSpan::FromSeconds(1)) << tz;
        // The later reading is cut to whole seconds, so now may exceed it by almost a second; the
        // other second is the slack.
        EXPECT_LT(now, LocalFromTimeT(after) + TimeSpan::FromSeconds(2)) << tz;
    }
}

TEST(ManualClock, ShowsWhatItWasSetTo) {
    ManualClock clock(DateTime(2020, 2, 28, 23, 0));
    EXPECT_EQ(clock.Now(), DateTime(2020, 2, 28, 23, 0));
    clock.Advance(TimeSpan::FromHours(2));
    // 2020 is a leap year, so two hours after 23:00 on the 28th is 01:00 on the 29th.
    EXPECT_EQ(clock.Now(), DateTime(2020, 2, 29, 1, 0));
    clock.Set(DateTime(2019, 10, 1));
    EXPECT_EQ(clock.Now().GetDayOfWeek(), DayOfWeek::Tuesday);
}
