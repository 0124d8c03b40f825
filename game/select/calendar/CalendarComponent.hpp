#pragma once
// The calendar grid: one day cell per day of the shown month, taken from a pool of 31 made in
// advance, laid out in week rows that start on the first weekday of the device's culture.
// The cells are re-taken only when the month changes (a new selected day is the cells' own
// business), after a merge of the player record, and each time the grid is shown again.
//
// Reuse (the daily tab, the daily completion dialog): install a CalendarInstaller in the
// enclosing context, build the grid with BuildCalendarGrid (CalendarGridBuilder.hpp), then set
// the month and day on the context's CalendarData.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <string>

namespace Platform::DI {
template <class T, class... Args>
class ComponentPool;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarData;
class CalendarLayout;
class DayElementCalendarComponent;

class CalendarComponent final : public BaseGameComponent {
public:
    using CellPool = ::Platform::DI::ComponentPool<DayElementCalendarComponent, std::int32_t>;
    static constexpr std::int32_t PoolSize = 31;

    // The clip played when the selected day is completed in front of the player.
    std::string completeSound = "sounds/star.ogg";

    // Re-takes the cells for the model's month.
    void UpdateGlobalMonth();
    // The completion sound, then the star of the selected day's cell spinning in.
    ::Platform::Tween::Sequence AnimationCompleteSelectedDay();

    // The empty cells before day 1 in a week that starts on `firstDayOfWeek` (0 Sunday .. 6).
    static std::int32_t CalcOffset(std::int32_t startDayOfWeek, std::int32_t firstDayOfWeek);

    std::int32_t LastGlobalMonth() const { return _lastGlobalMonth; }
    // The cell of `day`, or nullptr.
    DayElementCalendarComponent* Cell(std::int32_t day) const;
    CalendarLayout* Layout() const { return _layout; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;
    void OnDisabled() override;

private:
    void OnDataRestore();

    CalendarData* _calendarData = nullptr;  // the context's
    CellPool* _pool = nullptr;              // the grid's own context
    CalendarLayout* _layout = nullptr;      // on the own object
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    std::int32_t _firstDayOfWeek = 1;
    std::int32_t _lastGlobalMonth = -1;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
