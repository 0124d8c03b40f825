/*
 * Passes each grey switch or animation on to the children. The list is filled once, in Construct,
 * and the other methods only walk it, so with no children found the switches do nothing.
 */
#include "framework/animations/GrayscaleComponent.hpp"

#include "framework/animations/GrayscalableImagesComponent.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Tindrel::Animations {

void GrayscaleComponent::Construct(Platform::DI::Injector& in) {
    _tweens = in.Get<Platform::Tween::TweenManager>();
    _childs = Components::InjectArrayFromChildren<GrayscalableImagesComponent>(in);
}

void GrayscaleComponent::SetGrayscale(bool flag) {
    for (GrayscalableImagesComponent* child : _childs) {
        child->SetGrayscale(flag);
    }
}

void GrayscaleComponent::SetHalfGrayscale(bool flag) {
    for (GrayscalableImagesComponent* child : _childs) {
        child->SetHalfGrayscale(flag);
    }
}

Platform::Tween::Sequence GrayscaleComponent::AnimationGrayscaleToColor(float duration) {
    // Without a manager the caller gets a default sequence handle.
    if (_tweens == nullptr) {
        return {};
    }
    Platform::Tween::Sequence sequence = _tweens->CreateSequence().SetLink(this);
    for (GrayscalableImagesComponent* child : _childs) {
        // Inserting at 0 runs the children side by side: three animations of 2 s take 2 s
        // together, not 6.
        sequence.Insert(0, child->AnimationGrayscaleToColor(duration));
    }
    return sequence;
}

}  // namespace Tindrel::Animations
