#pragma once
// Buttons that switch screens (on the button's parent, under its ClickComponent). A button
// marked `_openByBack` also answers the back key while it is active: the back key first closes
// the topmost dialog if that is a simple one, and otherwise presses the button from the bottom
// middle of the view.
#include "game/core/BaseGameComponent.hpp"
#include "game/content/GameMode.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace Tindrel::GameSystem {
class DialogsController;
class IAdsSplashController;
}  // namespace Tindrel::GameSystem

namespace Lantrove::Data::Player {
class PlayerData;
}

namespace Lantrove::GameSystem {

class ScreensOpenerComponent;

class BaseOpenScreenByClickComponent : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    virtual void OpenScreen(::Platform::Engine::Vector2 viewPosition) = 0;

    bool _openByBack = false;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Update() override;
    ScreensOpenerComponent* Screens() const { return _screens; }

private:
    Tindrel::GameSystem::IAdsSplashController* _adsSplash = nullptr;
    ScreensOpenerComponent* _screens = nullptr;
    Tindrel::GameSystem::DialogsController* _dialogsController = nullptr;
};

class OpenGameScreenByClickComponent final : public BaseOpenScreenByClickComponent {
public:
    OpenGameScreenByClickComponent& Init(Screens::Game::GameMode mode, std::int32_t param1, std::int32_t param2);
    // Restarts the pack first when a finished pack is opened again at its first level; does
    // nothing while a screen switch runs (the opener would ignore the request).
    void OpenScreen(::Platform::Engine::Vector2 viewPosition) override;
    void OpenScreen() { OpenScreen({0, 0}); }

    Screens::Game::GameMode Mode() const { return _mode; }
    std::int32_t Param1() const { return _param1; }
    std::int32_t Param2() const { return _param2; }

    std::optional<Environment::Ads::PlaceInterstitial> place;

private:
    Screens::Game::GameMode _mode = Screens::Game::GameMode::Pack;
    std::int32_t _param1 = 0;
    std::int32_t _param2 = 0;
};

// The select-level screen's Play: opens the player's current pack level, the first one not yet
// completed in the last opened pack (the last level again once every pack is finished).
class OpenCurrentLevelByClickComponent final : public BaseOpenScreenByClickComponent {
public:
    void OpenScreen(::Platform::Engine::Vector2 viewPosition) override;

    // The level Play opens for this player: pack id and level index.
    static std::pair<std::int32_t, std::int32_t> CurrentPackLevel(Data::Player::PlayerData& player);
};

class OpenSelectLevelScreenByClickComponent final : public BaseOpenScreenByClickComponent {
public:
    void OpenScreen(::Platform::Engine::Vector2 viewPosition) override;
};

// Sends the game to the background (the phone's "move task to back", the desktop's minimise);
// the game does not quit.
class CloseApplicationByClickComponent final : public BaseOpenScreenByClickComponent {
public:
    void OpenScreen(::Platform::Engine::Vector2 viewPosition) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    std::function<void()> _moveTaskToBack;
};

}  // namespace Lantrove::GameSystem
