/*
 * Draws a share as the right anchor of a rectangle and animates it one unit at a time. Reset sets
 * the value, the maximum and the anchors without animation; each AnimationAddValue call then
 * builds a move to the next share.
 */
#include "game/dialogs/complete/FillProgressbarGiftCompleteComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;

void FillProgressbarGiftCompleteComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
}

float FillProgressbarGiftCompleteComponent::Share(std::int32_t value) const {
    // A maximum of zero or less gives 0 instead of a division by zero. The clamp also takes the -1
    // that the gift container passes for an empty meter.
    return _max > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(_max), 0.0f, 1.0f) : 0.0f;
}

float FillProgressbarGiftCompleteComponent::Shown() const { return Transform().AnchorMax().x; }

void FillProgressbarGiftCompleteComponent::Reset(std::int32_t value, std::int32_t max) {
    _value = value;
    _max = max;
    Transform().SetAnchorMin({0, Transform().AnchorMin().y});
    Transform().SetAnchorMax({Share(value), Transform().AnchorMax().y});
    Transform().SetSizeDelta({0, Transform().SizeDelta().y});
}

Tw::Sequence FillProgressbarGiftCompleteComponent::AnimationAddValue() {
    // The value rises when the sequence is built, not when it plays: after Reset(2, 5), the bar
    // moves from 0.4 to 0.6.
    ++_value;
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    sequence.AppendCallback([sound, clip = progressAddSound] { Tindrel::GameSystem::Sounds::Play(sound, clip); });
    const float y = Transform().AnchorMax().y;
    sequence.Append(Tw::TweenAnchorMax(*_tweens, Transform(), {Share(_value), y}, StepDuration));
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
