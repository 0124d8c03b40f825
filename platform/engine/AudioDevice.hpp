#pragma once
// Opens the audio output through SDL2_mixer for its lifetime (the host owns one). Without a
// device (no sound card, SDL_AUDIODRIVER=dummy refusing, the mixer failing) it logs once and
// every audio source stays silent and harmless.
namespace Platform::Engine {

class AudioDevice {
public:
    static constexpr int Channels = 32;
    // The rate the game's sounds are made at (assets/sounds are 22.05 kHz mono): the mixer runs
    // at it, so decoding a clip never resamples it.
    static constexpr int Frequency = 22050;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return _open; }
    // Whether any mixer output is open in this process.
    static bool MixerOpen();

private:
    bool _subsystem = false;
    bool _open = false;
};

}  // namespace Platform::Engine
