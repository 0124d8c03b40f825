/*
 * Records the player's answer to the rate-us question: either button stores it through
 * SetTimeRateUs and saves in the same click, and the store button then opens the page.
 */
#include "game/dialogs/minor/RateUsDialogController.hpp"

#include "game/core/DeviceHooks.hpp"
#include "game/core/ExternalUrl.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"

namespace Lantrove::GameSystem::Dialogs::Minor {

void StoreRateUsButtonComponent::Construct(::Platform::DI::Injector& in) { _device = in.TryGet<DeviceHooks>(); }

void StoreRateUsButtonComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        Env()->Storage()->Player().Common().SetTimeRateUs(true).Save();
    }
    // Outside the storage check, so the page opens even when the answer could not be recorded.
    OpenExternalUrl(_device, storeUrl);
}

void NoRateUsButtonComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        Env()->Storage()->Player().Common().SetTimeRateUs(false).Save();
    }
}

}  // namespace Lantrove::GameSystem::Dialogs::Minor
