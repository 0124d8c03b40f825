#pragma once
// Looped colour blinks of a text or an image on the own object: wait, colour to the second
// colour over half the blink, back to the first over the other half, wait; loop. The two
// classes differ only in what they colour.
#include "framework/animations/BaseLoopedAnimation.hpp"
#include "platform/engine/Math.hpp"

namespace Platform::Engine {
class Graphic;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Tindrel::Animations {

class BaseBlinkColorLoopedAnimation : public BaseLoopedAnimation {
public:
    struct Settings {
        float blinkDuration = 1;
        Platform::Engine::Color firstColor = Platform::Engine::Color::White();
        Platform::Engine::Color secondColor = Platform::Engine::Color::White();
        float intervalBefore = 0;
        float intervalAfter = 0;
    };
    BaseBlinkColorLoopedAnimation() = default;
    explicit BaseBlinkColorLoopedAnimation(Settings settings) : _settings(settings) {}

protected:
    // A colour tween of the concrete target.
    virtual Platform::Tween::Tween DOColor(Platform::Engine::Color color, float duration) = 0;
    Platform::Tween::Tween CreateAnimation() override;
    // Colours a graphic (both subclasses colour one); an inert wait when it is missing.
    Platform::Tween::Tween ColorGraphic(Platform::Engine::Graphic* graphic, Platform::Engine::Color color,
                                        float duration);

private:
    Settings _settings;
};

class TextBlinkColorLoopedAnimation final : public BaseBlinkColorLoopedAnimation {
public:
    TextBlinkColorLoopedAnimation() = default;
    explicit TextBlinkColorLoopedAnimation(Settings settings) : BaseBlinkColorLoopedAnimation(settings) {}

protected:
    void Construct(Platform::DI::Injector& in) override;
    Platform::Tween::Tween DOColor(Platform::Engine::Color color, float duration) override;

private:
    Platform::Engine::Text* _text = nullptr;
};

class ImageBlinkColorLoopedAnimation final : public BaseBlinkColorLoopedAnimation {
public:
    ImageBlinkColorLoopedAnimation() = default;
    explicit ImageBlinkColorLoopedAnimation(Settings settings) : BaseBlinkColorLoopedAnimation(settings) {}

protected:
    void Construct(Platform::DI::Injector& in) override;
    Platform::Tween::Tween DOColor(Platform::Engine::Color color, float duration) override;

private:
    Platform::Engine::Image* _image = nullptr;
};

}  // namespace Tindrel::Animations
