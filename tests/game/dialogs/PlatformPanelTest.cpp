// The platform panel in the settings dialog of the real game scene (headless), with the
// desktop's services over a cloud folder: sign in, the services' screens as the game's message
// dialog, sign out.
#include "game/data/Storage.hpp"
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "game/dialogs/SimpleDialogController.hpp"
#include "game/dialogs/platform/PlatformPanel.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/json/Json.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Lantrove::GameSystem::Screens::Common::Platform {
namespace {

const std::string PanelPath = "Canvas/Dialogs/Settings/Container/Fit/PlatformPanel/Platform/";

// Follows one sign-in from start to end on a single scene, so the order of the steps matters: the
// achievements button can be tapped only once signing in has shown it, and the sign-out is checked
// against the state the sign-in left.
TEST(PlatformPanelTest, SignInShowsTheServicesButtonsTheirScreensOpenAsAMessageAndSignOutHidesThem) {
    DialogsTest::GameScene s;
    s.Opener().OpenOptionsDialog(nullptr);
    s.Seconds(1);
    EXPECT_TRUE(s.Active(PanelPath + "SignIn"));
    // Active is also false for a wrong path, but the same names are expected to be active after
    // the sign-in, which proves these paths right.
    EXPECT_FALSE(s.Active(PanelPath + "Achievements"));
    EXPECT_FALSE(s.Active(PanelPath + "Leaderboards"));
    EXPECT_FALSE(s.Active(PanelPath + "SignOut"));

    s.Tap(PanelPath + "SignIn/Image");
    s.Frames(5);
    EXPECT_FALSE(s.Active(PanelPath + "SignIn"));
    EXPECT_TRUE(s.Active(PanelPath + "Achievements"));
    EXPECT_TRUE(s.Active(PanelPath + "Leaderboards"));
    EXPECT_TRUE(s.Active(PanelPath + "SignOut"));
    // Matches the stored text exactly, without a space after the colon, so it depends on the cache
    // being written as compact JSON.
    EXPECT_NE(s.prefs.GetString("platform_cache").find("\"logined_new\":true"), std::string::npos);
    // Nothing was in the cloud: this device's progress became the saved game.
    EXPECT_TRUE(std::filesystem::exists(s.data.Path() / "cloud" / "gps_saved_game"));

    s.Tap(PanelPath + "Achievements/Image");
    s.Seconds(1);
    EXPECT_TRUE(s.Active("Canvas/Dialogs/Simple"));
    auto& dialog = s.Get<Lantrove::GameSystem::Dialogs::SimpleDialogController>("Canvas/Dialogs/Simple");
    // Has to stop the test on null, because the lines below dereference the pointer.
    ASSERT_NE(dialog.Text(), nullptr);
    EXPECT_EQ(dialog.Text()->Key(), "PLATFORM.ACHIEVEMENTS_TEXT");
    ASSERT_TRUE(dialog.Text()->Args().has_value());
    // The key and its arguments are compared, not the finished sentence, so the test does not
    // depend on wording or language. No achievement is unlocked yet, hence 0 of 13.
    EXPECT_EQ(*dialog.Text()->Args(), (std::vector<std::string>{"0", "13"}));
    // The leading :: is needed: this test's own namespace ends in Platform, which would otherwise
    // be found first and hides the engine's.
    s.app.GetInput().PressKey(::Platform::Engine::Key::Escape);
    s.Seconds(1);
    EXPECT_FALSE(s.Active("Canvas/Dialogs/Simple"));

    s.Tap(PanelPath + "SignOut/Image");
    s.Frames(5);
    EXPECT_TRUE(s.Active(PanelPath + "SignIn"));
    EXPECT_FALSE(s.Active(PanelPath + "Achievements"));
    // Signing out must remove the entry itself; a value changed to false would still be found
    // here.
    EXPECT_EQ(s.prefs.GetString("platform_cache").find("logined_new"), std::string::npos);
}

TEST(PlatformPanelTextsTest, TheScreensCountUnlockedAchievementsAndShowTheBestScores) {
    // Stands for any platform: the identifiers are what matters.
    class Keys final : public Lantrove::Environment::Network::Platform::BasePlatform {
    public:
        // Built without services: the two screens are made from the identifiers and the parsed
        // record alone.
        Keys() : BasePlatform(nullptr, nullptr) {}
        // The thirteen achievement identifiers, a1 to a13, give the total that the first screen
        // shows.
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
        // The callback is dropped, so nothing that waits for this login would go on; the test
        // needs only the object back.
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
    // Two entries count as unlocked: a1 at 100 and a8 at 100.0, so a whole and a fractional number
    // are treated alike. a9 has only reached 15, and "other" is not one of the platform's
    // identifiers, which leaves 2 of 13.
    const auto record = ::Platform::Json::Parse(
            R"({"achievements": {"a1": 100, "a8": 100.0, "a9": 15, "other": 100}, "leaderboards": {"packs": 31}})");
    const auto achievements = PlatformPanel::AchievementsScreen(keys, record);
    EXPECT_EQ(achievements.args, (std::vector<std::string>{"2", "13"}));
    const auto boards = PlatformPanel::LeaderboardsScreen(keys, record);
    EXPECT_EQ(boards.key, "PLATFORM.LEADERBOARDS_TEXT");
    // The packs score comes first and the daily one second; the record has no "daily" entry, so
    // that score reads 0.
    EXPECT_EQ(boards.args, (std::vector<std::string>{"31", "0"}));
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Common::Platform
