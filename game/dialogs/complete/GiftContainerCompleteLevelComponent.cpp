/*
 * Shows progress towards a gift and opens the gift's dialog once the meter is full. Reset has to
 * come first: it reads the player's record, decides whether the meter is complete and puts the bar
 * one step back. AnimationShow then fades the meter in, AnimationStep advances the bar and
 * celebrates a full meter, and AnimationOpenGift hands over to the dialog opener. The completion
 * flag is read while the sequences are built, not while they play.
 */
#include "game/dialogs/complete/GiftContainerCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/complete/FillProgressbarGiftCompleteComponent.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "game/theme/PaletteWave.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;
using Tindrel::Animations::TweenHelper;

void GiftContainerCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _bar = Tindrel::Components::InjectFromChildren<FillProgressbarGiftCompleteComponent>(in);
    _waves = Tindrel::Components::InjectFromChildren<WaveSpawner>(in);
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
    _dialogs = in.TryGet<DialogsOpenerComponent>();
    // A missing bar is only logged; Reset and AnimationStep check for it and carry on without it.
    if (_bar == nullptr) {
        LOG_ERROR("gift meter '{}' has no bar", Object().Name());
    }
}

void GiftContainerCompleteLevelComponent::Reset() {
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
    }
    // Without an environment or storage these defaults leave the meter empty and not complete.
    std::int32_t max = 1;
    std::int32_t value = 0;
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        const auto& gift = Env()->Storage()->Player().Gift();
        max = gift.MaxValue();
        value = std::min(gift.MaxValue(), gift.CurrentValue());
    }
    _complete = max > 0 && value == max;
    if (_bar != nullptr) {
        // A record of 5 out of 5 starts the bar at 4/5 and is complete; 3 out of 5 starts it at
        // 2/5 and is not. A value of 0 passes -1, which the bar shows as empty.
        _bar->Reset(value - 1, max);
    }
    // AnimationOpenGift leaves the icon at scale 0, so it is restored here for the next showing.
    if (icon != nullptr) {
        icon->SetLocalScale({1, 1, 1});
    }
}

Tw::Sequence GiftContainerCompleteLevelComponent::AnimationShow(float d) {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (_canvasGroup != nullptr) {
        sequence.Append(Tw::TweenFade(*_tweens, *_canvasGroup, 1, d));
    } else {
        // The pause keeps the step's length the same when there is nothing to fade.
        sequence.AppendInterval(d);
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence GiftContainerCompleteLevelComponent::AnimationStep() {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (_bar != nullptr) {
        sequence.Append(_bar->AnimationAddValue());
    }
    if (_complete) {
        auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
        sequence.AppendCallback([sound, clip = completeSound] { Tindrel::GameSystem::Sounds::Play(sound, clip); });
        if (icon != nullptr) {
            Tw::Sequence punch = TweenHelper::SpecialSequence(*_tweens);
            punch.Append(Tw::TweenScale(*_tweens, *icon, 0.9f, 0.2f * PunchDuration));
            punch.Append(Tw::TweenScale(*_tweens, *icon, 1.05f, 0.4f * PunchDuration));
            punch.Append(Tw::TweenScale(*_tweens, *icon, 1.0f, 0.4f * PunchDuration));
            sequence.Append(punch);
        } else {
            // Takes the place of the punch, whose parts of 0.1, 0.2 and 0.2 also add up to
            // PunchDuration, so the wave joined below has a step of the same length to run beside.
            sequence.AppendInterval(PunchDuration);
        }
        if (_waves != nullptr) {
            sequence.Join(_waves->AnimationWave(waveColor, PunchDuration));
        }
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence GiftContainerCompleteLevelComponent::AnimationOpenGift() {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (icon != nullptr) {
        sequence.Append(Tw::TweenScale(*_tweens, *icon, 0.0f, OpenDuration).SetEase(Tw::Ease::InBack));
    }
    ::Platform::Engine::WeakRef<DialogsOpenerComponent> dialogs = _dialogs;
    ::Platform::Engine::RectTransform* from = icon;
    // The opener is looked up through the weak reference only when the icon has finished
    // shrinking, so a dialog opener destroyed in the meantime is skipped.
    sequence.AppendCallback([dialogs, from] {
        if (auto* opener = dialogs.Get()) {
            opener->OpenGettingGift(from);
        }
    });
    if (_canvasGroup != nullptr) {
        sequence.Append(Tw::TweenFade(*_tweens, *_canvasGroup, 0, FadeDuration));
    }
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
