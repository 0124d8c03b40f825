/*
 * Lets the player page through the months with on-screen arrows. A click moves the month in
 * CalendarData, and a model update hides the arrow that has no further month to lead to.
 */
#include "game/select/calendar/NavigationDailyComponents.hpp"

#include "game/select/calendar/CalendarData.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

void NavigationDailyComponent::UpdateCalendarData(CalendarData& calendarData) {
    if (prev != nullptr) {
        prev->SetActive(!calendarData.IsFirstGlobalMonth());
    }
    if (next != nullptr) {
        next->SetActive(!calendarData.IsLastGlobalMonth());
    }
}

void StepMonthNavigationDailyComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) { Step(); }

// `_step` is added to the current month, so its sign gives the direction. Without a model the
// click has no effect.
void StepMonthNavigationDailyComponent::Step() {
    if (Data() != nullptr) {
        Data()->SetGlobalMonth(Data()->GlobalMonth() + _step);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
