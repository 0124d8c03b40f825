#include "platform/engine/AudioDevice.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform::Engine {

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (Log::FirstTime("audio-device"))
            LOG_WARN("No audio: {}; sounds are off", SDL_GetError());
        return;
    }
    _subsystem = true;
    Mix_Init(MIX_INIT_OGG);
    // Exactly this format, whatever the hardware's: SDL converts the mixed output on the audio
    // thread when the hardware differs, and no clip needs resampling on the main thread.
    if (Mix_OpenAudioDevice(Frequency, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0) {
        if (Log::FirstTime("audio-device"))
            LOG_WARN("No audio: {}; sounds are off", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(Channels);
    _open = true;
}

AudioDevice::~AudioDevice() {
    if (_open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (_subsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioDevice::MixerOpen() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

}  // namespace Platform::Engine
