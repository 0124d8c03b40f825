/*
 * Passes the banner's height on to the layout's bottom reserve, both when a signal announces a
 * change and, on Reinitialise, by reading the current height.
 */
#include "game/screen/BannerRoomComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "game/screen/GameScreenLayout.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game {

void BannerRoomComponent::Construct(::Platform::DI::Injector& /*in*/) {
    _layout = Object().GetComponent<GameScreenLayout>();
}

void BannerRoomComponent::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::BannerAreaUpdateSignal>(
            [this](const Tindrel::Environment::BannerAreaUpdateSignal& s) { Apply(s.height); });
}

void BannerRoomComponent::Reinitialise() {
    // Without an environment or advertising the height is 0, which gives the room back to the
    // game.
    Apply(Env() != nullptr && Env()->Advertising() != nullptr ? Env()->Advertising()->BannerArea() : 0.0f);
}

void BannerRoomComponent::Apply(float height) {
    // An unchanged height stops here, so repeated signals do not mark the layout dirty again.
    if (_layout == nullptr || _layout->settings.bottomReserve == height) {
        return;
    }
    _layout->settings.bottomReserve = height;
    _layout->SetDirty();
}

}  // namespace Lantrove::GameSystem::Screens::Game
