/*
 * Opens the language dialog once the screen has been shown, if the player data still asks for a
 * locale.
 */
#include "game/select/SelectLevelController.hpp"

#include "game/data/Storage.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::SelectLevel {

void SelectLevelController::Construct(::Platform::DI::Injector& in) {
    BaseScreenController::Construct(in);
    // May come back null; OnShown then opens nothing.
    _dialogs = in.TryGet<DialogsOpenerComponent>();
}

void SelectLevelController::OnShown() {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (storage != nullptr && storage->Player().AskLocale() && _dialogs != nullptr) {
        _dialogs->OpenLanguageDialog(&Object().Transform());
    }
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
