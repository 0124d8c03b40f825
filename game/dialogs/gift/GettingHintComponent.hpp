#pragma once
// The hint counter panel that appears while hints are being granted (by the gift, by the video
// bonus of the completion dialog): a panel with the player's hint count that fades in the first
// time it is asked to show and out again at the end. Asked to show while shown (or to hide while
// hidden) it answers a plain wait of the same length.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint {
class CountHintsComponent;
}

namespace Lantrove::GameSystem::Dialogs::Gift {

class GettingHintComponent final : public BaseGameComponent {
public:
    using CountHintsComponent = Screens::Game::Components::Buttons::Hint::CountHintsComponent;

    ::Platform::Tween::Sequence AnimationShow(float duration);
    ::Platform::Tween::Sequence AnimationHide(float duration);

    CountHintsComponent* CountHints() const { return _count; }
    bool Shown() const { return _shown; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;

private:
    CountHintsComponent* _count = nullptr;               // among the children
    ::Platform::Engine::CanvasGroup* _canvas = nullptr;  // on the own object
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
    bool _shown = false;
};

}  // namespace Lantrove::GameSystem::Dialogs::Gift
