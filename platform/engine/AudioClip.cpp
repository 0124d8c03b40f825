#include "platform/engine/AudioClip.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform::Engine {

AudioClip::AudioClip(std::string path, std::vector<std::uint8_t> bytes)
        : _path(std::move(path)), _bytes(std::move(bytes)) {}

AudioClip::~AudioClip() {
    if (_chunk)
        Mix_FreeChunk(_chunk);
}

Mix_Chunk* AudioClip::Chunk() {
    if (_chunk || IsSilent())
        return _chunk;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
        return nullptr;  // no mixer open
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    _chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!_chunk) {
        _broken = true;
        if (Log::FirstTime("audio:" + _path))
            LOG_ERROR("Broken sound '{}': {}", _path, Mix_GetError());
    }
    return _chunk;
}

float AudioClip::Length() {
    Mix_Chunk* chunk = Chunk();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0)
        return 0;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

}  // namespace Platform::Engine
