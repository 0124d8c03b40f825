/*
 * Builds one pass of the shine: pause, sweep, pause. Construct looks up the image beside this
 * component, and CreateAnimation copes with its absence by waiting instead.
 */
#include "framework/animations/ShiningLoopedAnimation.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Tindrel::Animations {

void ShiningLoopedAnimation::Construct(Platform::DI::Injector& in) {
    BaseLoopedAnimation::Construct(in);
    _shine = Components::InjectFromSibling<Platform::Engine::Image>(in);
}

Platform::Tween::Tween ShiningLoopedAnimation::CreateAnimation() {
    Platform::Tween::Sequence sequence = Tweens().CreateSequence().AppendInterval(_settings.pauseBefore);
    if (_shine == nullptr) {
        LOG_ERROR("ShiningLoopedAnimation on '{}' finds no image; it only waits", Object().Name());
        // Takes as long as the sweep would, so the pass keeps its length and is not empty even
        // when both pauses are 0.
        sequence.AppendInterval(1);
    } else {
        // The setter captures the image itself rather than this component, and the tween is owned
        // by that same image.
        Platform::Engine::Image* shine = _shine;
        sequence.Append(
                Tweens().FromTo<float>([shine](float v) { shine->MaterialInstance().SetFloat(OffsetParameter, v); },
                                       -1.0f, 1.0f, 1.0f)
                        .SetOwner(shine));
    }
    return sequence.AppendInterval(_settings.pauseAfter);
}

}  // namespace Tindrel::Animations
