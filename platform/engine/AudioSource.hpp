#pragma once
// Plays an audio clip on a mixer channel of its own: play, stop, pause, loop, volume (0..1,
// applied at once, so a sound manager can fade it), whether it is playing and how far it got.
// Several sources play together; music is a looping source. With no mixer open every call is a
// no-op and IsPlaying() stays false. A source stops when it is disabled or destroyed.
//
// A streamed source plays through the mixer's one music stream instead of a channel: the clip
// is decoded piece by piece as it plays rather than whole before it starts (a music track
// decoded whole took tens of milliseconds on the main thread and megabytes for as long as it
// was kept). There is one music stream per process, so a second streamed source that starts
// takes it over from the first.
#include "platform/engine/Component.hpp"

#include <memory>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Platform::Engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : _clip(std::move(clip)) {}

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Streamed() const { return _streamed; }
    // Set before the first Play; the clips put on a streamed source are marked streamed.
    void SetStreamed(bool streamed);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once on a free channel, untracked, at Volume() x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    bool IsPlaying() const;
    bool IsPaused() const { return _paused && IsPlaying(); }
    // Seconds into the clip (wrapping when looping); 0 when not playing.
    float PlaybackTime() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    bool OwnsChannel() const;
    double Now() const;

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    int _channel = -1;
    Mix_Chunk* _playingChunk = nullptr;  // non-owning: the clip's, to tell our channel is still ours
    Mix_Music* _playingMusic = nullptr;  // non-owning: the clip's, while a streamed source plays
    bool _streamed = false;
    double _startedAt = 0;  // unscaled time the current play began, minus pauses
    double _pausedAt = 0;
    bool _paused = false;
};

}  // namespace Platform::Engine
