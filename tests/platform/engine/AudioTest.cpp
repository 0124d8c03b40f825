#include "EngineFixture.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioDevice.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace EngineTest {
namespace {

// A mono 16-bit PCM WAV of a soft square wave.
std::string Wav(float seconds) {
    const std::uint32_t rate = 22050;
    auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        std::int16_t v = (i / 50) % 2 ? 3000 : -3000;
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
}

struct AudioFixture : Fixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lantrove-audio-" + std::to_string(::getpid()));
    std::unique_ptr<ResourceCache> cache;
    AudioFixture() {
        std::filesystem::create_directories(dir / "sounds");
        std::ofstream(dir / "sounds/tone.wav", std::ios::binary) << Wav(2.0f);
        std::ofstream(dir / "sounds/broken.ogg", std::ios::binary) << "definitely not a sound";
        cache = std::make_unique<ResourceCache>(dir);
    }
    ~AudioFixture() {
        cache.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    AudioSource& Source(std::shared_ptr<AudioClip> clip) {
        return canvas->AddChild("Sound").AddComponent<AudioSource>(std::move(clip));
    }
};

TEST(Audio, EverythingIsANoOpWithoutAMixer) {
    AudioFixture f;
    // An audio driver that does not exist: the device stays closed.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device;
    if (before) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(device.IsOpen());
    ASSERT_FALSE(AudioDevice::MixerOpen());
    AudioSource& s = f.Source(f.cache->GetAudioClip("sounds/tone.wav"));
    s.SetLoop(true);
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.SetVolume(0.3f);
    s.Pause();
    s.UnPause();
    s.PlayOneShot(f.cache->GetAudioClip("sounds/missing.wav"));
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.PlaybackTime(), 0);
    EXPECT_EQ(s.Clip()->Chunk(), nullptr);
}

TEST(Audio, SourcesPlayPauseAndStopOnTheDevice) {
    AudioFixture f;
    AudioDevice device;
    if (!device.IsOpen()) GTEST_SKIP() << "no audio output here, not even the dummy one";
    auto clip = f.cache->GetAudioClip("sounds/tone.wav");
    EXPECT_NEAR(clip->Length(), 2.0f, 0.05f);
    AudioSource& music = f.Source(clip);
    AudioSource& effect = f.Source(clip);
    music.SetLoop(true);
    music.Play();
    effect.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(effect.IsPlaying());

    f.Frames(30);  // half a second of the manual clock
    EXPECT_NEAR(music.PlaybackTime(), 0.5f, 0.02f);
    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    f.Frames(30);
    EXPECT_NEAR(music.PlaybackTime(), 0.5f, 0.02f);
    music.UnPause();
    f.Frames(12);
    EXPECT_NEAR(music.PlaybackTime(), 0.7f, 0.02f);
    music.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);

    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    // Disabling a source stops it.
    music.SetEnabled(false);
    EXPECT_FALSE(music.IsPlaying());
}

TEST(Audio, MissingOrBrokenClipsAreSilent) {
    AudioFixture f;
    AudioDevice device;
    for (const char* path : {"sounds/missing.wav", "sounds/broken.ogg"}) {
        auto clip = f.cache->GetAudioClip(path);
        ASSERT_NE(clip, nullptr);
        AudioSource& s = f.Source(clip);
        s.Play();
        EXPECT_FALSE(s.IsPlaying()) << path;
        EXPECT_EQ(clip->Chunk(), nullptr) << path;
        if (device.IsOpen()) {
            EXPECT_TRUE(clip->IsSilent()) << path;
        }
    }
    EXPECT_EQ(f.cache->GetAudioClip("sounds/missing.wav"), f.cache->GetAudioClip("sounds/missing.wav"));
}

}  // namespace
}  // namespace EngineTest
