/*
 * Plays a clip on a mixer channel or, when streamed, on the music stream. Play resets the state
 * through Stop, starts the sound and notes the start time, from which the position is later worked
 * out. Volume, stop, pause and position first ask OwnsChannel, because the mixer can finish a
 * sound and reuse its channel.
 */
#include "platform/engine/AudioSource.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioDevice.hpp"

#include <SDL_mixer.h>

#include <cmath>

namespace Platform::Engine {

namespace {

// Clamps first, so a product above 1 from PlayOneShot plays at full volume; 0.5 maps to 64 of 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A free channel with its volume set before the sound starts; -1 when all are busy.
int StartOnFreeChannel(Mix_Chunk* chunk, float volume, int loops) {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        if (Log::FirstTime("audio-channels"))
            LOG_WARN("All {} sound channels busy; a sound is skipped", Mix_AllocateChannels(-1));
        return -1;
    }
    Mix_Volume(channel, MixVolume(volume));
    return Mix_PlayChannel(channel, chunk, loops);
}

}  // namespace

double AudioSource::Now() const { return App().GetTime().unscaledTime; }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip)
        return;
    // Must come before the clip is replaced: OwnsChannel reads the old clip's length.
    Stop();
    _clip = std::move(clip);
    if (_clip && _streamed)
        _clip->SetStreamed();
}

void AudioSource::SetStreamed(bool streamed) {
    if (streamed == _streamed)
        return;
    // Runs while _streamed still names the old output; after the switch it would check and halt
    // the wrong one.
    Stop();
    _streamed = streamed;
    if (_clip && _streamed)
        _clip->SetStreamed();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (!OwnsChannel())
        return;
    if (_streamed)
        Mix_VolumeMusic(MixVolume(_volume));
    else
        Mix_Volume(_channel, MixVolume(_volume));
}

bool AudioSource::OwnsChannel() const {
    if (_streamed)
        return _playingMusic && AudioDevice::MixerOpen() && Mix_PlayingMusic();  // paused counts as playing
    if (_channel < 0 || !_playingChunk || !AudioDevice::MixerOpen())
        return false;
    if (!Mix_Playing(_channel) || Mix_GetChunk(_channel) != _playingChunk)
        return false;
    // Looping sounds are exempt, as their elapsed time grows past the clip's length.
    if (!_loop && _clip) {
        // The channel may have finished our sound and started the same clip for someone else.
        float length = _clip->Length();
        double elapsed = (_paused ? _pausedAt : Now()) - _startedAt;
        // A 2 s clip started at 10 stops counting as ours once the clock passes 12.25.
        if (length > 0 && elapsed > length + 0.25)
            return false;
    }
    return true;
}

void AudioSource::Play() {
    // Comes before the checks, so Play with no clip or on a disabled source still ends the current
    // sound.
    Stop();
    if (!_clip || !IsActiveAndEnabled())
        return;
    if (_streamed) {
        Mix_Music* music = _clip->Music();
        if (!music)
            return;
        Mix_VolumeMusic(MixVolume(_volume));
        if (Mix_PlayMusic(music, _loop ? -1 : 0) != 0) {
            if (Log::FirstTime("audio-music"))
                LOG_WARN("Music '{}' cannot start: {}", _clip->Path(), Mix_GetError());
            return;
        }
        _playingMusic = music;
        _startedAt = Now();
        _paused = false;
        return;
    }
    Mix_Chunk* chunk = _clip->Chunk();
    if (!chunk)
        return;
    _channel = StartOnFreeChannel(chunk, _volume, _loop ? -1 : 0);
    if (_channel < 0)
        return;
    _playingChunk = chunk;
    _startedAt = Now();
    _paused = false;
}

void AudioSource::Stop() {
    if (OwnsChannel()) {
        if (_streamed)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(_channel);
    }
    // Forgotten even when the channel was no longer ours.
    _channel = -1;
    _playingChunk = nullptr;
    _playingMusic = nullptr;
    _paused = false;
}

void AudioSource::Pause() {
    if (_paused || !OwnsChannel())
        return;
    if (_streamed)
        Mix_PauseMusic();
    else
        Mix_Pause(_channel);
    _paused = true;
    _pausedAt = Now();
}

void AudioSource::UnPause() {
    if (!_paused)
        return;
    // Asked while _paused is still set, so elapsed time ends at _pausedAt; otherwise a long pause
    // would make the sound look finished.
    bool ours = OwnsChannel();
    _paused = false;
    if (!ours)
        return;
    if (_streamed)
        Mix_ResumeMusic();
    else
        Mix_Resume(_channel);
    // Shifts the start by the pause: started at 10, paused at 12, resumed at 15 gives 13, so 2 s
    // have played.
    _startedAt += Now() - _pausedAt;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled())
        return;
    if (Mix_Chunk* chunk = clip->Chunk())
        StartOnFreeChannel(chunk, _volume * volumeScale, 0);
}

bool AudioSource::IsPlaying() const { return OwnsChannel(); }

float AudioSource::PlaybackTime() const {
    if (!OwnsChannel())
        return 0;
    double elapsed = (_paused ? _pausedAt : Now()) - _startedAt;
    float length = _clip ? _clip->Length() : 0;
    // With a 3 s loop, 7.5 s elapsed gives position 1.5.
    if (_loop && length > 0)
        elapsed = std::fmod(elapsed, static_cast<double>(length));
    return static_cast<float>(elapsed);
}

}  // namespace Platform::Engine
