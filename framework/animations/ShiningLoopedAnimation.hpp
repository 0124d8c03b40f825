#pragma once
// Runs the shine band across the image on the own object: wait, the band's vertical offset
// ("_Progress" of the image's own material instance) from -1 to 1 over 1 s, wait; loop.
#include "framework/animations/BaseLoopedAnimation.hpp"

namespace Platform::Engine {
class Image;
}

namespace Tindrel::Animations {

class ShiningLoopedAnimation final : public BaseLoopedAnimation {
public:
    struct Settings {
        float pauseBefore = 0;
        float pauseAfter = 0;
    };
    ShiningLoopedAnimation() = default;
    explicit ShiningLoopedAnimation(Settings settings) : _settings(settings) {}

    static constexpr const char* OffsetParameter = "_Progress";

protected:
    void Construct(Platform::DI::Injector& in) override;
    Platform::Tween::Tween CreateAnimation() override;

private:
    Settings _settings;
    Platform::Engine::Image* _shine = nullptr;
};

}  // namespace Tindrel::Animations
