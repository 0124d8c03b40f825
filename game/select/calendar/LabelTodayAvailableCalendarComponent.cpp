/*
 * Keeps the label's visibility in step with the stored state of today's puzzle. Both signals and
 * each showing lead to the same Refresh, which reads the storage anew.
 */
#include "game/select/calendar/LabelTodayAvailableCalendarComponent.hpp"

#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

// Subscribed here and not in Reinitialise, which runs on each showing and would add the handlers
// again.
void LabelTodayAvailableCalendarComponent::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::StartSessionSignal>([this] { Refresh(); });
    AddGlobalSubscriber<Tindrel::Environment::DataRestoreSignal>([this] { Refresh(); });
}

void LabelTodayAvailableCalendarComponent::Refresh() {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (label != nullptr && storage != nullptr) {
        label->SetActive(!storage->Player().CalendarProgress().IsTodayCompleted());
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
