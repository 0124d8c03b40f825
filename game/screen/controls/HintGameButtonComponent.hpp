#pragma once
// The hint button. A click with hints asks the game controller for a hint; with none it asks
// for a rewarded video that grants one (the player taps again to use it); otherwise nothing.
// It also decides when the tutorial hand taps on it: on levels without the dial tutorial, for
// a player who holds hints, has never spent one and has not used this button in the level.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>

namespace Tindrel::GameSystem {
class IAdsSplashController;
}
namespace Lantrove::GameSystem::Screens::Game {
class IGameController;
namespace Data {
class CurrentGameData;
}
}  // namespace Lantrove::GameSystem::Screens::Game
namespace Lantrove::GameSystem::Screens::Common {
class TutorialComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint {

class CountHintsComponent;

class HintGameButtonComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    // The rewarded video's placement and the analytics place of the hint it grants.
    static constexpr const char* VideoPlace = "hint_button";
    static constexpr const char* MetricaPlace = "game_hint_button";

    CountHintsComponent& CountHints() const { return *_countHints; }
    // One hint taken through this button (the game controller runs it during a hint).
    ::Platform::Tween::Sequence AnimationSubHint(float d);
    void ResetTutorial();
    // Whether the tutorial hand should tap on the button now.
    bool NeedTutorialClick() const;
    std::int32_t Used() const { return _used; }

    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    void Click();

    // Scene setting: the tutorial hand over this button (it lives on the same screen).
    void SetTutorial(Common::TutorialComponent* tutorial) { _tutorial = tutorial; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;

private:
    void OnVideoRewarded();

    Tindrel::GameSystem::IAdsSplashController* _adsSplash = nullptr;  // the scene's; optional
    IGameController* _gameController = nullptr;                       // among the parents
    CountHintsComponent* _countHints = nullptr;                       // among the children
    Common::TutorialComponent* _tutorial = nullptr;                   // optional, set by the scene
    Data::CurrentGameData* _currentGameData = nullptr;                // the screen's
    std::int32_t _used = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint
