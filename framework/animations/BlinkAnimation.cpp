/*
 * Plays a single blink by animating the image's colour together with the object's scale. Injection
 * finds the image and derives the hidden and start states; Animation then builds a fresh sequence
 * for each call, using those stored values.
 */
#include "framework/animations/BlinkAnimation.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::Animations {

namespace Tw = Platform::Tween;
using Platform::Engine::Vector3;

void BlinkAnimation::Construct(Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _image = Components::InjectFromSibling<Platform::Engine::Image>(in);
    if (_image == nullptr) {
        LOG_ERROR("BlinkAnimation on '{}' has no image; it only scales", Object().Name());
    }
    // Has to follow the image lookup: FastHide colours the image only if it has been found.
    Constructor();
}

void BlinkAnimation::Constructor() {
    const float s = _settings.startScale;
    const float f = _settings.finishScale;
    _startVectorScale = {s, s, s};
    _finishVectorScale = {f, f, f};
    _hiddenColor = TweenHelper::TransparentColor(_settings.startColor);
    // The image sits on this object, so its scale is the object's.
    Transform().SetLocalScale(_startVectorScale);
    FastHide();
}

// With no image the colour is skipped, so FastHide and FastStartState still set the scale.
void BlinkAnimation::SetColor(Platform::Engine::Color color) {
    if (_image != nullptr) {
        _image->SetColor(color);
    }
}

void BlinkAnimation::FastHide() {
    SetColor(_hiddenColor);
    Transform().SetLocalScale({0, 0, 0});
}

void BlinkAnimation::FastStartState() {
    SetColor(_settings.startColor);
    Transform().SetLocalScale(_startVectorScale);
}

// Without a tween manager the result is an empty sequence and the object is left as it is.
Tw::Sequence BlinkAnimation::Animation(float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    // A duration of 2 gives 0.2 s to appear and 1.8 s to grow.
    const float appear = duration * 0.1f;
    const float grow = duration * 0.9f;
    // Bound to this component: inside a caller's sequence that outlives it, its callback and
    // its tweens go quiet.
    Tw::Sequence sequence = _tweens->CreateSequence().SetLink(this);
    // Hiding happens when the sequence plays, not when it is built, so the object keeps its look
    // until then.
    sequence.AppendCallback([this] { FastHide(); });
    // Join runs the scale alongside the colour just appended. With no colour tween the scales are
    // appended themselves, which keeps the total at the full duration.
    if (_image != nullptr) {
        sequence.Append(Tw::TweenColor(*_tweens, *_image, _settings.startColor, appear));
        sequence.Join(Tw::TweenScale(*_tweens, Transform(), _startVectorScale, appear));
        sequence.Append(Tw::TweenColor(*_tweens, *_image, _settings.finishColor, grow));
        sequence.Join(Tw::TweenScale(*_tweens, Transform(), _finishVectorScale, grow));
    } else {
        sequence.Append(Tw::TweenScale(*_tweens, Transform(), _startVectorScale, appear));
        sequence.Append(Tw::TweenScale(*_tweens, Transform(), _finishVectorScale, grow));
    }
    return sequence;
}

}  // namespace Tindrel::Animations
