#include "framework/screens/ScreenSounds.hpp"

#include "framework/sound/BaseSoundManager.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Tindrel::GameSystem::Sounds {

void Play(Sound::BaseSoundManager* /*sound*/, const std::string& /*clip*/) {}
void PlayDefaultPointerDown(Sound::BaseSoundManager* /*sound*/) {}
void PlayDefaultPointerUp(Sound::BaseSoundManager* /*sound*/) {}

Platform::Tween::Tween StartMusic(Platform::Tween::TweenManager& tweens, Sound::BaseSoundManager* /*sound*/,
                                  const std::string& /*clip*/) {
    return tweens.Interval(0);
}

Platform::Tween::Tween StopMusic(Platform::Tween::TweenManager& tweens, Sound::BaseSoundManager* /*sound*/) {
    return tweens.Interval(0);
}

}  // namespace Tindrel::GameSystem::Sounds
