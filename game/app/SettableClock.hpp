#pragma once
// The run's clock: the device's clock until someone sets a time (the automation driver's "now"
// command, tests); from then on it shows that time until set again or released.
#include "platform/core/Clock.hpp"

#include <optional>

namespace Lantrove::App {

class SettableClock final : public ::Platform::Core::IClock {
public:
    ::Platform::Core::DateTime Now() const override { return _fixed ? *_fixed : _system.Now(); }
    void Set(::Platform::Core::DateTime now) { _fixed = now; }
    void Release() { _fixed.reset(); }
    bool IsSet() const { return _fixed.has_value(); }

private:
    ::Platform::Core::SystemClock _system;
    std::optional<::Platform::Core::DateTime> _fixed;
};

}  // namespace Lantrove::App
