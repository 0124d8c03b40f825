/*
 * Performs both kinds of switch in one fixed order: drop the request if a switch is running,
 * report it, hide the banner, then post a callback to the screens controller. The callback
 * supplies the target screen when the controller asks for it. The report and the banner come
 * before the check for missing screens, so they happen even when no switch can follow.
 */
#include "game/system/ScreensOpenerComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/screens/ScreensController.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/system/IGameScreen.hpp"
#include "game/system/ISelectLevelScreen.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Lantrove::GameSystem {

using ::Platform::Engine::Vector2;

void ScreensOpenerComponent::Construct(::Platform::DI::Injector& in) {
    _screensController = in.Get<Tindrel::GameSystem::ScreensController>();
    _gameController = Tindrel::Components::InjectFromChildren<IGameScreen>(in);
    _selectLevelController = Tindrel::Components::InjectFromChildren<ISelectLevelScreen>(in);
}

void ScreensOpenerComponent::OnStart() {
    // Deferred, so the first switch is not requested from inside OnStart itself.
    RunInUpdate([this] { OpenSelectLevel({0.5f, 0.5f}); });
}

void ScreensOpenerComponent::HideBanner() {
    if (Env() != nullptr && Env()->Advertising() != nullptr) {
        Env()->Advertising()->HideBanner();
    }
}

bool ScreensOpenerComponent::Switching() const {
    // With no controller this answers false, so both open methods need their own null check before
    // posting.
    return _screensController != nullptr && _screensController->Switching();
}

void ScreensOpenerComponent::OpenSelectLevel(Vector2 viewPosition) {
    if (Switching()) {
        return;
    }
    Helpers::MetricaHelper::Event("open_select_level_screen");
    HideBanner();
    if (_screensController == nullptr || _selectLevelController == nullptr) {
        return;
    }
    auto* screen = &_selectLevelController->Screen();
    // The callback ignores its flag because this screen takes no preparation, and it holds a plain
    // pointer, so the screen must outlive the switch.
    _screensController->PostSwitchScreen(viewPosition,
                                         [screen](bool) -> Tindrel::GameSystem::IScreenController* { return screen; });
}

void ScreensOpenerComponent::OpenGameScreen(Vector2 viewPosition, Screens::Game::GameMode mode, std::int32_t param1,
                                            std::int32_t param2,
                                            std::optional<Environment::Ads::PlaceInterstitial> placeInterstitial) {
    if (Switching()) {
        return;
    }
    Helpers::MetricaHelper::Event("open_game_screen");
    HideBanner();
    if (_screensController == nullptr || _gameController == nullptr) {
        return;
    }
    auto* game = _gameController;
    // The controller takes the placement as a plain number. An absent one stays empty and is not
    // turned into 0, which could be mistaken for a real enum value.
    std::optional<std::int32_t> place;
    if (placeInterstitial) {
        place = static_cast<std::int32_t>(*placeInterstitial);
    }
    _screensController->PostSwitchScreen(
            viewPosition,
            [game, mode, param1, param2](bool shown) -> Tindrel::GameSystem::IScreenController* {
                // Init runs inside the callback and not at the request, because only then is it
                // known whether an interstitial was shown.
                return &game->Init(mode, param1, param2, shown);
            },
            place);
}

Vector2 ScreensOpenerComponent::CalcViewportPosition(const ::Platform::Engine::PointerEventData& eventData) const {
    return App().MainCamera().ScreenToViewport(eventData.position);
}

}  // namespace Lantrove::GameSystem
