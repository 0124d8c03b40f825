#pragma once
// The platform panel of the settings: sign in (visible while signed out, usable while no
// sign-in runs), the achievements and leaderboards (visible while signed in), and on the
// desktop, sign out. Refreshed when it becomes active and on PlatformStatusChangedSignal. A
// successful sign-in from the panel records that the player signed in (so later starts sign in
// silently) and pushes the cache and merges the saved game. The services' screens open as the
// game's own message dialog, with what the services hold.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <string>
#include <vector>

namespace Platform::Json {
class Node;
}
namespace Lantrove::GameSystem {
class ClickComponent;
class DialogsOpenerComponent;
}  // namespace Lantrove::GameSystem
namespace Lantrove::Environment::Network::Platform {
class BasePlatform;
}

namespace Lantrove::GameSystem::Screens::Common::Platform {

class PlatformPanel;

// A button of the panel: the component sits on the button's object, its ClickComponent below.
class BasePlatformButtonComponent : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    virtual void Click() = 0;
    // Click handling and the press tint, together.
    void SetInteractable(bool value);
    bool Interactable() const { return _interactable; }

    PlatformPanel* panel = nullptr;  // the panel that holds the button (same dialog)

protected:
    void Construct(::Platform::DI::Injector& in) override;
    Lantrove::Environment::Network::Platform::BasePlatform* Services() const;

private:
    ClickComponent* _click = nullptr;
    bool _interactable = true;
};

class PlatformLoginComponent final : public BasePlatformButtonComponent {
public:
    void Click() override;
};

class PlatformAchievmentsComponent final : public BasePlatformButtonComponent {
public:
    void Click() override;
};

class PlatformLeaderboardComponent final : public BasePlatformButtonComponent {
public:
    void Click() override;
};

class PlatformSignOutComponent final : public BasePlatformButtonComponent {
public:
    void Click() override;
};

class PlatformPanel final : public BaseGameComponent {
public:
    void Refresh();

    PlatformLoginComponent* _login = nullptr;
    PlatformAchievmentsComponent* _achievments = nullptr;
    PlatformLeaderboardComponent* _leaderboard = nullptr;
    PlatformSignOutComponent* _signOut = nullptr;

    // The texts the services' screens show: key and arguments.
    struct Screen {
        std::string key;
        std::vector<std::string> args;
    };
    static Screen AchievementsScreen(const Lantrove::Environment::Network::Platform::BasePlatform& platform,
                                     const ::Platform::Json::Node& record);
    static Screen LeaderboardsScreen(const Lantrove::Environment::Network::Platform::BasePlatform& platform,
                                     const ::Platform::Json::Node& record);

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;
    void OnDestroy() override;

private:
    Lantrove::Environment::Network::Platform::BasePlatform* Services() const;
    DialogsOpenerComponent* _dialogs = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Common::Platform
