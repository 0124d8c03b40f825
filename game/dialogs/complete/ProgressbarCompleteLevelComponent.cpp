/*
 * Shows progress by moving the right anchor of the child "Fill", so the share holds at whatever
 * size the track has. The setters act at once, while the animation methods only build sequences
 * for the caller to place in its own.
 */
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;

// A bar without "Fill" logs an error but stays usable: setting does nothing, Fill() answers 0 and
// the animations keep their length.
void ProgressbarCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    ::Platform::Engine::GameObject* fill = Object().Find("Fill");
    _fill = fill != nullptr ? &fill->Transform() : nullptr;
    if (_fill == nullptr) {
        LOG_ERROR("completion progress bar '{}' has no fill", Object().Name());
    }
}

void ProgressbarCompleteLevelComponent::Reset(float fill) {
    // Undoes AnimationShrink, which leaves the scale at 0.
    Transform().SetLocalScale({1, 1, 1});
    SetFill(fill);
}

void ProgressbarCompleteLevelComponent::SetFill(float fill) {
    if (_fill != nullptr) {
        _fill->SetAnchorMin({0, _fill->AnchorMin().y});
        // Only x changes: 0.4 covers the left 40 %, and 1.3 is held at 1.
        _fill->SetAnchorMax({std::clamp(fill, 0.0f, 1.0f), _fill->AnchorMax().y});
    }
}

// Read from the live anchor, so during AnimationFill it gives the share in between.
float ProgressbarCompleteLevelComponent::Fill() const { return _fill != nullptr ? _fill->AnchorMax().x : 0.0f; }

Tw::Sequence ProgressbarCompleteLevelComponent::AnimationFill(float fill, float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    // The clip is copied when the sequence is built; changing progressAddSound afterwards does not
    // affect it.
    sequence.AppendCallback([sound, clip = progressAddSound] { Tindrel::GameSystem::Sounds::Play(sound, clip); });
    if (_fill != nullptr) {
        const float y = _fill->AnchorMax().y;
        sequence.Append(Tw::TweenAnchorMax(*_tweens, *_fill, {std::clamp(fill, 0.0f, 1.0f), y}, d).SetTarget(this));
    } else {
        // Waits the same time, so the steps after this one keep their timing.
        sequence.AppendInterval(d);
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ProgressbarCompleteLevelComponent::AnimationShrink(float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    // Scales the whole bar, track included, not just the fill.
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.0f, d).SetEase(Tw::Ease::InBack));
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
