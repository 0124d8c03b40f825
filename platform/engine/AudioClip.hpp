#pragma once
// A sound (WAV or OGG) loaded by the resource cache. It keeps the file's bytes and decodes them
// for the mixer, so clips can be loaded before (or without) an audio device. Effects are
// decoded whole, once, in the mixer's format (Prepare; the cache does it when the clip loads
// or, for clips loaded before the device opened, a few per frame after). A streamed clip (the
// music) is never decoded whole: it plays through the mixer's music stream, which decodes it
// piece by piece on the mixer's thread as it plays. A clip whose file was missing or cannot be
// decoded is silent: playing it does nothing.
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Platform::Engine {

class AudioClip {
public:
    AudioClip(std::string path, std::vector<std::uint8_t> bytes, bool streamed = false);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return _path; }
    // The decoded sound for the open mixer (decoded now if it was not); nullptr when silent or
    // no mixer is open.
    Mix_Chunk* Chunk();
    // The clip opened as a stream for the mixer's music channel (only its headers are read);
    // nullptr when silent or no mixer is open.
    Mix_Music* Music();
    // Length in seconds (0 when silent or no mixer is open). A streamed clip answers from its
    // stream without decoding it.
    float Length();
    bool IsSilent() const { return _bytes.empty() || _broken; }
    // Whether the whole clip is decoded in memory.
    bool Decoded() const { return _chunk != nullptr; }

    // Streamed clips are left undecoded by Prepare. A clip becomes streamed when it is loaded
    // as music or put on a streamed source.
    bool Streamed() const { return _streamed; }
    void SetStreamed() { _streamed = true; }
    // Whether the clip still waits to be decoded (an effect, not silent, not decoded yet).
    bool NeedsPreparing() const { return !_streamed && !_chunk && !IsSilent(); }
    // Decodes an effect for the open mixer if it is not yet; nothing for a streamed clip.
    void Prepare();

private:
    std::string _path;
    std::vector<std::uint8_t> _bytes;
    Mix_Chunk* _chunk = nullptr;  // owned
    Mix_Music* _music = nullptr;  // owned; reads _bytes while it plays
    bool _broken = false;
    bool _streamed = false;
};

}  // namespace Platform::Engine
