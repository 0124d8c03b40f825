#pragma once
// The full-view cover drawn between two screens. Its image's "cover" material opens from the
// point "_Position" (viewport coordinates) as "_Progress" runs: 0 uncovered, 1 covered, 2
// revealed again. On the first screen of the run it has its own colour and shows a progress
// bar, which fades out during the reveal.
#include "framework/components/BaseEnvTindrelComponent.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace Platform::Engine {
class Image;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::GameSystem {

class ContainerProgressbarChangeScreenComponent;

class ChangeScreenComponent final : public Components::BaseEnvTindrelComponent<Environment::BaseEnvironmentComponent> {
public:
    ChangeScreenComponent& Init(Platform::Engine::Vector2 position, bool firstScreen);
    void SetProgress(float value);
    float Progress() const { return _progress; }
    bool FirstScreen() const { return _firstScreen; }
    void FastShow();
    Platform::Tween::Tween AnimationShow(float duration);
    Platform::Tween::Tween AnimationHide(float duration);

    // Clip paths (set by the scene).
    std::string showSound;
    std::string hideSound;

protected:
    void Construct(Platform::DI::Injector& in) override;
    // Loads the show and hide sounds before the first switch.
    void FirstInitialisation() override;

private:
    Platform::Engine::Image* _image = nullptr;
    ContainerProgressbarChangeScreenComponent* _progressbarContainer = nullptr;
    Platform::Tween::TweenManager* _tweens = nullptr;
    float _progress = 0;
    bool _firstScreen = false;
};

}  // namespace Tindrel::GameSystem
