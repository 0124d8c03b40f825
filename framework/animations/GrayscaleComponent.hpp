#pragma once
// Greys out several image groups at once: every GrayscalableImagesComponent below its object
// (inactive ones included) gets the same switch or animation.
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::Animations {

class GrayscalableImagesComponent;

class GrayscaleComponent final : public Components::BaseTindrelComponent {
public:
    void SetGrayscale(bool flag);
    void SetHalfGrayscale(bool flag);
    // Every child's animation, all inserted at time 0 of one sequence.
    Platform::Tween::Sequence AnimationGrayscaleToColor(float duration);

    const std::vector<GrayscalableImagesComponent*>& Childs() const { return _childs; }

protected:
    void Construct(Platform::DI::Injector& in) override;

private:
    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    std::vector<GrayscalableImagesComponent*> _childs;
};

}  // namespace Tindrel::Animations
