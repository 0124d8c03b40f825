#pragma once
// The source of "now" on the local clock. Services take an IClock so that tests and the
// automation driver can set the time; the composition root owns the one SystemClock.
#include "platform/core/DateTime.hpp"

namespace Platform::Core {

class IClock {
public:
    virtual ~IClock() = default;
    // The local date and time (wall clock of the device's time zone).
    virtual DateTime Now() const = 0;
};

// The device's clock: the system time shifted by the local time zone's offset at that moment.
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
};

// A clock that shows whatever it was set to; it only moves when told.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime now = DateTime(2020, 1, 1)) : _now(now) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void Advance(TimeSpan span) { _now = _now + span; }

private:
    DateTime _now;
};

}  // namespace Platform::Core
