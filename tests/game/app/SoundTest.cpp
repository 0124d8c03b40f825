// The game's sound manager and the settings dialog's sound switch in the real game scene, with
// the shipped sounds on the dummy audio output.
#include "framework/sound/SwitchImageComponent.hpp"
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

#include <gtest/gtest.h>

#include <cstdlib>

namespace Lantrove::App {
namespace {

using GameSystem::Dialogs::SoundSettingsComponent;

std::filesystem::path AssetsRoot() {
    const char* env = std::getenv("LANTROVE_ASSETS");
    return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}

struct SoundTest : ::testing::Test {
    TempDir data;
    Platform::Engine::AudioDevice device;
    Platform::Engine::ResourceCache assets{AssetsRoot()};
    Platform::Store::PreferencesStore prefs{""};
    Platform::Engine::Application app{540, 960};
    std::unique_ptr<GameRoot> root;
    Environment::EnvironmentComponent* env = nullptr;
    Tindrel::Sound::BaseSoundManager* sound = nullptr;

    void SetUp() override {
        if (!device.IsOpen())
            GTEST_SKIP() << "no audio output here, not even the dummy one";
        GameRootSettings settings;
        settings.dataDir = data.Path();
        settings.assetsRoot = AssetsRoot();
        settings.resources = &assets;
        root = std::make_unique<GameRoot>(app, prefs, settings);
        root->Start();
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
    void TearDown() override { root.reset(); }

    Data::Player::SettingsSimplePlayerData& Settings() { return env->Storage()->Player().Settings(); }
    bool StoredSound() {
        return Platform::Json::Parse(prefs.GetString("settings", "{}"), "settings")["sound"].AsBool(true);
    }
};

TEST_F(SoundTest, SwitchesOfTheSettingsRecordAreReadAtEachUse) {
    auto click = sound->Clip("sounds/click.ogg");
    ASSERT_FALSE(click->IsSilent());
    sound->Play(click);
    EXPECT_EQ(sound->PlayingEffects(), 1u);

    Settings().SetSound(false);
    sound->Play(click);
    EXPECT_EQ(sound->PlayingEffects(), 1u) << "sound off: nothing more plays";

    sound->StopMusic();
    root->Tweens().Update(0.5f, 0.5f);
    ASSERT_FALSE(sound->Music()->IsPlaying());
    Settings().SetMusic(false);
    sound->StartMusic(sound->Clip("sounds/music_calm.ogg"));
    root->Tweens().Update(0.5f, 0.5f);
    EXPECT_FALSE(sound->Music()->IsPlaying());
    Settings().SetMusic(true);
    sound->ResumeMusic();
    root->Tweens().Update(0.5f, 0.5f);
    EXPECT_TRUE(sound->Music()->IsPlaying());
    EXPECT_FLOAT_EQ(sound->Music()->Volume(), 0.5f);
}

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
    sound->Play(sound->DefaultPointerDownSound());
    EXPECT_EQ(sound->PlayingEffects(), 1u);
}

TEST_F(SoundTest, SoundSwitchTogglesTheRecordAndPlaysTheAudibleSound) {
    SoundSettingsComponent* toggle = nullptr;
    Platform::Engine::Image* image = nullptr;
    {
        Platform::Engine::Scene::BuildScope scope(app.ActiveScene());
        auto& object = app.ActiveScene().CreateObject("SoundSwitch");
        toggle = &object.AddComponent<SoundSettingsComponent>();
        toggle->onSound = assets.GetAudioClip("sounds/toggle_on.ogg");
        toggle->offSound = assets.GetAudioClip("sounds/toggle_off.ogg");
        auto& picture = object.AddChild("Switch");
        image = &picture.AddComponent<Platform::Engine::Image>();
        picture.AddComponent<Tindrel::Sound::SwitchImageComponent>(std::vector<std::string>{"off.svg", "on.svg"});
    }
    EXPECT_EQ(image->Sprite(), "on.svg") << "shown as on when it becomes active";

    toggle->Click();
    EXPECT_FALSE(Settings().Sound());
    EXPECT_FALSE(StoredSound()) << "saved at once";
    EXPECT_EQ(sound->PlayingEffects(), 1u) << "the off sound plays before sound goes off";
    EXPECT_EQ(image->Sprite(), "off.svg");

    toggle->Click();
    EXPECT_TRUE(Settings().Sound());
    EXPECT_TRUE(StoredSound());
    EXPECT_EQ(sound->PlayingEffects(), 2u) << "the on sound plays once sound is back on";
    EXPECT_EQ(image->Sprite(), "on.svg");

    // Switched off elsewhere: the next activation shows it.
    toggle->Object().SetActive(false);
    Settings().SetSound(false);
    toggle->Object().SetActive(true);
    EXPECT_EQ(image->Sprite(), "off.svg");
}

}  // namespace
}  // namespace Lantrove::App
