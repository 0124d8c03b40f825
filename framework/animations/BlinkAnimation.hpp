#pragma once
// The tutorial pointer's click: the image appears at its start colour and scale in the first
// tenth of the animation, then grows and fades to the finish colour and scale. Built when the
// component is injected (Constructor), which leaves it hidden.
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class Image;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::Animations {

class BlinkAnimation final : public Components::BaseTindrelComponent {
public:
    struct Settings {
        float startScale = 1;
        float finishScale = 1;
        Platform::Engine::Color startColor = Platform::Engine::Color::White();
        Platform::Engine::Color finishColor = Platform::Engine::Color::White();
    };
    BlinkAnimation() = default;
    explicit BlinkAnimation(Settings settings) : _settings(settings) {}

    // Derives the hidden colour and the two scale vectors, puts the image at the start scale,
    // then hides.
    void Constructor();
    // Hidden colour, own scale 0.
    void FastHide();
    // Start colour, start scale.
    void FastStartState();
    // FastHide; then over d x 0.1 colour and scale to the start; then over d x 0.9 to the finish.
    Platform::Tween::Sequence Animation(float duration);

protected:
    void Construct(Platform::DI::Injector& in) override;

private:
    void SetColor(Platform::Engine::Color color);

    Settings _settings;
    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    Platform::Engine::Image* _image = nullptr;
    Platform::Engine::Color _hiddenColor{};
    Platform::Engine::Vector3 _startVectorScale{1, 1, 1};
    Platform::Engine::Vector3 _finishVectorScale{1, 1, 1};
};

}  // namespace Tindrel::Animations
