/*
 * Builds the colour cycle that the looped base class repeats. The shared class sets the timing and
 * asks DOColor for the two halves; the text and image classes only find their graphic and pass it
 * back to ColorGraphic.
 */
#include "framework/animations/BlinkColorLoopedAnimations.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::Animations {

namespace Tw = Platform::Tween;

Tw::Tween BaseBlinkColorLoopedAnimation::CreateAnimation() {
    // With a blink of 1 s and intervals of 0.5 s, each loop is 0.5 wait, 0.5 to the second colour,
    // 0.5 back, 0.5 wait: 2 s in all.
    const float half = _settings.blinkDuration / 2;
    return Tweens()
            .CreateSequence()
            .AppendInterval(_settings.intervalBefore)
            .Append(DOColor(_settings.secondColor, half))
            .Append(DOColor(_settings.firstColor, half))
            .AppendInterval(_settings.intervalAfter);
}

Tw::Tween BaseBlinkColorLoopedAnimation::ColorGraphic(Platform::Engine::Graphic* graphic, Platform::Engine::Color color,
                                                      float duration) {
    // The wait lasts as long as the missing tween would, so the cycle keeps its length. Both
    // halves come through here, so the error is logged twice.
    if (graphic == nullptr) {
        LOG_ERROR("blink animation without its graphic; it only waits");
        return Tweens().Interval(duration);
    }
    return Tw::TweenColor(Tweens(), *graphic, color, duration);
}

void TextBlinkColorLoopedAnimation::Construct(Platform::DI::Injector& in) {
    // The base call stores the tween manager, without which Awake builds no animation.
    BaseLoopedAnimation::Construct(in);
    _text = Components::InjectFromSibling<Platform::Engine::Text>(in);
}

Tw::Tween TextBlinkColorLoopedAnimation::DOColor(Platform::Engine::Color color, float duration) {
    return ColorGraphic(_text, color, duration);
}

void ImageBlinkColorLoopedAnimation::Construct(Platform::DI::Injector& in) {
    BaseLoopedAnimation::Construct(in);
    _image = Components::InjectFromSibling<Platform::Engine::Image>(in);
}

Tw::Tween ImageBlinkColorLoopedAnimation::DOColor(Platform::Engine::Color color, float duration) {
    return ColorGraphic(_image, color, duration);
}

}  // namespace Tindrel::Animations
