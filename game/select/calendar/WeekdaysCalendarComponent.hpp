#pragma once
// The row of weekday names over the calendar grid: its children, in order, get the localised
// short names ("CALENDAR.WEEKDAY[0]" Sunday .. "[6]" Saturday) starting from the first weekday
// of the device's culture, so the columns match the grid's. Each name best-fits its own
// column, which would draw a wide one ("Qua") smaller than a narrow one ("Seg"): whenever the
// names or the columns change, the row draws all seven at the smallest of their fitted sizes.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Engine {
class ResourceCache;
class Text;
}  // namespace Platform::Engine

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
    // A name and its column's size as the shared size was found for them.
    struct Fitted {
        ::Platform::Engine::Text* text = nullptr;  // not owned: a child's
        std::string name;
        ::Platform::Engine::Vector2 size;
    };

    // Whether the names and their columns are those of _fitted; looked at every frame, so it
    // compares in place and allocates nothing.
    bool StillFitted() const;

    std::int32_t _firstDayOfWeek = 1;
    ::Platform::Engine::ResourceCache* _resources = nullptr;  // not owned: the game's, for the fonts' metrics
    std::vector<Fitted> _fitted;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
