/*
 * Drives an image's fill amount and the scale of its object. Reset sets both at once,
 * AnimationFill moves the fill from its current amount with a sound at the start, and
 * AnimationShrink takes the scale to 0. A missing image is tolerated: the fill then reads as 0 and
 * the animations keep their length.
 */
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;

void ProgressbarCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
    if (_image == nullptr) {
        LOG_ERROR("completion progress bar '{}' has no image", Object().Name());
    }
}

void ProgressbarCompleteLevelComponent::Reset(float fill) {
    // Undoes an earlier AnimationShrink, which would otherwise leave the bar invisible.
    Transform().SetLocalScale({1, 1, 1});
    SetFill(fill);
}

void ProgressbarCompleteLevelComponent::SetFill(float fill) {
    if (_image != nullptr) {
        // Amounts outside the range are limited, so 1.2 shows as a full bar.
        _image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
}

float ProgressbarCompleteLevelComponent::Fill() const { return _image != nullptr ? _image->FillAmount() : 0.0f; }

Tw::Sequence ProgressbarCompleteLevelComponent::AnimationFill(float fill, float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    sequence.AppendCallback([sound, clip = progressAddSound] { Tindrel::GameSystem::Sounds::Play(sound, clip); });
    if (_image != nullptr) {
        ::Platform::Engine::Image* image = _image;
        // The start is read through the getter rather than passed in, so a bar at 0.4 asked for
        // 0.6 moves only the missing 0.2. The target is clamped just as in SetFill.
        sequence.Append(_tweens->To<float>([image] { return image->FillAmount(); },
                                           [image](float v) { image->SetFillAmount(v); }, std::clamp(fill, 0.0f, 1.0f),
                                           d)
                                .SetTarget(this));
    } else {
        // Waits as long as the fill would have taken, so steps appended by the caller keep their
        // timing.
        sequence.AppendInterval(d);
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ProgressbarCompleteLevelComponent::AnimationShrink(float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.0f, d).SetEase(Tw::Ease::InBack));
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
