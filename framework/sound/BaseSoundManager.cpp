/*
 * Plays short effects and one looping music track on audio sources taken from a shared pool. Each
 * effect borrows a source, which is listed in _effects until a routine returns it after the clip's
 * length or OnDisable returns it early. The music keeps a single source from Awake on, and its
 * start, resume and stop are sequences that the caller places in its own timeline. Those sequences
 * name the music source as their target, and each new one first completes those still running on
 * it.
 */
#include "framework/sound/BaseSoundManager.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/sound/SoundPool.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/tween/TweenManager.hpp"

#include <algorithm>

namespace Tindrel::Sound {

using Platform::Engine::AudioSource;
using Platform::Tween::Sequence;

BaseSoundManager::~BaseSoundManager() = default;

void BaseSoundManager::InjectBase(Platform::DI::Injector& in) {
    BaseTindrelComponent::InjectBase(in);
    // A scene without the sound installer (some tests) gets a manager that stays silent.
    _pool = in.TryGet<SoundPool>();
    _tweens = in.TryGet<Platform::Tween::TweenManager>();
    _random = in.TryGet<Platform::Core::Random>();
    _resources = in.TryGet<Platform::Engine::ResourceCache>();
}

void BaseSoundManager::Awake() {
    // The injected generator is preferred; a private one fills in, so _random is set once Awake
    // has run.
    if (_random == nullptr) {
        _ownRandom = std::make_unique<Platform::Core::Random>();
        _random = _ownRandom.get();
    }
    if (_pool != nullptr) {
        _music = _pool->Spawn(nullptr);
    }
    if (_music != nullptr) {
        // Silent at the start, so the first ResumeMusic fades up from 0.
        _music->SetVolume(0);
        _music->SetLoop(true);
        _music->SetStreamed(true);
    } else {
        LOG_WARN("sound: no pool of audio sources in this scene; sound and music stay silent");
    }
}

void BaseSoundManager::OnDisable() {
    // The routines that would return the effect sources stop with the manager.
    const std::vector<AudioSource*> effects = _effects;
    // Walks a copy because ReturnEffect erases from _effects, which would invalidate the iterators
    // of a loop over the member itself.
    for (AudioSource* source : effects) {
        ReturnEffect(source);
    }
}

void BaseSoundManager::OnDestroy() {
    if (_tweens != nullptr && _music != nullptr) {
        // The music tweens hold a bare pointer to this source, so they are ended together with the
        // manager.
        _tweens->Kill(_music);
        _tweens->Forget(_music);
    }
}

AudioClipPtr BaseSoundManager::Clip(const std::string& path) const {
    return _resources != nullptr ? _resources->GetAudioClip(path) : nullptr;
}

AudioClipPtr BaseSoundManager::MusicClip(const std::string& path) const {
    return _resources != nullptr ? _resources->GetAudioClip(path, true) : nullptr;
}

void BaseSoundManager::Play(const AudioClipPtr& clip) {
    // A disabled manager is turned away as well: the routine that hands the source back could not
    // run. The sound setting is checked only here, so effects already playing run to their end.
    if (!clip || clip->IsSilent() || !SoundOn() || _pool == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    AudioSource* source = _pool->Spawn(clip);
    if (source == nullptr) {
        return;
    }
    source->SetVolume(EffectVolume);
    source->Play();
    // Listed before its routine starts, since ReturnEffect ignores a source that is not in the
    // list.
    _effects.push_back(source);
    StartRoutine(EffectRoutine(source, clip->Length()));
}

void BaseSoundManager::Play(const std::vector<AudioClipPtr>& clips) {
    if (clips.empty()) {
        return;
    }
    // The upper bound has to be exclusive: three clips give index 0, 1 or 2. Without a generator
    // the first clip is played.
    const int index = _random != nullptr ? _random->Range(0, static_cast<int>(clips.size())) : 0;
    Play(clips[static_cast<std::size_t>(index)]);
}

std::function<void()> BaseSoundManager::PlayForTween(AudioClipPtr clip) {
    // The sound setting is checked when the callback runs, not when the tween is built. The
    // callback holds this manager by bare pointer, so the manager must outlive the tween.
    return [this, clip = std::move(clip)] { Play(clip); };
}

std::function<void()> BaseSoundManager::PlayForTween(std::vector<AudioClipPtr> clips) {
    return [this, clips = std::move(clips)] { Play(clips); };
}

Platform::Engine::Routine BaseSoundManager::EffectRoutine(AudioSource* source, float seconds) {
    co_await Platform::Engine::Seconds{seconds};
    ReturnEffect(source);
}

void BaseSoundManager::ReturnEffect(AudioSource* source) {
    // Being listed means being still on loan. A source that was already returned is skipped, so it
    // is not despawned a second time.
    const auto it = std::find(_effects.begin(), _effects.end(), source);
    if (it == _effects.end()) {
        return;
    }
    _effects.erase(it);
    _pool->Despawn(source);
}

// Dereferences _tweens unchecked, so callers test it, and _music too, beforehand.
void BaseSoundManager::CompleteMusicTweens() { Animations::TweenHelper::FullComplete(*_tweens, _music, true); }

Sequence BaseSoundManager::EmptySequence() { return Animations::TweenHelper::SpecialSequence(*_tweens); }

Sequence BaseSoundManager::StartMusic(AudioClipPtr clip) {
    if (_tweens == nullptr) {
        return {};
    }
    if (_music == nullptr) {
        return EmptySequence();
    }
    // Ends a fade still in progress before the new sequence is built; a StopMusic fade left
    // running would pull the volume down and stop the new clip.
    CompleteMusicTweens();
    if (clip != nullptr) {
        clip->SetStreamed();  // from now on, not decoded whole by the cache's preparing pass
    }
    Sequence sequence = _tweens->CreateSequence();
    AudioSource* music = _music;
    // The clip is exchanged when the sequence gets here, not when StartMusic is called. This also
    // happens with music switched off, so a later ResumeMusic finds the right clip on the source.
    sequence.AppendCallback([music, clip = std::move(clip)] { music->SetClip(clip); });
    // Built before the outer sequence names its target, so its own completion pass does not
    // end the sequence being built.
    sequence.Append(ResumeMusic());
    sequence.SetTarget(_music);
    return sequence;
}

Sequence BaseSoundManager::ResumeMusic() {
    if (_tweens == nullptr) {
        return {};
    }
    if (_music == nullptr || !MusicOn()) {
        return EmptySequence();
    }
    CompleteMusicTweens();
    AudioSource* music = _music;
    Sequence sequence = _tweens->CreateSequence();
    sequence.AppendCallback([music] { music->Play(); });
    // The fade starts from the source's own volume instead of a fixed 0, so resuming at half
    // volume rises from there without a jump.
    sequence.Append(_tweens->To<float>([music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); },
                                       MusicVolume, MusicFadeSeconds)
                            .SetOwner(music));
    sequence.SetTarget(_music);
    return sequence;
}

Sequence BaseSoundManager::StopMusic() {
    if (_tweens == nullptr) {
        return {};
    }
    if (_music == nullptr) {
        return EmptySequence();
    }
    CompleteMusicTweens();
    AudioSource* music = _music;
    Sequence sequence = _tweens->CreateSequence();
    // Playback stops only once the fade has reached 0, so there is no audible cut. MusicOn is not
    // consulted, so music can still be faded out after the setting has been switched off.
    sequence.Append(_tweens->To<float>([music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); },
                                       0.0f, MusicFadeSeconds)
                            .SetOwner(music)
                            .OnComplete([music] { music->Stop(); }));
    sequence.SetTarget(_music);
    return sequence;
}

}  // namespace Tindrel::Sound
