/*
 * Turns a click or the back key into a request for a screen. The base finds the screens opener and
 * supplies the point the switch starts from, and each subclass decides in OpenScreen what to ask
 * for. The two buttons that open the game read the player's pack progress first, and the one that
 * leaves the game calls a device hook and asks for no screen.
 */
#include "game/system/OpenScreenByClickComponents.hpp"

#include "framework/screens/DialogsController.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "game/core/DeviceHooks.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Application.hpp"

#include <algorithm>

namespace Lantrove::GameSystem {

using ::Platform::Engine::Vector2;

void BaseOpenScreenByClickComponent::Construct(::Platform::DI::Injector& in) {
    // Optional, unlike the two lookups below: with no ads splash, Update treats it as not showing.
    _adsSplash = in.TryGet<Tindrel::GameSystem::IAdsSplashController>();
    _screens = in.Get<ScreensOpenerComponent>();
    _dialogsController = in.Get<Tindrel::GameSystem::DialogsController>();
}

void BaseOpenScreenByClickComponent::OnPointerClick(::Platform::Engine::PointerEventData& e) {
    OpenScreen(_screens != nullptr ? _screens->CalcViewportPosition(e) : Vector2{0.5f, 0.5f});
}

void BaseOpenScreenByClickComponent::Update() {
    // The back key is left alone while an ads splash is showing, so the screen does not change
    // underneath it.
    if (!_openByBack || (_adsSplash != nullptr && _adsSplash->IsShowing())) {
        return;
    }
    if (!App().GetInput().GetKeyDown(::Platform::Engine::Key::Escape)) {
        return;
    }
    // One press does one thing: if it closed a dialog, the screen stays.
    if (_dialogsController != nullptr && _dialogsController->CloseFirstShownSimpleDialog()) {
        return;
    }
    OpenScreen({0.5f, 0});
}

OpenGameScreenByClickComponent& OpenGameScreenByClickComponent::Init(Screens::Game::GameMode mode, std::int32_t param1,
                                                                     std::int32_t param2) {
    _mode = mode;
    _param1 = param1;
    _param2 = param2;
    return *this;
}

void OpenGameScreenByClickComponent::OpenScreen(Vector2 viewPosition) {
    // A request during a switch is ignored by the opener; the pack must not be restarted for it.
    if (Screens() == nullptr || Screens()->Switching()) {
        return;
    }
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    // Only level 0 of a pack before the last opened one restarts it. With 3 opened packs, packs 0
    // and 1 restart (0 and 1 are below 2), while pack 2 keeps its progress. The save comes before
    // the switch is requested, so the restart is already stored when the level opens.
    if (storage != nullptr && _mode == Screens::Game::GameMode::Pack && _param2 == 0) {
        auto& packs = storage->Player().PacksProgress();
        if (_param1 < packs.CountOpenedPacks() - 1) {
            packs.RestartPack(_param1);
            storage->Player().Save();
        }
    }
    Screens()->OpenGameScreen(viewPosition, _mode, _param1, _param2, place);
}

std::pair<std::int32_t, std::int32_t> OpenCurrentLevelByClickComponent::CurrentPackLevel(
        Data::Player::PlayerData& player) {
    const auto& packs = player.PacksProgress();
    // Negative ids and levels are raised to 0, so a player with nothing opened yet starts at the
    // first level of the first pack.
    const std::int32_t packId = std::max(0, packs.LastOpenedPackId());
    std::int32_t level = std::max(0, packs.GetCurrentLevel(packId));
    const auto& list = player.Config().Packs;
    if (packId < static_cast<std::int32_t>(list.size())) {
        const auto& pack = list[static_cast<std::size_t>(packId)];
        // Level indices start at 0: in a pack of 20 levels a current level of 20 becomes 19. An
        // endless pack has no last level, so its value passes through unchanged.
        if (!pack.Infinity && level >= pack.CountLevels) {
            // Every level of the last pack is done: its last level again, as a replay.
            level = std::max(0, pack.CountLevels - 1);
        }
    }
    return {packId, level};
}

void OpenCurrentLevelByClickComponent::OpenScreen(Vector2 viewPosition) {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (storage == nullptr || Screens() == nullptr) {
        return;
    }
    const auto [packId, level] = CurrentPackLevel(storage->Player());
    // Play starts from the pack list: its interstitial placement.
    Screens()->OpenGameScreen(viewPosition, Screens::Game::GameMode::Pack, packId, level,
                              Environment::Ads::PlaceInterstitial::StartFromPacksList);
}

void OpenSelectLevelScreenByClickComponent::OpenScreen(Vector2 viewPosition) {
    if (Screens() != nullptr) {
        Screens()->OpenSelectLevel(viewPosition);
    }
}

void CloseApplicationByClickComponent::Construct(::Platform::DI::Injector& in) {
    // The base lookups must still run, because the inherited click and back key handling use them.
    BaseOpenScreenByClickComponent::Construct(in);
    if (const auto* device = in.TryGet<DeviceHooks>()) {
        // Copied once here, so a hook set later is not picked up. If it is empty, OpenScreen only
        // logs.
        _moveTaskToBack = device->MoveTaskToBack;
    }
}

void CloseApplicationByClickComponent::OpenScreen(Vector2 /*viewPosition*/) {
    if (_moveTaskToBack) {
        _moveTaskToBack();
    } else {
        LOG_INFO("close application: no way to send the game to the background here");
    }
}

}  // namespace Lantrove::GameSystem
