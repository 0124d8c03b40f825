#pragma once
// The row of weekday names over the calendar grid: its children, in order, get the localised
// short names ("CALENDAR.WEEKDAY[0]" Sunday .. "[6]" Saturday) starting from the first weekday
// of the device's culture, so the columns match the grid's. The row's SharedFontSizeComponent
// draws all seven at one size.
#include "game/core/BaseGameComponent.hpp"

#include <cstdint>

namespace Lantrove::GameSystem::Screens::Calendar {

class WeekdaysCalendarComponent final : public BaseGameComponent {
public:
    // The names' largest size, which best fit shrinks from.
    static constexpr float NameFontSize = 120;

    std::int32_t FirstDayOfWeek() const { return _firstDayOfWeek; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;

private:
    std::int32_t _firstDayOfWeek = 1;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
