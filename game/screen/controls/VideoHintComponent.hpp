#pragma once
// The video hint: a button that appears once 7 s have passed without a game action, while a
// rewarded video is loaded, the player holds at least one hint and is marked as a person. A
// click plays the video; when it pays out the player gets a hint that the game controller
// spends at once on a letter (so the stock is unchanged), and the button starts over hidden.
// Every game action restarts the idle time while it runs; once due, actions no longer hide it.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"
#include "platform/engine/Routine.hpp"

#include <optional>

namespace Tindrel::GameSystem {
class IAdsSplashController;
}
namespace Tindrel::Animations {
class ShowHideAnimation;
}
namespace Lantrove::GameSystem::Screens::Game {
class IGameController;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::VideoHint {

class VideoHintComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    static constexpr float IdleSeconds = 7.0f;
    static constexpr float AnimationDuration = 0.5f;
    static constexpr const char* VideoPlace = "video_button";
    static constexpr const char* MetricaPlace = "game_video_button";

    void StartShow();
    void ResetStartShow();
    void UpdateShowHide();

    bool NeedShow() const { return _needShow; }
    bool TimerRunning() const { return _starter.has_value(); }

    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    void Click();

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;
    void OnDisabled() override;

private:
    ::Platform::Engine::Routine Wait();
    void OnVideoRewarded();

    Tindrel::GameSystem::IAdsSplashController* _adsSplash = nullptr;  // the scene's; optional
    Tindrel::Animations::ShowHideAnimation* _animation = nullptr;     // on the own object
    IGameController* _gameController = nullptr;                       // among the parents
    std::optional<RoutineId> _starter;                                // the running idle timer
    bool _needShow = false;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::VideoHint
