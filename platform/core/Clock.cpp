/*
 * Takes the UTC system time, converts it to 100-nanosecond ticks and adds the local offset, so the
 * DateTime shows local wall time.
 */
#include "platform/core/Clock.hpp"

#include <chrono>
#include <ctime>

namespace Platform::Core {

namespace {
// Ticks of 1970-01-01 00:00, the system clock's epoch.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
}  // namespace

DateTime SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
            std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
                    .count();
    std::time_t seconds =
            static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
    std::tm local{};
    std::int64_t offset = 0;
    // tm_gmtoff holds seconds east of UTC, daylight saving included. If the conversion fails,
    // offset stays 0 and the result is UTC.
    if (localtime_r(&seconds, &local) != nullptr) {
        offset = static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
    }
    return DateTime(UnixEpochTicks + ticks + offset);
}

}  // namespace Platform::Core
