#pragma once
// The sound manager, reached as Env->Sound(): short effects on a pool of audio sources and one
// looping music track. Other components play their sounds through it, most often as a
// callback inside a tween sequence (PlayForTween), so a sound starts exactly where the
// animation puts it.
//
//   Effects: Play(clip) takes a source from the pool with the clip on it, starts it, and a
//   routine returns it when the clip's length has passed; overlapping effects each get a
//   source of their own and the pool grows when needed. Effects play at EffectVolume, below
//   full: a few quick clicks over the music then still keep clear of full scale. No clip, a
//   silent (missing) clip or sound switched off: nothing happens.
//
//   Music: one source taken from the pool when the manager wakes (volume 0, looping, streamed:
//   a track plays through the mixer's music stream, decoded as it plays), never returned. StartMusic / ResumeMusic / StopMusic each first complete whatever music tween
//   is running (with its callbacks), then return a sequence targeting the music source:
//   ResumeMusic starts it and fades to 0.5 over 0.25 s (or, with music off, returns an empty
//   sequence and the music stays silent); StopMusic fades to 0 over 0.25 s, then stops it;
//   StartMusic puts a clip on it, then runs ResumeMusic. So a stop followed at once by a start
//   ends the fade-out immediately and starts the new clip.
//
// Whether effects and music are on is the game's to say (SoundOn, MusicOn, read at each use).
// The manager lives with the game scene; the scene's context, which owns the pool, outlives it.
// Main thread only.
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/core/Random.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/tween/Tween.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class AudioClip;
class AudioSource;
class ResourceCache;
}  // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::Sound {

class SoundPool;

using AudioClipPtr = std::shared_ptr<Platform::Engine::AudioClip>;

class BaseSoundManager : public Components::BaseTindrelComponent {
public:
    static constexpr float MusicVolume = 0.5f;
    static constexpr float EffectVolume = 0.8f;
    static constexpr float MusicFadeSeconds = 0.25f;

    ~BaseSoundManager() override;

    // Scene settings: the sounds of buttons that have none of their own. One of the
    // pointer-down clips is picked at random (Play(clips)).
    AudioClipPtr defaultPointerUpSound;
    std::vector<AudioClipPtr> defaultPointerDownSound;

    const AudioClipPtr& DefaultPointerUpSound() const { return defaultPointerUpSound; }
    const std::vector<AudioClipPtr>& DefaultPointerDownSound() const { return defaultPointerDownSound; }

    virtual bool SoundOn() const = 0;
    virtual bool MusicOn() const = 0;

    // The clip at `path` under the assets root (e.g. "sounds/click.ogg") from the resource
    // cache; a missing file gives a silent clip, no cache gives null. Both play nothing.
    AudioClipPtr Clip(const std::string& path) const;
    // The same for a music track: the clip is streamed as it plays, never decoded whole.
    AudioClipPtr MusicClip(const std::string& path) const;

    void Play(const AudioClipPtr& clip);
    // One clip of the array, chosen uniformly at random; an empty array plays nothing.
    void Play(const std::vector<AudioClipPtr>& clips);
    // Tween callbacks that call Play when a sequence reaches them.
    std::function<void()> PlayForTween(AudioClipPtr clip);
    std::function<void()> PlayForTween(std::vector<AudioClipPtr> clips);

    Platform::Tween::Sequence StartMusic(AudioClipPtr clip);
    Platform::Tween::Sequence ResumeMusic();
    Platform::Tween::Sequence StopMusic();

    // The music source (null before the manager wakes or without a pool).
    Platform::Engine::AudioSource* Music() const { return _music; }
    // How many effects are playing now.
    std::size_t PlayingEffects() const { return _effects.size(); }

protected:
    // The base's fields (pool, tweens, random source, resource cache); subclasses inject theirs
    // in Construct.
    void InjectBase(Platform::DI::Injector& in) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::Routine EffectRoutine(Platform::Engine::AudioSource* source, float seconds);
    void ReturnEffect(Platform::Engine::AudioSource* source);
    // Completes every running tween of the music source, also those that completions start.
    void CompleteMusicTweens();
    Platform::Tween::Sequence EmptySequence();

    SoundPool* _pool = nullptr;
    Platform::Tween::TweenManager* _tweens = nullptr;
    Platform::Core::Random* _random = nullptr;
    std::unique_ptr<Platform::Core::Random> _ownRandom;
    Platform::Engine::ResourceCache* _resources = nullptr;
    Platform::Engine::AudioSource* _music = nullptr;  // from the pool, kept for the manager's life
    std::vector<Platform::Engine::AudioSource*> _effects;
};

}  // namespace Tindrel::Sound
