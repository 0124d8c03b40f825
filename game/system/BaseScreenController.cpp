/*
 * Builds a screen's sound tweens: showing plays one clip and then brings the music in, hiding only
 * stops the music, and the durations passed in are ignored.
 */
#include "game/system/BaseScreenController.hpp"

#include "framework/screens/ScreenSounds.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem {

namespace Sounds = Tindrel::GameSystem::Sounds;

void BaseScreenController::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

::Platform::Tween::Tween BaseScreenController::AnimationShow(float /*duration*/) {
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    auto seq = _tweens->CreateSequence().SetLink(this);
    // The clip path is copied into the callback, so changing the field later does not alter a
    // sequence already built.
    seq.AppendCallback([sound, clip = _soundShow] { Sounds::Play(sound, clip); });
    seq.Append(Sounds::StartMusic(*_tweens, sound, _music));
    return seq;
}

::Platform::Tween::Tween BaseScreenController::AnimationHide(float /*duration*/) {
    return Sounds::StopMusic(*_tweens, Env() != nullptr ? Env()->Sound() : nullptr);
}

}  // namespace Lantrove::GameSystem
