#pragma once
// The month arrows of the calendar. NavigationDailyComponent hides the previous-month arrow on
// the calendar's first month and the next-month arrow on the current month; the arrows
// themselves (on their button objects, under their ClickComponent) step the month back or on.
#include "game/select/calendar/BaseElementCalendarComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class NavigationDailyComponent final : public BaseElementCalendarComponent {
public:
    // Set by the scene.
    ::Platform::Engine::GameObject* prev = nullptr;
    ::Platform::Engine::GameObject* next = nullptr;

protected:
    void UpdateCalendarData(CalendarData& calendarData) override;
};

// Moves the calendar's month by `step` (-1 or +1) when tapped.
class StepMonthNavigationDailyComponent : public BaseElementCalendarComponent,
                                          public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    void Step();

protected:
    explicit StepMonthNavigationDailyComponent(int step) : _step(step) {}
    void UpdateCalendarData(CalendarData& /*calendarData*/) override {}

private:
    int _step;
};

class PrevNavigationDailyComponent final : public StepMonthNavigationDailyComponent {
public:
    PrevNavigationDailyComponent() : StepMonthNavigationDailyComponent(-1) {}
};

class NextNavigationDailyComponent final : public StepMonthNavigationDailyComponent {
public:
    NextNavigationDailyComponent() : StepMonthNavigationDailyComponent(1) {}
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
