/*
 * Checks sound playback from clip files to the mixer: with no device, with an open one, with a
 * streamed track beside decoded effects, and with files that are missing or cannot be decoded. The
 * fixture writes generated sounds to a temporary folder, loads them through a resource cache and
 * plays them from sources on scene objects. Playback time is advanced by stepping frames of a
 * manual clock, so positions can be compared without waiting. Tests that need a device skip
 * themselves where none opens.
 */
#include "EngineFixture.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioDevice.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "support/TempDir.hpp"
#include "support/Wav.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace EngineTest {
namespace {

using TestSupport::Wav;

struct AudioFixture : Fixture {
    TempDir folder;  // a fresh one: a folder named after the process could be another run's
    std::filesystem::path dir = folder.Path();
    std::unique_ptr<ResourceCache> cache;
    AudioFixture() {
        std::filesystem::create_directories(dir / "sounds");
        std::ofstream(dir / "sounds/tone.wav", std::ios::binary) << Wav(2.0f);
        // Plain text under a sound's extension: the file exists and can be read, but not decoded.
        std::ofstream(dir / "sounds/broken.ogg", std::ios::binary) << "definitely not a sound";
        cache = std::make_unique<ResourceCache>(dir);
    }
    // Drops the cache while the folder it loads from still exists.
    ~AudioFixture() { cache.reset(); }
    // Each call makes a new object, so one clip can be played by several sources at once.
    AudioSource& Source(std::shared_ptr<AudioClip> clip) {
        return canvas->AddChild("Sound").AddComponent<AudioSource>(std::move(clip));
    }
};

TEST(Audio, EverythingIsANoOpWithoutAMixer) {
    AudioFixture f;
    // An audio driver that does not exist: the device stays closed.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the text getenv points to may change with the setenv that follows.
    std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name matters only while the device opens, so the variable is restored straight
    // after for the tests that follow.
    AudioDevice device;
    if (before)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(device.IsOpen());
    // An assertion, since with a mixer open the calls below would no longer test the silent case.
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
    // Declared after the fixture, so the device is closed first and the sources and clips outlive
    // it.
    AudioDevice device;
    if (!device.IsOpen())
        GTEST_SKIP() << "no audio output here, not even the dummy one";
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
    // These 30 frames pass while the source is paused and must not count.
    f.Frames(30);
    EXPECT_NEAR(music.PlaybackTime(), 0.5f, 0.02f);
    music.UnPause();
    // 12 frames at 60 a second add 0.2 s to the 0.5 s from before the pause.
    f.Frames(12);
    EXPECT_NEAR(music.PlaybackTime(), 0.7f, 0.02f);
    music.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);

    // Both sources play the same clip, so this also shows that stopping one leaves the other
    // running.
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    // Disabling a source stops it.
    music.SetEnabled(false);
    EXPECT_FALSE(music.IsPlaying());
}

// Music plays through the mixer's stream without being decoded whole; effects are decoded once,
// by the preparing pass of a frame after they load (or as they first play, if that comes first).
TEST(Audio, StreamedSourcePlaysUndecodedAndEffectsArePreparedOnce) {
    AudioFixture f;
    std::ofstream(f.dir / "sounds/early.wav", std::ios::binary) << Wav(0.5f);
    auto early = f.cache->GetAudioClip("sounds/early.wav");  // before any device
    EXPECT_FALSE(early->Decoded());
    // The result tells whether clips are still waiting: true here, and false once a device is open
    // and the pass has decoded them.
    EXPECT_TRUE(f.cache->PrepareAudioClips(1.0)) << "without a mixer the clip still waits";
    AudioDevice device;
    if (!device.IsOpen())
        GTEST_SKIP() << "no audio output here, not even the dummy one";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // SDL_mixer returns 0 here when no audio is open.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, AudioDevice::Frequency);

    EXPECT_TRUE(early->NeedsPreparing());
    EXPECT_FALSE(f.cache->PrepareAudioClips(1.0));
    EXPECT_TRUE(early->Decoded());
    auto effect = f.cache->GetAudioClip("sounds/tone.wav");
    EXPECT_FALSE(effect->Decoded()) << "loading decodes nothing";
    EXPECT_FALSE(f.cache->PrepareAudioClips(1.0));
    EXPECT_TRUE(effect->Decoded());
    std::ofstream(f.dir / "sounds/late.wav", std::ios::binary) << Wav(0.2f);
    auto late = f.cache->GetAudioClip("sounds/late.wav");
    f.Source(late).Play();
    EXPECT_TRUE(late->Decoded()) << "played before the pass: decoded as it starts";

    std::ofstream(f.dir / "sounds/music.wav", std::ios::binary) << Wav(3.0f);
    // The extra argument sets this clip apart from the effects: the later pass leaves it
    // undecoded, though its length is known.
    auto track = f.cache->GetAudioClip("sounds/music.wav", true);
    AudioSource& music = f.Source(nullptr);
    // Streaming is chosen while the source has no clip yet, before the track is set and played.
    music.SetStreamed(true);
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.SetClip(track);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(track->Length(), 3.0f, 0.05f);
    f.Frames(30);
    EXPECT_NEAR(music.PlaybackTime(), 0.5f, 0.02f);
    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    music.UnPause();
    EXPECT_FALSE(music.IsPaused());
    // An effect on a channel plays beside the stream.
    AudioSource& click = f.Source(effect);
    click.Play();
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    // Runs the pass once more while the track plays, as this is where a waiting effect would be
    // decoded.
    f.cache->PrepareAudioClips(1.0);
    EXPECT_FALSE(track->Decoded()) << "the stream is never decoded whole";
    // The stream and the effect's channel are separate, so the click must go on.
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(click.IsPlaying());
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
        // Asked only with a device open, because without one a clip just stays undecoded and keeps
        // waiting.
        if (device.IsOpen()) {
            EXPECT_TRUE(clip->IsSilent()) << path;
        }
    }
    // Even a missing file gets one cached clip, so asking twice gives the same pointer.
    EXPECT_EQ(f.cache->GetAudioClip("sounds/missing.wav"), f.cache->GetAudioClip("sounds/missing.wav"));
}

}  // namespace
}  // namespace EngineTest
