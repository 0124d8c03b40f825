/*
 * Turns clip paths into calls on the sound manager and absorbs the cases with nothing to play, so
 * callers may pass a null manager or an empty path unchecked. Effects are fetched with Clip, for
 * playing and preloading alike, while music uses MusicClip. Both music functions return a tween
 * even without a manager, so a caller's sequence needs no special case.
 */
#include "framework/screens/ScreenSounds.hpp"

#include "framework/sound/BaseSoundManager.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Tindrel::GameSystem::Sounds {

namespace {

// No path, no clip (a screen without music, a button without a sound of its own).
Sound::AudioClipPtr ClipOf(Sound::BaseSoundManager& sound, const std::string& clip) {
    return clip.empty() ? nullptr : sound.Clip(clip);
}

}  // namespace

void Play(Sound::BaseSoundManager* sound, const std::string& clip) {
    if (sound != nullptr && !clip.empty()) {
        sound->Play(ClipOf(*sound, clip));
    }
}

void Preload(Sound::BaseSoundManager* sound, const std::string& clip) {
    if (sound != nullptr && !clip.empty()) {
        sound->Clip(clip);  // the cache keeps it
    }
}

void PlayDefaultPointerDown(Sound::BaseSoundManager* sound) {
    if (sound != nullptr) {
        sound->Play(sound->DefaultPointerDownSound());
    }
}

void PlayDefaultPointerUp(Sound::BaseSoundManager* sound) {
    if (sound != nullptr) {
        sound->Play(sound->DefaultPointerUpSound());
    }
}

Platform::Tween::Tween StartMusic(Platform::Tween::TweenManager& tweens, Sound::BaseSoundManager* sound,
                                  const std::string& clip) {
    if (sound == nullptr) {
        return tweens.Interval(0);
    }
    // Unlike Play, an empty path is not dropped here: the manager still gets the call, with a null
    // clip, for a screen without music.
    return sound->StartMusic(clip.empty() ? nullptr : sound->MusicClip(clip));
}

Platform::Tween::Tween StopMusic(Platform::Tween::TweenManager& tweens, Sound::BaseSoundManager* sound) {
    if (sound == nullptr) {
        return tweens.Interval(0);
    }
    return sound->StopMusic();
}

}  // namespace Tindrel::GameSystem::Sounds
