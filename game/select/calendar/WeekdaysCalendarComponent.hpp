#pragma once
// The row of weekday names over the calendar grid: its children, in order, get the localised
// short names ("CALENDAR.WEEKDAY[0]" Sunday .. "[6]" Saturday) starting from the first weekday
// of the device's culture, so the columns match the grid's. Each name best-fits its own
// column, which would draw a wide one ("Qua") smaller than a narrow one ("Seg"): whenever the
// names or the columns change, the row draws all seven at the smallest of their fitted sizes.
#include "game/core/BaseGameComponent.hpp"

#include <cstdint>
#include <string>

namespace Platform::Engine {
class ResourceCache;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class WeekdaysCalendarComponent final : public BaseGameComponent {
public:
    // The names' largest size, which best fit shrinks from.
    static constexpr float NameFontSize = 120;

    std::int32_t FirstDayOfWeek() const { return _firstDayOfWeek; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    void LateUpdate() override;

private:
    std::int32_t _firstDayOfWeek = 1;
    ::Platform::Engine::ResourceCache* _resources = nullptr;  // not owned: the game's, for the fonts' metrics
    std::string _fittedFor;  // the names and column sizes the shared size was found for
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
