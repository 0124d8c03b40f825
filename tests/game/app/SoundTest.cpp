// The game's sound manager and the settings dialog's sound switch in the real game scene, with
// the shipped sounds on the dummy audio output.
#include "framework/sound/SwitchImageComponent.hpp"
#include "game/GameRootSupport.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/app/SoundManager.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/SoundSettingsComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioDevice.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Lantrove::App {
namespace {

using GameSystem::Dialogs::SoundSettingsComponent;

using GameTest::AssetsRoot;

// Plays the shipped sounds through the open mixer in the running game scene and checks the sound
// manager against the settings record that switches it. SetUp waits until the start-up effects
// have ended, so each test counts effects from zero with the first screen's music playing. Tests
// that run no frames finish a music fade by updating the root's tweens directly. The loudness test
// does not listen to the output: it adds up decoded samples and scales them by the volumes in use.
struct SoundTest : ::testing::Test {
    TempDir data;
    // Declared before the cache and therefore destroyed after it, since the cached clips hold
    // mixer chunks.
    Platform::Engine::AudioDevice device;
    Platform::Engine::ResourceCache assets{AssetsRoot()};
    Platform::Store::PreferencesStore prefs{""};
    Platform::Engine::Application app{540, 960};
    std::unique_ptr<GameRoot> root;
    // Both pointers are borrowed from the scene and are of no use once the root is gone.
    Environment::EnvironmentComponent* env = nullptr;
    Tindrel::Sound::BaseSoundManager* sound = nullptr;

    void SetUp() override {
        // A skip in SetUp keeps the test body from running. TearDown still runs and finds an empty
        // root, which it may reset.
        if (!device.IsOpen())
            GTEST_SKIP() << "no audio output here, not even the dummy one";
        GameRootSettings settings;
        settings.dataDir = data.Path();
        settings.assetsRoot = AssetsRoot();
        settings.environment = GameTest::OfflineEnvironment();
        settings.resources = &assets;
        root = std::make_unique<GameRoot>(app, prefs, settings);
        root->Start();
        // At most 600 frames, 10 s, for the loading scene to hand over.
        for (int i = 0; i < 600 && app.ActiveScene().Name() != GameSceneName; ++i)
            app.Step(1.0 / 60.0);
        ASSERT_EQ(app.ActiveScene().Name(), GameSceneName);
        auto* object = app.ActiveScene().Find("Environment");
        env = object ? object->GetComponent<Environment::EnvironmentComponent>() : nullptr;
        ASSERT_NE(env, nullptr);
        sound = env->Sound();
        ASSERT_NE(dynamic_cast<Environment::SoundManager*>(sound), nullptr);
        // The first screen's show sounds end; its music plays on.
        for (int i = 0; i < 180; ++i)
            app.Step(1.0 / 60.0);
        ASSERT_EQ(sound->PlayingEffects(), 0u);
    }
    // The root goes before the cache and the audio device it plays through.
    void TearDown() override { root.reset(); }

    Data::Player::SettingsSimplePlayerData& Settings() { return env->Storage()->Player().Settings(); }
    // Parses the stored text instead of asking the live settings, so it shows whether a change was
    // saved. A record without the key reads as on.
    bool StoredSound() {
        return Platform::Json::Parse(prefs.GetString("settings", "{}"), "settings")["sound"].AsBool(true);
    }
};

// A clip's samples as the open mixer plays them (interleaved, full scale at 1); empty when the
// mixer's format is not 16-bit.
std::vector<float> MixerSamples(Platform::Engine::AudioClip& clip) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_Chunk* chunk = clip.Chunk();
    std::vector<float> out;
    if (chunk == nullptr || format != AUDIO_S16SYS) {
        return out;
    }
    // The length is in bytes and a sample takes two, so half of it is the sample count over all
    // channels. A sample of 16384 becomes 0.5.
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    for (Uint32 i = 0; i < chunk->alen / 2; ++i) {
        out.push_back(static_cast<float>(samples[i]) / 32768.0f);
    }
    return out;
}

// Takes the largest distance from zero, so a negative swing counts as much as a positive one. An
// empty clip gives 0, which is why the callers first assert that there are samples.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float v : samples) {
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

// Lays three copies of a click over each other at short gaps and adds the music's peak, as if the
// loudest moments fell together. Real playback can only reach that sum or stay under it.
TEST_F(SoundTest, ThreeQuickButtonClicksOverTheLoudestMusicStayBelowFullScale) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    float musicPeak = 0;
    for (const char* music : {"sounds/music_calm.ogg", "sounds/music_dreamy.ogg"}) {
        auto samples = MixerSamples(*assets.GetAudioClip(music));
        ASSERT_FALSE(samples.empty()) << music;
        // Keeps the louder of the two tracks, so one bound covers both.
        musicPeak = std::max(musicPeak, Peak(samples));
    }
    for (const char* click : {"sounds/click.ogg", "sounds/click_up.ogg"}) {
        const auto clip = assets.GetAudioClip(click);
        const auto one = MixerSamples(*clip);
        ASSERT_FALSE(one.empty()) << click;
        // The volume the sound manager plays an effect at, read from the source playing it.
        sound->Play(clip);
        // Stays negative when no source is found playing the clip, and the assertion after the
        // search then fails.
        float effectVolume = -1;
        for (const auto& rootObject : app.ActiveScene().Roots()) {
            for (auto* source : rootObject->GetComponentsInChildren<Platform::Engine::AudioSource>(true)) {
                if (source->Clip() == clip && source->IsPlaying()) {
                    effectVolume = source->Volume();
                }
            }
        }
        ASSERT_GT(effectVolume, 0.0f) << click;
        for (double gap : {0.02, 0.04, 0.1}) {
            SCOPED_TRACE(testing::Message() << click << " every " << gap << " s");
            // Samples are interleaved, so the gap is cut to whole frames before it is multiplied
            // by the channels; otherwise left could be added to right. At 44100 Hz in stereo, 0.02
            // s is 882 frames or 1764 samples.
            const std::size_t step = static_cast<std::size_t>(gap * rate) * static_cast<std::size_t>(channels);
            // The third copy starts two steps in, so the buffer needs that much room beyond one
            // click.
            std::vector<float> three(one.size() + 2 * step, 0.0f);
            for (std::size_t k = 0; k < 3; ++k) {
                for (std::size_t i = 0; i < one.size(); ++i) {
                    three[i + k * step] += one[i];
                }
            }
            // The clicks' loudest moment meeting the music's, each at the volume it is played at.
            const float mixed = Peak(three) * effectVolume + musicPeak * Tindrel::Sound::BaseSoundManager::MusicVolume;
            // The limit lies a little under full scale at 1, which leaves some headroom.
            EXPECT_LT(mixed, 0.95f);
        }
    }
}

TEST_F(SoundTest, SwitchesOfTheSettingsRecordAreReadAtEachUse) {
    auto click = sound->Clip("sounds/click.ogg");
    ASSERT_FALSE(click->IsSilent());
    sound->Play(click);
    EXPECT_EQ(sound->PlayingEffects(), 1u);

    // The same clip is played again with only the record changed. No frame runs in between, so the
    // first effect is still counted and a second one would make 2.
    Settings().SetSound(false);
    sound->Play(click);
    EXPECT_EQ(sound->PlayingEffects(), 1u) << "sound off: nothing more plays";

    sound->StopMusic();
    // Half a second of tween time ends the fade without stepping the scene.
    root->Tweens().Update(0.5f, 0.5f);
    ASSERT_FALSE(sound->Music()->IsPlaying());
    Settings().SetMusic(false);
    // With music off this starts nothing that can be heard, yet ResumeMusic below brings music
    // back without another StartMusic.
    sound->StartMusic(sound->Clip("sounds/music_calm.ogg"));
    root->Tweens().Update(0.5f, 0.5f);
    EXPECT_FALSE(sound->Music()->IsPlaying());
    Settings().SetMusic(true);
    sound->ResumeMusic();
    root->Tweens().Update(0.5f, 0.5f);
    EXPECT_TRUE(sound->Music()->IsPlaying());
    EXPECT_FLOAT_EQ(sound->Music()->Volume(), 0.5f);
}

// Nothing here starts the music: what plays was begun by the scene itself.
TEST_F(SoundTest, TheFirstScreenStartsItsMusic) {
    ASSERT_NE(sound->Music()->Clip(), nullptr);
    EXPECT_EQ(sound->Music()->Clip()->Path(), "sounds/music_calm.ogg");
    EXPECT_TRUE(sound->Music()->IsPlaying());
    EXPECT_FLOAT_EQ(sound->Music()->Volume(), 0.5f);
}

TEST_F(SoundTest, ButtonsHaveTheShippedClickSoundsByDefault) {
    ASSERT_NE(sound->DefaultPointerUpSound(), nullptr);
    EXPECT_EQ(sound->DefaultPointerUpSound()->Path(), "sounds/click_up.ogg");
    EXPECT_FALSE(sound->DefaultPointerUpSound()->IsSilent());
    ASSERT_EQ(sound->DefaultPointerDownSound().size(), 1u);
    EXPECT_EQ(sound->DefaultPointerDownSound()[0]->Path(), "sounds/click.ogg");
    // The pointer-down sound is a list; playing this list of one clip adds one effect.
    sound->Play(sound->DefaultPointerDownSound());
    EXPECT_EQ(sound->PlayingEffects(), 1u);
}

TEST_F(SoundTest, SoundSwitchTogglesTheRecordAndPlaysTheAudibleSound) {
    SoundSettingsComponent* toggle = nullptr;
    Platform::Engine::Image* image = nullptr;
    {
        // The switch, its two clips and its child picture are put together inside the scope, and
        // the picture is checked only after the scope has closed.
        Platform::Engine::Scene::BuildScope scope(app.ActiveScene());
        auto& object = app.ActiveScene().CreateObject("SoundSwitch");
        toggle = &object.AddComponent<SoundSettingsComponent>();
        toggle->onSound = assets.GetAudioClip("sounds/toggle_on.ogg");
        toggle->offSound = assets.GetAudioClip("sounds/toggle_off.ogg");
        auto& picture = object.AddChild("Switch");
        image = &picture.AddComponent<Platform::Engine::Image>();
        // The sprites are listed off first, then on.
        picture.AddComponent<Tindrel::Sound::SwitchImageComponent>(std::vector<std::string>{"off.svg", "on.svg"});
    }
    EXPECT_EQ(image->Sprite(), "on.svg") << "shown as on when it becomes active";

    // Play does nothing while the record says off, so a click has to play its sound before
    // clearing the switch and after setting it.
    toggle->Click();
    EXPECT_FALSE(Settings().Sound());
    EXPECT_FALSE(StoredSound()) << "saved at once";
    EXPECT_EQ(sound->PlayingEffects(), 1u) << "the off sound plays before sound goes off";
    EXPECT_EQ(image->Sprite(), "off.svg");

    toggle->Click();
    EXPECT_TRUE(Settings().Sound());
    EXPECT_TRUE(StoredSound());
    // No frame has run since the first click, so the off sound is still counted beside the on
    // sound.
    EXPECT_EQ(sound->PlayingEffects(), 2u) << "the on sound plays once sound is back on";
    EXPECT_EQ(image->Sprite(), "on.svg");

    // Switched off elsewhere: the next activation shows it.
    toggle->Object().SetActive(false);
    // The record changes while the switch is inactive, so the right picture can only come from
    // reading the record on activation.
    Settings().SetSound(false);
    toggle->Object().SetActive(true);
    EXPECT_EQ(image->Sprite(), "off.svg");
}

}  // namespace
}  // namespace Lantrove::App
