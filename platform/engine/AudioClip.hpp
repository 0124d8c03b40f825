#pragma once
// A sound (WAV or OGG) loaded by the resource cache. It keeps the file's bytes and decodes them
// for the mixer on first play, so clips can be loaded before (or without) an audio device. A
// clip whose file was missing or cannot be decoded is silent: playing it does nothing.
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Platform::Engine {

class AudioClip {
public:
    AudioClip(std::string path, std::vector<std::uint8_t> bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return _path; }
    // The decoded sound for the open mixer; nullptr when silent or no mixer is open.
    Mix_Chunk* Chunk();
    // Length in seconds (0 until decoded, or when silent).
    float Length();
    bool IsSilent() const { return _bytes.empty() || _broken; }

private:
    std::string _path;
    std::vector<std::uint8_t> _bytes;
    Mix_Chunk* _chunk = nullptr;  // owned
    bool _broken = false;
};

}  // namespace Platform::Engine
