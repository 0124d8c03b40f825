/*
 * Turns a clip's stored bytes into something SDL_mixer can play, on first request: a chunk decoded
 * whole or a music stream. The result is kept for later calls until the destructor frees it. A
 * failed decode marks the clip silent so it is not tried again, while a closed mixer just gives
 * nullptr, so a later call can still succeed.
 */
#include "platform/engine/AudioClip.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform::Engine {

namespace {

bool MixerOpen() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

}  // namespace

AudioClip::AudioClip(std::string path, std::vector<std::uint8_t> bytes, bool streamed)
        : _path(std::move(path)), _bytes(std::move(bytes)), _streamed(streamed) {}

AudioClip::~AudioClip() {
    // The destructor body runs before the members go, so the stream is closed while the bytes it
    // reads still exist.
    if (_music)
        Mix_FreeMusic(_music);  // halts it first when it is the one playing
    if (_chunk)
        Mix_FreeChunk(_chunk);
}

Mix_Chunk* AudioClip::Chunk() {
    if (_chunk || IsSilent())
        return _chunk;
    if (!MixerOpen())
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    _chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!_chunk) {
        _broken = true;
        if (Log::FirstTime("audio:" + _path))
            LOG_ERROR("Broken sound '{}': {}", _path, Mix_GetError());
    }
    return _chunk;
}

Mix_Music* AudioClip::Music() {
    if (_music || IsSilent())
        return _music;
    if (!MixerOpen())
        return nullptr;
    // The reader uses _bytes in place, without a copy; the 1 passed below makes the mixer close
    // it.
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    _music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!_music) {
        _broken = true;
        if (Log::FirstTime("audio:" + _path))
            LOG_ERROR("Broken sound '{}': {}", _path, Mix_GetError());
    }
    return _music;
}

void AudioClip::Prepare() {
    if (NeedsPreparing())
        Chunk();
}

float AudioClip::Length() {
    if (_streamed && !_chunk) {
        Mix_Music* music = Music();
        double seconds = music ? Mix_MusicDuration(music) : 0;
        return seconds > 0 ? static_cast<float>(seconds) : 0;
    }
    Mix_Chunk* chunk = Chunk();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0)
        return 0;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // alen counts bytes across the channels: 44100 bytes of 16-bit mono at 22050 Hz give 44100 /
    // (22050 * 1 * 2) = 1 second.
    return static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

}  // namespace Platform::Engine
