/*
 * Gives each tester button one direct action on the stored data, reached through the environment;
 * without an environment or storage a click does nothing.
 */
#include "game/dialogs/settings/TesterButtonComponents.hpp"

#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::GameSystem::Dialogs::Settings {

void CheatAddHintsComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        // Save belongs to the chain here, while the other two buttons call nothing further after
        // their storage call.
        Env()->Storage()->Player().Hints().AddSimpleHints(2).Save();
    }
}

void CheatDeleteAllComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        // Logged before the deletion, so the log shows what was asked for even if the call does
        // not return.
        LOG_INFO("tester: every stored record deleted");
        Env()->Storage()->DebugDeleteAll();
    }
}

void CheatRestoreFromShortDataComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        LOG_INFO("tester: the player record restored from the sample short form");
        Env()->Storage()->Player().DebugRestoreFromShortData();
    }
}

}  // namespace Lantrove::GameSystem::Dialogs::Settings
