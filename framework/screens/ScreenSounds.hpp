#pragma once
// The sound calls of screens, dialogs and buttons, which name their clips by path under the
// assets root ("sounds/pop.ogg"): effects and the music start and stop tweens, through the
// environment's sound manager (no manager: nothing plays and the music tweens are empty).
#include "platform/tween/Tween.hpp"

#include <string>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}
namespace Tindrel::Sound {
class BaseSoundManager;
}

namespace Tindrel::GameSystem::Sounds {

// Plays `clip` once (nothing for an empty clip, no manager, or sound switched off).
void Play(Sound::BaseSoundManager* sound, const std::string& clip);
// Loads `clip` into the resource cache ahead of its first play (the cache decodes it a few
// clips a frame), so that play does not read and decode it on the spot.
void Preload(Sound::BaseSoundManager* sound, const std::string& clip);
// The manager's default pointer-down sound (one of several at random) and pointer-up sound.
void PlayDefaultPointerDown(Sound::BaseSoundManager* sound);
void PlayDefaultPointerUp(Sound::BaseSoundManager* sound);
// A tween that puts `clip` on the music source and starts it.
Platform::Tween::Tween StartMusic(Platform::Tween::TweenManager& tweens, Sound::BaseSoundManager* sound,
                                  const std::string& clip);
// A tween that fades the music out and stops it.
Platform::Tween::Tween StopMusic(Platform::Tween::TweenManager& tweens, Sound::BaseSoundManager* sound);

}  // namespace Tindrel::GameSystem::Sounds
