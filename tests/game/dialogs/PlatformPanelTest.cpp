// The platform panel in the real game scene (headless), with the desktop's services over a
// cloud folder: sign in, the services' screens as the game's message dialog, sign out.
#include "game/app/GameRoot.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/SimpleDialogController.hpp"
#include "game/dialogs/platform/PlatformPanel.hpp"
#include "game/dialogs/platform/PlatformPanelScene.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Lantrove::GameSystem::Screens::Common::Platform {
namespace {

// Starts the game root without the dialogs' scene support and builds the panel itself on the
// active scene's Canvas. SetUp has to wait for the storage first, and the tests then step frames
// by hand.
struct PlatformPanelTest : ::testing::Test {
    // Declared first and so destroyed last: the data and cloud folders inside it outlive the
    // application and the root.
    TempDir dir;
    ::Platform::Store::PreferencesStore prefs{""};
    ::Platform::Engine::Application app{540, 960};
    std::unique_ptr<App::GameRoot> root;
    // Points at the panel built under the Canvas; the fixture does not own it.
    PlatformPanel* panel = nullptr;

    void SetUp() override {
        App::GameRootSettings settings;
        settings.dataDir = dir.Path() / "data";
        // The cloud gets a folder of its own beside the data, so a test can tell what was saved to
        // it from what the device stores.
        settings.cloudDir = dir.Path() / "cloud";
        const char* assets = std::getenv("LANTROVE_ASSETS");
        settings.assetsRoot = assets ? assets : "assets";
        root = std::make_unique<App::GameRoot>(app, prefs, settings);
        root->Start();
        // Steps at most ten simulated seconds and stops once the storage exists. If it never does,
        // the assertion below fails and the test body does not run.
        for (int i = 0; i < 600 && root->ActiveStorage() == nullptr; ++i) {
            app.Step(1.0 / 60.0);
        }
        ASSERT_NE(root->ActiveStorage(), nullptr);
        panel = &BuildPlatformPanel(*app.ActiveScene().Find("Canvas"));
        Frames(5);
    }
    // The root holds references to app and prefs, so it is released here, before the fixture's
    // members are destroyed.
    void TearDown() override { root.reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app.Step(1.0 / 60.0);
        }
    }
    // A button that is not in the scene counts as hidden, just like an inactive one.
    bool Shown(const char* name) {
        auto* o = app.ActiveScene().Find(std::string("Canvas/Platform/") + name);
        return o != nullptr && o->ActiveInHierarchy();
    }
};

TEST_F(PlatformPanelTest, SignInShowsTheServicesButtonsTheirScreensOpenAsAMessageAndSignOutHidesThem) {
    EXPECT_TRUE(Shown("SignIn"));
    EXPECT_FALSE(Shown("Achievements"));
    EXPECT_FALSE(Shown("Leaderboards"));
    EXPECT_FALSE(Shown("SignOut"));

    // The button is clicked directly, without a pointer, so its place on the screen does not
    // matter here.
    panel->_login->Click();
    Frames(5);
    EXPECT_FALSE(Shown("SignIn"));
    EXPECT_TRUE(Shown("Achievements"));
    EXPECT_TRUE(Shown("Leaderboards"));
    EXPECT_TRUE(Shown("SignOut"));
    // The sign-in is also kept in the preferences, not only in the panel's buttons.
    EXPECT_NE(prefs.GetString("platform_cache").find("\"logined_new\":true"), std::string::npos);
    // Nothing was in the cloud: this device's progress became the saved game.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "cloud" / "gps_saved_game"));

    panel->_achievments->Click();
    // The message dialog gets a full second, where the buttons need only five frames.
    Frames(60);
    auto* simple = app.ActiveScene().Find("Canvas/Dialogs/Simple");
    ASSERT_NE(simple, nullptr);
    auto* dialog = simple->GetComponent<Lantrove::GameSystem::Dialogs::SimpleDialogController>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Text(), nullptr);
    EXPECT_TRUE(simple->ActiveInHierarchy());
    EXPECT_EQ(dialog->Text()->Key(), "PLATFORM.ACHIEVEMENTS_TEXT");
    // The arguments are optional; this assertion stops the test before the next line would
    // dereference an empty value.
    ASSERT_TRUE(dialog->Text()->Args().has_value());
    // Unlocked achievements first, then the total. A new player has none of the 13.
    EXPECT_EQ(*dialog->Text()->Args(), (std::vector<std::string>{"0", "13"}));

    panel->_signOut->Click();
    Frames(5);
    EXPECT_TRUE(Shown("SignIn"));
    EXPECT_FALSE(Shown("Achievements"));
    // Searches for the bare name, so signing out has to remove the entry altogether; writing false
    // would not be enough.
    EXPECT_EQ(prefs.GetString("platform_cache").find("logined_new"), std::string::npos);
}

TEST(PlatformPanelTextsTest, TheScreensCountUnlockedAchievementsAndShowTheBestScores) {
    // Stands for any platform: the identifiers are what matters.
    class Keys final : public Lantrove::Environment::Network::Platform::BasePlatform {
    public:
        // The key methods below return distinct short names, 13 for achievements and two for
        // leaderboards, so the record can refer to them. The remaining methods do nothing and
        // never call the callbacks they are given.
        Keys() : BasePlatform(nullptr, nullptr) {}
        std::string KeySpentHint() const override { return "a1"; }
        std::string KeySpent10Hints() const override { return "a2"; }
        std::string KeyCompleteDailyLevel() const override { return "a3"; }
        std::string KeyCompleteMonth() const override { return "a4"; }
        std::string KeyShuffle3Times() const override { return "a5"; }
        std::string KeyShuffle100Times() const override { return "a6"; }
        std::string KeyWatchTheVideo() const override { return "a7"; }
        std::string KeyFound100SimpleWords() const override { return "a8"; }
        std::string KeyFound1000SimpleWords() const override { return "a9"; }
        std::string KeyFound10000SimpleWords() const override { return "a10"; }
        std::string KeyFound10ExtraWords() const override { return "a11"; }
        std::string KeyFound100ExtraWords() const override { return "a12"; }
        std::string KeyFound1000ExtraWords() const override { return "a13"; }
        std::string KeyCountPacksLevelsLeaderboard() const override { return "packs"; }
        std::string KeyCountDailyLevelsLeaderboard() const override { return "daily"; }
        bool Logined() const override { return true; }
        BasePlatform& Init() override { return *this; }
        BasePlatform& PlatformAsyncLogin(std::function<void(bool)>) override { return *this; }
        BasePlatform& PlatformSetAchievement(const std::string&, float) override { return *this; }
        BasePlatform& PlatformAddAchievement(const std::string&, std::int32_t, std::function<void(bool)>) override {
            return *this;
        }
        BasePlatform& PlatformSetScore(const std::string&, std::int64_t) override { return *this; }
        void ShowLeaderboard() override {}
        void ShowAchievement() override {}
        void SaveData(const std::string&) override {}
        void LoadData(std::function<void(const std::string&)>) override {}
    } keys;
    // Two achievements count: a1 at 100 and a8 at 100.0, which is the same number. a9 at 15 is
    // only partly done, and "other" is none of the platform's keys, so both are left out, which
    // gives "2" of "13".
    const auto record = ::Platform::Json::Parse(
            R"({"achievements": {"a1": 100, "a8": 100.0, "a9": 15, "other": 100}, "leaderboards": {"packs": 31}})");
    const auto achievements = PlatformPanel::AchievementsScreen(keys, record);
    EXPECT_EQ(achievements.args, (std::vector<std::string>{"2", "13"}));
    const auto boards = PlatformPanel::LeaderboardsScreen(keys, record);
    EXPECT_EQ(boards.key, "PLATFORM.LEADERBOARDS_TEXT");
    // The scores come in the order packs, daily. The record has no "daily" entry, and a missing
    // score shows as "0".
    EXPECT_EQ(boards.args, (std::vector<std::string>{"31", "0"}));
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Common::Platform
