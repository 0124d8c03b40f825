/*
 * Adds the preview's own animations to a letter cell. Each one builds and returns a sequence from
 * the tween manager, so the caller decides when it runs within a larger one; without a manager the
 * result is an empty sequence. Colour changes go through the palette setters and the base class,
 * while scale and rotation act on the cell's transform.
 */
#include "game/screen/preview/LetterPreviewWordComponent.hpp"

#include <algorithm>

#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {

using ::Platform::Tween::Ease;
using ::Platform::Tween::Sequence;

namespace {

// The shake of a rejected letter turns by half the letter's width in degrees; on a large screen
// that would spin the letter round, so it stops at this.
constexpr float MaxErrorDegrees = 25;

}  // namespace

void LetterPreviewWordComponent::OnSpawned(Data::LetterData* letterData) {
    LetterFieldComponent::OnSpawned(letterData);
    // A pooled letter may come back from AnimationCollapse, which leaves it at scale zero; without
    // this it would be spawned invisible.
    Transform().SetLocalScale({1, 1, 1});
}

void LetterPreviewWordComponent::OnDespawned() { LetterFieldComponent::OnDespawned(); }

Sequence LetterPreviewWordComponent::AnimationError(float duration) {
    if (Tweens() == nullptr) {
        return {};
    }
    Sequence sequence = Tweens()->CreateSequence();
    sequence.Append(AnimationChangeColor(ErrorBackground, LightedElement, duration));
    // A letter 40 wide turns by 20 degrees; one 120 wide would turn by 60 and is held at 25.
    const float degrees = std::min(Transform().Size().x * 0.5f, MaxErrorDegrees);
    sequence.Join(::Platform::Tween::TweenPunchRotation(*Tweens(), Transform(), {0, 0, -degrees}, duration, 10, 1.0f));
    return sequence;
}

Sequence LetterPreviewWordComponent::AnimationHide(float duration) {
    if (Tweens() == nullptr) {
        return {};
    }
    Sequence sequence = Tweens()->CreateSequence();
    if (BackgroundSetter() != nullptr) {
        sequence.Append(BackgroundSetter()->AnimationColorHide(duration));
    }
    if (TextSetter() != nullptr) {
        sequence.Join(TextSetter()->AnimationColorHide(duration));
    }
    // With nothing to fade, an empty interval keeps the promised length, so whatever the caller
    // appends next still starts at the same time.
    if (BackgroundSetter() == nullptr && TextSetter() == nullptr) {
        sequence.AppendInterval(duration);
    }
    return sequence;
}

Sequence LetterPreviewWordComponent::AnimationCollapse(float duration) {
    if (Tweens() == nullptr) {
        return {};
    }
    Sequence sequence = Tweens()->CreateSequence();
    // InBack swells the letter slightly before it shrinks; the fade joined to it runs over the
    // same duration.
    sequence.Append(::Platform::Tween::TweenScale(*Tweens(), Transform(), 0.0f, duration).SetEase(Ease::InBack));
    sequence.Join(AnimationHide(duration));
    return sequence;
}

Sequence LetterPreviewWordComponent::AnimationExtra(float duration) {
    if (Tweens() == nullptr) {
        return {};
    }
    ::Platform::Engine::RectTransform& rect = Transform();
    Sequence sequence = Tweens()->CreateSequence();
    // The three scale steps take 0.2, 0.4 and 0.4 of the duration, which add up to the whole. The
    // colour change is joined to the second: over 0.5 seconds the squeeze ends at 0.1, swell and
    // colour run until 0.3, and the letter settles at 0.5.
    sequence.Append(::Platform::Tween::TweenScale(*Tweens(), rect, 0.9f, 0.2f * duration).SetEase(Ease::InOutSine));
    sequence.Append(::Platform::Tween::TweenScale(*Tweens(), rect, 1.05f, 0.4f * duration).SetEase(Ease::InOutSine));
    sequence.Join(AnimationChangeColor(ExtraBackground, LightedElement, 0.4f * duration));
    sequence.Append(::Platform::Tween::TweenScale(*Tweens(), rect, 1.0f, 0.4f * duration).SetEase(Ease::InOutSine));
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview
