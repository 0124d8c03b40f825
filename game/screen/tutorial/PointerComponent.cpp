/*
 * Moves, turns and fades the tutorial hand. The Fast methods act at once, while the Animation
 * methods return tweens or sequences for the caller to play or combine; AnimationMovePath is built
 * from both kinds. Visibility is only the hand's alpha, which is set to 0 on reinitialising and on
 * disabling, so a gesture has to show the hand itself.
 */
#include "game/screen/tutorial/PointerComponent.hpp"

#include "framework/animations/BlinkAnimation.hpp"
#include "framework/math/MathUtil.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <cmath>

namespace Lantrove::GameSystem::Screens::Common {

using ::Platform::Tween::Sequence;
using ::Platform::Tween::Tween;

namespace {

constexpr float RadToDeg = 180.0f / 3.14159265358979f;

// Degrees from the x axis plus the offset: motion straight right gives -60, straight up gives 90 -
// 60 = 30.
float DirectionAngle(PointerComponent::Vector3 from, PointerComponent::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * RadToDeg + PointerComponent::TraceAngleOffset;
}

}  // namespace

void PointerComponent::Construct(::Platform::DI::Injector& in) {
    _hand = Tindrel::Components::InjectFromSibling<Theme::ImageSetColorFromPaletteComponent>(in);
    _click = Tindrel::Components::InjectFromChildren<Tindrel::Animations::BlinkAnimation>(in);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void PointerComponent::Reinitialise() { FastHide(); }

void PointerComponent::OnDisabled() { FastHide(); }

void PointerComponent::FastHide() {
    if (_hand != nullptr) {
        _hand->SetAlpha(0);
    }
}

Tween PointerComponent::AnimationShow(float duration) {
    return _hand != nullptr ? _hand->AnimationAlpha(1, duration) : Tween{};
}

Tween PointerComponent::AnimationHide(float duration) {
    return _hand != nullptr ? _hand->AnimationAlpha(0, duration) : Tween{};
}

Sequence PointerComponent::AnimationClick(float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = _tweens->CreateSequence();
    sequence.SetLink(this);
    // A callback, so the tilt happens when the sequence reaches it and not while it is being
    // built. The hand keeps this angle afterwards.
    sequence.AppendCallback([this] { Transform().SetLocalEulerAngles({0, 0, ClickAngle}); });
    if (_hand != nullptr) {
        sequence.Append(_hand->AnimationAlpha(0.5f, duration / 2));
    } else {
        // Keeps the timing without a hand, and gives the blink below a step to join.
        sequence.AppendInterval(duration / 2);
    }
    if (_click != nullptr) {
        sequence.Join(_click->Animation(duration / 2));
    }
    if (_hand != nullptr) {
        sequence.Append(_hand->AnimationAlpha(1, duration / 2));
    } else {
        sequence.AppendInterval(duration / 2);
    }
    return sequence;
}

void PointerComponent::FastMoveTo(Vector3 position) { Transform().SetPosition(position); }

void PointerComponent::FastMoveTo(Vector3 position, float angle) {
    Transform().SetPosition(position);
    Transform().SetLocalEulerAngles({0, 0, angle});
}

Tween PointerComponent::AnimationMoveTo(Vector3 position, float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    // Linear, so that the many short steps of a traced path join at an even speed instead of
    // easing at each point.
    return ::Platform::Tween::TweenMove(*_tweens, Transform(), position, duration)
            .SetEase(::Platform::Tween::Ease::Linear);
}

Sequence PointerComponent::AnimationMovePath(const std::vector<Vector3>& path, float delayBefore) {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = _tweens->CreateSequence();
    sequence.SetLink(this);
    std::vector<Vector3> smooth;
    Tindrel::Math::MathUtil::CalcBeziePath(path, TraceSteps, smooth);
    sequence.AppendCallback([this] { FastHide(); });
    sequence.AppendInterval(delayBefore);
    // With fewer than two points there is no direction to turn to, so only the hiding and the wait
    // remain.
    if (smooth.size() < 2) {
        return sequence;
    }
    const Vector3 start = smooth[0];
    const float startAngle = DirectionAngle(smooth[0], smooth[1]);
    // Placed and turned after the wait, while still transparent, so the hand does not appear at
    // its old place.
    sequence.AppendCallback([this, start, startAngle] { FastMoveTo(start, startAngle); });
    sequence.Append(AnimationShow(ShowHideDuration));
    for (std::size_t k = 1; k < smooth.size(); ++k) {
        const Vector3 from = smooth[k - 1];
        const Vector3 to = smooth[k];
        // Time follows length, which keeps the speed constant: a step of 0.6 units takes 0.2
        // seconds at speed 3.
        const float duration = Vector3::Distance(from, to) / TraceSpeed;
        // Joints of the smoothed path appear twice: a step of no length takes no time.
        if (duration <= 0) {
            continue;
        }
        // The turn opens the step and the move joins it, so both run together. The hand therefore
        // reaches a segment's angle at that segment's end; on the first one it already has it.
        sequence.Append(::Platform::Tween::TweenRotate(*_tweens, Transform(), DirectionAngle(from, to), duration)
                                .SetEase(::Platform::Tween::Ease::Linear));
        sequence.Join(AnimationMoveTo(to, duration));
    }
    sequence.Append(AnimationHide(ShowHideDuration));
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Common
