// The real loading and game scenes, headless: start-up order, the environment, sessions.
#include "game/GameRootSupport.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/app/LoadingComponent.hpp"
#include "game/app/SystemController.hpp"
#include "framework/environment/BaseEnvironmentConfig.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/data/Storage.hpp"
#include "game/online/RemoteConfig.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "game/online/network/BaseSocialNetwork.hpp"
#include "game/online/network/WrapperNetworks.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Text.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Lantrove::App {
namespace {

using Platform::Core::DateTime;
using Platform::Core::TimeSpan;

using GameTest::AssetsRoot;

// Steps the loading scene until the game scene replaces it, then checks what start-up leaves
// behind: the installed environment, the counted session, the planned reminders and the store's
// backup. Frames move the scenes, while the root's clock is set by hand. Pausing the application,
// moving the clock and resuming it decides whether a new session begins. This helper gives each
// root the same offline settings, so a second root over the same preferences and data directory
// acts as the next run.
GameRootSettings Settings(const std::filesystem::path& dataDir) {
    GameRootSettings settings;
    settings.dataDir = dataDir;
    settings.assetsRoot = AssetsRoot();
    settings.environment = GameTest::OfflineEnvironment();
    return settings;
}

// The cases fit 26 equal steps counted from a = 0: 0.5 * 26 = 13 is n, and 1/26 is just b. A
// progress of 1 would be step 26, one past the end, so it is held at z; values outside 0 to 1 are
// held at the nearer end.
TEST(LoadingLetterTest, ProgressShowsOneLetterFromAToZ) {
    struct Case {
        float progress;
        const char* letter;
    };
    for (const Case& c : {Case{0.0f, "a"}, Case{0.5f, "n"}, Case{1.0f, "z"}, Case{25.0f / 26.0f, "z"}, Case{-1.0f, "a"},
                          Case{3.0f, "z"}, Case{1.0f / 26.0f, "b"}}) {
        EXPECT_EQ(GameSystem::LoadingComponent::LetterForProgress(c.progress), c.letter) << c.progress;
    }
}

// SetUp starts the root but runs no frame, so each test begins before the loading scene's first
// step and can watch it from there.
struct StartUpTest : ::testing::Test {
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    Platform::Engine::Application app{540, 960};
    std::unique_ptr<GameRoot> root;
    std::vector<std::string> letters;  // the loading letter, whenever it changed
    DateTime start{2026, 12, 23, 10, 0, 0};

    void SetUp() override {
        // Written before the root exists, because the configuration is fetched during start-up.
        data.Write("remote_config.json", R"({"group": "b"})");
        root = std::make_unique<GameRoot>(app, prefs, Settings(data.Path()));
        // Set before Start, since the first reminders are timed from this moment.
        root->Clock().Set(start);
        root->Start();
    }
    // The root goes while the application and the preferences it uses are still alive.
    void TearDown() override { root.reset(); }

    // Notes the loading letter only when it differs from the last one, so the list is the sequence
    // of letters shown and not one entry per frame. The object is looked up each time because it
    // disappears with the loading scene.
    void Frame() {
        app.Step(1.0 / 60.0);
        if (auto* letter = app.ActiveScene().Find("Canvas/Loading/Container/Letter")) {
            const std::string& text = letter->GetComponent<Platform::Engine::Text>()->GetText();
            if (letters.empty() || letters.back() != text) {
                letters.push_back(text);
            }
        }
    }
    // Steps until the game scene is the active one (at most 10 s of frames).
    bool RunToGameScene() {
        // Steps through Frame and not the application directly, so the letters are recorded on the
        // way.
        for (int i = 0; i < 600 && app.ActiveScene().Name() != GameSceneName; ++i) {
            Frame();
        }
        return app.ActiveScene().Name() == GameSceneName;
    }
    // Null until the game scene is active, so tests call it after RunToGameScene.
    Environment::EnvironmentComponent* Env() {
        auto* object = app.ActiveScene().Find("Environment");
        return object ? object->GetComponent<Environment::EnvironmentComponent>() : nullptr;
    }
    // Reads the stored text, not the live counter, so it shows what the next run would find. A
    // missing record counts as 0.
    std::int32_t StoredSessions() {
        return Platform::Json::Parse(prefs.GetString("stat", "{}"), "stat")["sessions"].AsInt(0);
    }
};

TEST_F(StartUpTest, LoadingFadesInWaitsForTheServicesThenLoadsTheGameSceneShowingProgress) {
    Frame();
    ASSERT_EQ(app.ActiveScene().Name(), LoadingSceneName);
    // Only the setting is checked; the test itself goes on stepping in sixtieths of a second.
    EXPECT_EQ(app.TargetFrameRate(), 30);
    auto* loading = app.ActiveScene().Find("Canvas/Loading")->GetComponent<GameSystem::LoadingComponent>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->ServicesReady());  // the fade-in runs first
    EXPECT_EQ(letters, (std::vector<std::string>{"a"}));

    // With 26 letters, a third gives 8.67, step 8 and the letter i; two thirds give 17.33, step 17
    // and the letter r.
    ASSERT_TRUE(RunToGameScene());
    // Three stages: progress 1/3 and 2/3 show while loading; the scene replaces the loading one.
    EXPECT_EQ(letters, (std::vector<std::string>{"a", "i", "r"}));
    EXPECT_EQ(app.ActiveScene().Find("Canvas/Loading"), nullptr);
    ASSERT_NE(app.ActiveScene().Find("Canvas/Screens"), nullptr);
    ASSERT_NE(app.ActiveScene().Find("Canvas/Dialogs"), nullptr);
}

TEST_F(StartUpTest, GameSceneInstallsTheEnvironmentAndCountsTheFirstSession) {
    ASSERT_TRUE(RunToGameScene());
    auto* env = Env();
    // The pointers are asserted, not just expected, because the checks further down go through
    // them.
    ASSERT_NE(env, nullptr);
    ASSERT_NE(env->Storage(), nullptr);
    ASSERT_NE(env->RemoteConfig(), nullptr);
    ASSERT_NE(env->GameConfig(), nullptr);
    ASSERT_NE(env->EnvironmentConfig(), nullptr);
    ASSERT_NE(env->Events(), nullptr);
    ASSERT_NE(env->Sound(), nullptr);
    ASSERT_NE(env->Advertising(), nullptr);
    ASSERT_NE(env->Networks(), nullptr);
    EXPECT_NE(env->Networks()->ServerHelper(), nullptr);
    EXPECT_NE(env->Networks()->Platform(), nullptr);
    EXPECT_NE(env->Networks()->Social(), nullptr);
    EXPECT_EQ(env->Sound()->Object().Name(), "SoundManager");
    EXPECT_EQ(env->Advertising()->Object().Name(), "Advertising");
    EXPECT_TRUE(env->Events()->IsDeclared<Tindrel::Environment::StartSessionSignal>());
    EXPECT_TRUE(env->Events()->IsDeclared<Tindrel::GameSystem::OnAnyDialogClosedSignal>());

    // The remote configuration was made at start and initialised: its start-up fetch activated
    // the file's values.
    for (int i = 0; i < 3; ++i) {
        // A few frames let the answer of the fetch be taken over.
        Frame();
    }
    EXPECT_EQ(env->RemoteConfig()->ABGroupName(), "b");

    // The first session was counted, stored and saved.
    EXPECT_EQ(env->Storage()->Player().Stat().Sessions(), 1);
    // The live counter and the stored one are checked apart: a session that was counted but not
    // saved would pass the first check only.
    EXPECT_EQ(StoredSessions(), 1);
    EXPECT_EQ(root->ActiveStorage(), env->Storage());
    EXPECT_FALSE(env->Advertising()->IsLoadedRewardedVideo());

    // The ad units and the mediation address come from the root's environment settings.
    const auto& ads = env->EnvironmentConfig()->Ads();
    EXPECT_EQ(ads.MediationUrl, "http://127.0.0.1:0/lantrove/android/v5");
    // A prefix test: what follows the prefix in the id is left open.
    EXPECT_EQ(ads.BannerId.rfind("mopub:", 0), 0u);
}

TEST_F(StartUpTest, CoverColourIsFixedOnTheFirstScreenThenThePaletteOfTheStoredTheme) {
    ASSERT_TRUE(RunToGameScene());
    auto* env = Env();
    auto& change = env->EnvironmentConfig()->ChangeScreen();
    const Platform::Engine::Color first = change.StartColor(true);
    // The channels are floats from 0 to 1, scaled by 255 to compare them with whole colour values.
    EXPECT_FLOAT_EQ(first.r * 255.0f, 35.0f);
    EXPECT_FLOAT_EQ(first.g * 255.0f, 31.0f);
    EXPECT_FLOAT_EQ(first.b * 255.0f, 32.0f);
    EXPECT_FLOAT_EQ(first.a, 1.0f);
    using Theme::ColorPaletteType;
    using Theme::ThemeType;
    // The same object is asked again after each change, so the colour has to follow the stored
    // theme at every call: 0 is the light palette, 1 the dark one.
    env->Storage()->Player().Settings().SetTheme(0);
    EXPECT_EQ(change.StartColor(false),
              env->GameConfig()->Palette(ThemeType::Light).GetColor(ColorPaletteType::ChangeBackground));
    env->Storage()->Player().Settings().SetTheme(1);
    EXPECT_EQ(change.StartColor(false),
              env->GameConfig()->Palette(ThemeType::Dark).GetColor(ColorPaletteType::ChangeBackground));
    // Shows that the two palettes differ in this colour. If they were equal, the checks above
    // could not tell whether the theme was read.
    EXPECT_NE(change.StartColor(false),
              env->GameConfig()->Palette(ThemeType::Light).GetColor(ColorPaletteType::ChangeBackground));
}

TEST_F(StartUpTest, SessionsFollowPauseAndResumeWithTheFiveMinuteRule) {
    // A pause while the game scene is not there yet changes nothing.
    Frame();
    // In the game scene an absence of 30 minutes would begin a new session. Here the count must
    // still be 1 once the scene has opened.
    app.SetPaused(true);
    root->Clock().Set(start + TimeSpan::FromMinutes(30));
    app.SetPaused(false);
    ASSERT_TRUE(RunToGameScene());
    auto* env = Env();
    auto& stat = env->Storage()->Player().Stat();
    EXPECT_EQ(stat.Sessions(), 1);

    int sessionSignals = 0;
    // Subscribed after the start-up session, so the counter holds only what the resumes below
    // cause.
    env->Events()->Subscribe<Tindrel::Environment::StartSessionSignal>([&] { ++sessionSignals; });
    // Gives the session counters something to lose, or their return to 0 could not be seen.
    stat.AddCompletedLevel(GameSystem::Screens::Game::GameMode::Pack);
    stat.AddWatchedVideo();
    ASSERT_EQ(stat.CountCompletedLevelsInSession(), 1);

    // Back within 5 minutes: the same session.
    DateTime now = root->Clock().Now();
    // The absence is the difference of the clock between pausing and resuming, 4 minutes here, so
    // the clock must be moved between the two calls.
    app.SetPaused(true);
    root->Clock().Set(now + TimeSpan::FromMinutes(4));
    app.SetPaused(false);
    EXPECT_EQ(stat.Sessions(), 1);
    EXPECT_EQ(sessionSignals, 0);
    EXPECT_EQ(stat.CountCompletedLevelsInSession(), 1);

    // Back after more than 5 minutes: a new session, counted and stored.
    now = root->Clock().Now();
    app.SetPaused(true);
    root->Clock().Set(now + TimeSpan::FromMinutes(6));
    // No frame runs after this, so the session has to be counted, announced and saved within the
    // resume itself.
    app.SetPaused(false);
    EXPECT_EQ(stat.Sessions(), 2);
    EXPECT_EQ(sessionSignals, 1);
    EXPECT_EQ(stat.CountCompletedLevelsInSession(), 0);
    EXPECT_EQ(stat.CountWatchedVideoInSession(), 0);
    EXPECT_EQ(StoredSessions(), 2);
}

TEST_F(StartUpTest, EverySessionStartReplansTheReminders) {
    ASSERT_TRUE(RunToGameScene());
    // A reference to the live list: the checks after the resume read the new plan through it.
    const auto& planned = root->Notifications().Scheduled();
    ASSERT_EQ(planned.size(), 4u);
    EXPECT_EQ(planned[0].Content.FireTime, start + TimeSpan::FromDays(1)) << "timed from the start-up";
    EXPECT_EQ(planned[3].Content.FireTime, start + TimeSpan::FromDays(28));

    // Two hours is well over the five-minute rule, so the resume starts a new session.
    const DateTime later = root->Clock().Now() + TimeSpan::FromHours(2);
    app.SetPaused(true);
    root->Clock().Set(later);
    app.SetPaused(false);
    ASSERT_EQ(planned.size(), 4u) << "the new plan replaces the old one";
    // All four times move with the resume: 1, 3, 7 and 28 days from the later moment and not from
    // the start-up.
    EXPECT_EQ(planned[0].Content.FireTime, later + TimeSpan::FromDays(1));
    EXPECT_EQ(planned[1].Content.FireTime, later + TimeSpan::FromDays(3));
    EXPECT_EQ(planned[2].Content.FireTime, later + TimeSpan::FromDays(7));
    EXPECT_EQ(planned[3].Content.FireTime, later + TimeSpan::FromDays(28));
    EXPECT_EQ(planned[0].Content.Title, "Your daily puzzle is ready");
    // The plan is also kept on disk, in the data directory.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "notifications.json"));
}

TEST_F(StartUpTest, StoredSessionsCarryOverToTheNextRun) {
    ASSERT_TRUE(RunToGameScene());
    // The first root is gone before the second is made, so the two never work on the same
    // preferences at once.
    root.reset();
    // A new application with the old preferences and data directory: only what was stored can
    // carry over.
    Platform::Engine::Application second{540, 960};
    GameRoot again(second, prefs, Settings(data.Path()));
    again.Start();
    for (int i = 0; i < 600 && second.ActiveScene().Name() != GameSceneName; ++i) {
        second.Step(1.0 / 60.0);
    }
    ASSERT_NE(again.ActiveStorage(), nullptr);
    // One session from the first run and one from this start.
    EXPECT_EQ(again.ActiveStorage()->Player().Stat().Sessions(), 2);
}

// Every session start leaves a known-good copy of the store (the save that counts the session
// makes it), so damage to the store later costs at most what was played since.
TEST(StartUpBackupTest, EachSessionStartBacksUpTheStore) {
    TempDir data;
    data.Write("remote_config.json", R"({"group": "b"})");
    const std::filesystem::path file = data.Path() / "prefs.db";
    // Opened on a file in the temporary directory, because the test reads the backup copy back as
    // a store of its own.
    Platform::Store::PreferencesStore prefs(file);
    Platform::Engine::Application app{540, 960};
    GameRoot root(app, prefs, Settings(data.Path()));
    const DateTime start{2026, 12, 23, 10, 0, 0};
    root.Clock().Set(start);
    root.Start();
    for (int i = 0; i < 600 && app.ActiveScene().Name() != GameSceneName; ++i) {
        app.Step(1.0 / 60.0);
    }
    ASSERT_EQ(app.ActiveScene().Name(), GameSceneName);
    // Opens the backup anew at each call, since the next session start replaces its content. A
    // copy without the record reads as 0 and would fail both checks.
    auto backedUpSessions = [&] {
        Platform::Store::PreferencesStore backup(prefs.BackupFile(1));
        return Platform::Json::Parse(backup.GetString("stat", "{}"), "stat")["sessions"].AsInt(0);
    };
    EXPECT_EQ(backedUpSessions(), 1);
    app.SetPaused(true);
    // Longer than five minutes, so the resume counts as a session start.
    root.Clock().Set(start + TimeSpan::FromMinutes(30));
    app.SetPaused(false);
    // The copy must already hold the new count. One taken before the session was counted would
    // still say 1.
    EXPECT_EQ(backedUpSessions(), 2);
}

}  // namespace
}  // namespace Lantrove::App
