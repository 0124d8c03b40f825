/*
 * On a click, resets the stored calendar progress and saves it in one chain. Without an
 * environment or a storage the click does nothing.
 */
#include "game/select/calendar/DebugResetCalendarProgressComponent.hpp"

#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

void DebugResetCalendarProgressComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (auto* storage = Env() != nullptr ? Env()->Storage() : nullptr) {
        storage->Player().CalendarProgress().DebugReset().Save();
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
