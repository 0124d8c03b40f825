/*
 * Keeps a duration as one integer count, so sums, differences and comparisons are exact. The
 * factories scale whole units up to ticks, and the Total getters divide back down to fractional
 * units. Values don't change after construction except by assignment, and everything can run at
 * compile time.
 */
#pragma once
// A signed length of time in 100-nanosecond ticks, the unit of the stored time stamps.
#include <compare>
#include <cstdint>

namespace Platform::Core {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // The product must fit in 64 bits, here and in the factories below; for FromDays that allows
    // roughly 10.6 million days either way.
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(ms * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Whole units, truncated toward zero.
    constexpr std::int64_t Days() const { return _ticks / TicksPerDay; }
    // The cast comes before the division, so the fraction survives: 36 hours give 1.5 here but 1
    // from Days(), and minus 36 hours give -1.5 and -1.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Compares the tick counts and also supplies ==, so FromMinutes(60) equals FromHours(1).
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace Platform::Core
