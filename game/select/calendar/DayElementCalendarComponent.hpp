#pragma once
// One day cell of the calendar grid, taken from the grid's pool for a day of the shown month.
// It shows the day's number (dimmed for a future day, in the accent's element colour on the
// selected-day background), a small bar for a day in progress and a star for a completed one.
// A press on a day that can be played selects it.
#include "game/select/calendar/BaseElementCalendarComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <cstdint>
#include <string>

namespace Platform::Engine {
class GameObject;
class Text;
}  // namespace Platform::Engine
namespace Platform::DI {
struct Access;
}
namespace Lantrove::Theme {
class TextSetColorFromPaletteComponent;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class ProgressbarDayElementCalendarComponent;
class StarDayElementCalendarComponent;

class DayElementCalendarComponent final : public BaseElementCalendarComponent,
                                          public ::Platform::Engine::IPointerDownHandler {
public:
    // Set by the cell's template.
    ::Platform::Engine::Text* text = nullptr;
    Theme::TextSetColorFromPaletteComponent* textColor = nullptr;
    ProgressbarDayElementCalendarComponent* progressbar = nullptr;
    StarDayElementCalendarComponent* star = nullptr;
    ::Platform::Engine::GameObject* selected = nullptr;

    std::int32_t Day() const { return _day; }
    bool Completed() const { return _completed; }
    bool Enabled() const { return _enabled; }
    bool Selected() const { return _selected; }
    // "day 10 selected", "day 3 completed", "day 5 progress 40", "day 12 future", "day 4 open".
    std::string AutomationState() const;

    void OnPointerDown(::Platform::Engine::PointerEventData& e) override;

protected:
    void UpdateCalendarData(CalendarData& calendarData) override;

private:
    friend struct ::Platform::DI::Access;
    void OnSpawned(const std::int32_t& day);
    void OnDespawned();

    std::int32_t _day = 0;
    std::int32_t _progress = 0;
    bool _completed = false;
    bool _enabled = false;
    bool _selected = false;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
