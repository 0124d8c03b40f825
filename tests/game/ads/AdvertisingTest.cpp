// The ads in the real game scene, headless, over the local ad network: pacing by placement and
// session, the no-ads and not-a-bot flags, the splash hand-overs, the rewarded bookkeeping and
// the banner's place on screen.
#include "framework/ads/splash/AdsSplashController.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/screens/ScreensController.hpp"
#include "game/GameRootSupport.hpp"
#include "game/ads/Advertising.hpp"
#include "game/ads/HouseAdsComponent.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/level/GameController.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/screen/GameScreenLayout.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/json/Json.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace Lantrove::Environment::Ads {
namespace {

using Platform::Core::DateTime;
using Platform::Core::TimeSpan;

using GameTest::AssetsRoot;

// Runs the real game scene headless and checks when ads may show and what a shown ad does to the
// banner, the waiting flows, the counters and the back key. Each test calls Start, which writes
// the player's records before the root is built. After that two kinds of time are moved apart:
// Frames steps the application in sixtieths of a second, for loads, countdowns and animations,
// while Later moves only the root's clock, for the pacing gaps. Results are read from components
// found by path, from the stored player and from the analytics event file.
struct Player {
    std::int32_t sessions = 3;    // before this run's
    std::int32_t completed = 10;  // pack levels
    bool human = true;
    bool noAds = false;
    std::int32_t watched = 0;
};

struct AdsGameTest : ::testing::Test {
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    Platform::Engine::Application app{540, 960};
    std::unique_ptr<App::GameRoot> root;
    DateTime start{2026, 12, 23, 10, 0, 0};

    // The root goes first, while the application, the preferences and the data directory it was
    // built on still exist.
    void TearDown() override { root.reset(); }

    void Start(const Player& p = {}, const std::string& network = R"({"seed":1,"default":{"latency":0.2}})",
               const std::string& remote = "{}") {
        // Files and records are written before the root is built, so start-up reads them as what
        // an earlier run left.
        data.Write("ads_network.json", network);
        data.Write("remote_config.json", remote);
        prefs.SetString("lang", "en");
        // A false flag is stored as an empty record, not as a zero: the player simply lacks the
        // key.
        prefs.SetString("common", p.human ? R"({"human":1})" : "{}");
        prefs.SetString("ads", p.noAds ? R"({"noads":1})" : "{}");
        // The default player gives
        // {"sessions":3,"watched_video":0,"packs_levels_stat":{"count_completed_levels":10}}.
        prefs.SetString("stat", R"({"sessions":)" + std::to_string(p.sessions) + R"(,"watched_video":)" +
                                        std::to_string(p.watched) +
                                        R"(,"packs_levels_stat":{"count_completed_levels":)" +
                                        std::to_string(p.completed) + "}}");
        App::GameRootSettings settings;
        settings.dataDir = data.Path();
        settings.assetsRoot = AssetsRoot();
        settings.environment = GameTest::OfflineEnvironment();
        root = std::make_unique<App::GameRoot>(app, prefs, settings);
        // Set before Start, so that the gap counted from start-up begins at a known moment.
        root->Clock().Set(start);
        root->Start();
        // Waits at most 900 frames, 15 s. Ads() is looked up again each time because it stays null
        // until the game scene is the active one.
        for (int i = 0; i < 900 && (Ads() == nullptr || !Ads()->IsStarted()); ++i) {
            Frame();
        }
        ASSERT_NE(Ads(), nullptr);
        ASSERT_TRUE(Ads()->IsStarted());
        Frames(60);  // the first loads answer
    }
    void Frame() { app.Step(1.0 / 60.0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // Searches the scene that is active at the moment of the call and gives null when nothing
    // stands at the path, so a result should not be kept over a scene change.
    template <class T>
    T* Find(const char* path) {
        auto* object = app.ActiveScene().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    Advertising* Ads() { return Find<Advertising>("Environment/Advertising"); }
    Tindrel::GameSystem::AdsSplash::AdsSplashController* Splash() {
        return Find<Tindrel::GameSystem::AdsSplash::AdsSplashController>("Environment/AdsSplash");
    }
    HouseAdsComponent* House() { return Find<HouseAdsComponent>("Canvas/HouseAds"); }
    Data::Player::PlayerData& PlayerData() { return root->ActiveStorage()->Player(); }
    // Moves the clock without running a frame: a gap of minutes passes at once, but no load
    // answers and no countdown advances.
    void Later(TimeSpan span) { root->Clock().Set(root->Clock().Now() + span); }
    // Reads the whole log again at each call, one JSON object to a line, and keeps the file's
    // order. A log that does not exist yet gives an empty list.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        std::ifstream in(data.Path() / "analytics" / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            names.push_back(Platform::Json::Parse(line, "event")["event"].AsString());
        }
        return names;
    }
    // Compares whole names, so an event that only begins with the given name is not counted.
    int Count(const std::string& event) {
        const auto names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
};

// Two placements with different chances under the empty remote configuration that Start writes by
// default; the advertising calls take them as plain integers.
constexpr std::int32_t InPackDialog = static_cast<std::int32_t>(PlaceInterstitial::StartInnerCompletePackLevelDialog);
constexpr std::int32_t FromPacksList = static_cast<std::int32_t>(PlaceInterstitial::StartFromPacksList);

// The name also becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores. The seconds are counted from start-up, and 119 and 121 stand on either side of the
// 120 s gap.
struct PacingCase {
    const char* name;
    Player player;
    std::int64_t secondsLater;
    bool allowed;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Pacing : public AdsGameTest, public ::testing::WithParamInterface<PacingCase> {};

// The gap counts from the start-up reset (120 s by default); the experience rule lets a first
// session through only after 7 completed levels; no-ads and bots never see one.
TEST_P(Pacing, AnInterstitialIsAllowedOnlyWhenEveryRuleHolds) {
    const PacingCase& c = GetParam();
    Start(c.player);
    // Checked first so that a refusal below comes from a rule. Without a loaded ad the refused
    // cases would pass for the wrong reason.
    ASSERT_TRUE(Ads()->Interstitial()->IsLoaded());
    Later(TimeSpan::FromSeconds(c.secondsLater));
    EXPECT_EQ(Ads()->CanShowInterstitial(InPackDialog), c.allowed) << c.name;
    // The default chances: every allowed one inside the completion dialogs, none elsewhere.
    EXPECT_EQ(Ads()->IsMustShowInterstitialNow(InPackDialog), c.allowed) << c.name;
    EXPECT_FALSE(Ads()->IsMustShowInterstitialNow(FromPacksList)) << c.name;
}

// Each refused case breaks one rule and keeps the others. Start-up counts a session of its own, so
// a stored 0 is the first session and a stored 1 the second: the first needs 7 levels and fails
// with 6, the second passes with none.
INSTANTIATE_TEST_SUITE_P(
        Table, Pacing,
        ::testing::Values(PacingCase{"allowed", {}, 121, true},
                          PacingCase{"inside_the_gap_after_start_up", {}, 119, false},
                          PacingCase{"no_ads", {.noAds = true}, 121, false},
                          PacingCase{"not_yet_human", {.human = false}, 121, false},
                          PacingCase{"first_session_six_levels", {.sessions = 0, .completed = 6}, 121, false},
                          PacingCase{"first_session_seven_levels", {.sessions = 0, .completed = 7}, 121, true},
                          PacingCase{"second_session_no_level", {.sessions = 1, .completed = 0}, 121, true}),
        [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

// An interstitial inside the completion dialog: shown, then at most once per 120 s counted from
// its start; a new session restarts the count and reloads what was loaded before it.
TEST_F(AdsGameTest, TheGapCountsFromTheLastShowAndFromEverySessionStart) {
    Start();
    Later(TimeSpan::FromSeconds(121));
    ASSERT_TRUE(Ads()->CanShowInterstitial(InPackDialog));
    bool closed = false;
    // The return value tells that the show began; the callback runs at the close, which is why
    // closed is checked only after the click.
    ASSERT_TRUE(Ads()->ShowInterstitial(InPackDialog, [&] { closed = true; }));
    EXPECT_TRUE(Ads()->AdsShowing());
    Frames(2);
    ASSERT_NE(House()->ShowingAd(), 0);
    // The clock moves while the ad is still up, so its start and its close lie 60 s apart and the
    // checks below can tell which of them the gap counts from.
    Later(TimeSpan::FromSeconds(60));
    Frames(200);  // the close button comes after its countdown
    House()->OnCloseClick();
    Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Ads()->AdsShowing());
    // Half a second, enough for the next load to answer at the latency of 0.2.
    Frames(30);
    ASSERT_TRUE(Ads()->Interstitial()->IsLoaded()) << "the next one loads at once";
    EXPECT_FALSE(Ads()->CanShowInterstitial(InPackDialog)) << "60 s after the start of the last one";
    // Now 60 + 61 = 121 s after the start but only 61 s after the close: a gap counted from the
    // close would still refuse.
    Later(TimeSpan::FromSeconds(61));
    EXPECT_TRUE(Ads()->CanShowInterstitial(InPackDialog));
    EXPECT_EQ(Count("ads_show_interstitial"), 1);
    EXPECT_EQ(Count("ads_close_interstitial"), 1);

    // An ad is held at this point, so the empty slot below is the work of the signal.
    ASSERT_NE(Ads()->Interstitial()->CurrentAdWrapper(), nullptr);
    // The signal is fired by hand, and no frame runs before the checks, so the fresh load cannot
    // have answered yet. The clock stands still too, which lets the stored time be compared to the
    // tick.
    app.ActiveScene()
            .Find("Environment")
            ->GetComponent<Environment::EnvironmentComponent>()
            ->Events()
            ->Fire(Tindrel::Environment::StartSessionSignal{});
    EXPECT_FALSE(Ads()->Interstitial()->IsLoaded()) << "an ad of the last session is loaded afresh";
    EXPECT_FALSE(Ads()->CanShowInterstitial(InPackDialog));
    EXPECT_EQ(PlayerData().Ads().TimeInterstitialShown(), root->Clock().Now().Ticks());
}

// Two requests while the splash is on screen: the second does nothing; the close finishes the
// splash at once, and the flow a dialog waits on ends without waiting for the ad.
TEST_F(AdsGameTest, ASecondInterstitialRequestDuringTheSplashDoesNothing) {
    Start();
    Later(TimeSpan::FromSeconds(121));
    auto* splash = Splash();
    ASSERT_TRUE(splash->IsInterstitialWithSplash());
    // The call returns a function to poll: false while the flow runs, true once it has ended.
    auto first = splash->ShowInterstitial(InPackDialog, 0.5f);
    Frames(10);
    ASSERT_TRUE(splash->IsShowing());
    auto second = splash->ShowInterstitial(InPackDialog, 0.5f);
    Frames(2);
    EXPECT_TRUE(second()) << "the second flow ended at once";
    Frames(60);
    EXPECT_NE(House()->ShowingAd(), 0);
    // At 72 frames the flow may or may not have ended. This fails only if it has ended without
    // recording that an ad was shown.
    EXPECT_TRUE(splash->IsInterstitialShownInLastRun() || !first());
    // The splash holds 3 s behind the ad, then the waiting switch goes on with the ad still up.
    Frames(4 * 60);
    EXPECT_TRUE(first());
    EXPECT_TRUE(splash->IsInterstitialShownInLastRun());
    EXPECT_FALSE(splash->IsShowing());
    EXPECT_NE(House()->ShowingAd(), 0);
    // The flow ended with the card still up, so closing the card is a separate step.
    House()->OnCloseClick();
    Frames(3);
    EXPECT_EQ(House()->ShowingAd(), 0);
    EXPECT_EQ(Count("ads_show_interstitial"), 1);
}

// With nothing loaded the flow ends at once and shows no splash: nothing waits for an ad that
// never loads.
TEST_F(AdsGameTest, AnAdThatNeverLoadsNeverHoldsAFlow) {
    // With noFill at 1 no request is filled, so the flow must end without an ad.
    Start({}, R"({"seed":1,"default":{"latency":0.2,"noFill":1}})");
    Later(TimeSpan::FromSeconds(121));
    auto ended = Splash()->ShowInterstitial(InPackDialog, 0.5f);
    // Polled before any frame runs: the flow has to be over as soon as it is returned.
    EXPECT_TRUE(ended());
    EXPECT_FALSE(Splash()->IsShowing());
    EXPECT_FALSE(Splash()->IsInterstitialShownInLastRun());
    bool rewarded = false;
    Splash()->ShowRewardedVideo("video_button", [&] { rewarded = true; });
    // Two seconds in which a late splash or a late reward would come to light.
    Frames(120);
    EXPECT_FALSE(Splash()->IsShowing());
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(Count("ads_start_rewarded_video"), 0);
}

// The expected events depend on the total with this video included: watchedBefore 9 makes it the
// tenth.
struct RewardCase {
    const char* name;
    std::int32_t watchedBefore;
    bool toTheEnd;
    std::vector<std::string> events;  // of the completion, in order
};

class RewardedInGame : public AdsGameTest, public ::testing::WithParamInterface<RewardCase> {};

// One test covers both ends of a video. Played out, the card closes by itself and pays; closed by
// hand after a second, it pays nothing and leaves the counter as it was.
TEST_P(RewardedInGame, OnlyAVideoPlayedToTheEndPaysAndCounts) {
    const RewardCase& c = GetParam();
    Start({.watched = c.watchedBefore});
    ASSERT_TRUE(Splash()->IsLoadedRewardedVideo());
    // The banner is brought up first, so that its hiding under the ad can be seen.
    Ads()->ShowBottomBanner();
    Frames(30);  // a banner loads when first shown
    ASSERT_TRUE(root->AdNetwork().IsBannerVisible());
    bool rewarded = false;
    Splash()->ShowRewardedVideo("video_button", [&] { rewarded = true; });
    Frames(40);
    ASSERT_NE(House()->ShowingAd(), 0);
    EXPECT_FALSE(root->AdNetwork().IsBannerVisible()) << "the banner is hidden while an ad shows";
    // Asks for the banner again under the open card and waits the 30 frames that were enough to
    // show it before.
    Ads()->ShowBottomBanner();
    Frames(30);
    EXPECT_FALSE(root->AdNetwork().IsBannerVisible()) << "and stays hidden until it closes";
    if (c.toTheEnd) {
        // Seven seconds with no click: the card has to finish and close on its own.
        Frames(7 * 60);
    } else {
        Frames(60);
        House()->OnCloseClick();
        Frames(3);
    }
    EXPECT_EQ(House()->ShowingAd(), 0);
    EXPECT_EQ(rewarded, c.toTheEnd);
    EXPECT_EQ(PlayerData().Stat().WatchedVideo(), c.watchedBefore + (c.toTheEnd ? 1 : 0));
    std::vector<std::string> completion;
    // The rfind call is a prefix test, so the plain completion event and its variants are gathered
    // together, in the order they were logged.
    for (const std::string& e : Events()) {
        if (e.rfind("ads_complete_rewarded_video", 0) == 0) {
            completion.push_back(e);
        }
    }
    EXPECT_EQ(completion, c.events);
    EXPECT_EQ(Count("ads_start_rewarded_video"), 1);
    Frames(60);
    EXPECT_TRUE(Splash()->IsLoadedRewardedVideo()) << "the next video loads after the close";
}

// Totals of 1, 2 and 10 add a second event to the plain one; 11 adds none, and a video closed
// early logs no completion at all.
INSTANTIATE_TEST_SUITE_P(
        Table, RewardedInGame,
        ::testing::Values(
                RewardCase{"first", 0, true, {"ads_complete_rewarded_video", "ads_complete_rewarded_video_first"}},
                RewardCase{"second", 1, true, {"ads_complete_rewarded_video", "ads_complete_rewarded_video_second"}},
                RewardCase{"tenth", 9, true, {"ads_complete_rewarded_video", "ads_complete_rewarded_video_n10"}},
                RewardCase{"eleventh", 10, true, {"ads_complete_rewarded_video"}},
                RewardCase{"closed_early", 0, false, {}}),
        [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(AdsGameTest, NoAdsHidesBannersAndInterstitialsButKeepsRewardedVideos) {
    Start({.noAds = true});
    Ads()->ShowBottomBanner();
    Frames(30);
    EXPECT_FALSE(root->AdNetwork().IsBannerVisible());
    // Past the gap, with 3 stored sessions and 10 levels, only the no-ads flag is left to refuse.
    Later(TimeSpan::FromSeconds(121));
    EXPECT_FALSE(Ads()->CanShowInterstitial(InPackDialog));
    EXPECT_TRUE(Ads()->IsLoadedRewardedVideo());
}

// The banner strip keeps the game screen's regions clear: with it on screen the bottom
// controls stand above it, and they go back down when it goes.
TEST_F(AdsGameTest, TheGameScreenLeavesRoomForTheBanner) {
    Start();
    auto* opener = Find<GameSystem::ScreensOpenerComponent>("Canvas/Screens");
    ASSERT_NE(opener, nullptr);
    opener->OpenGameScreen({0.5f, 0.5f}, GameSystem::Screens::Game::GameMode::Pack, 0, 0, std::nullopt);
    // A second and a half for the screen to open and for the banner it asks for to load.
    Frames(90);
    auto* layout = Find<GameSystem::Screens::Game::GameScreenLayout>("Canvas/Screens/Game/Regions");
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->Object().ActiveInHierarchy());
    ASSERT_TRUE(root->AdNetwork().IsBannerVisible()) << "the game screen asks for the banner";
    const float banner = Ads()->BannerArea();
    // The strip's height in points, converted to the units the layout is measured in, so that the
    // two can be compared.
    EXPECT_FLOAT_EQ(banner, HouseAdsComponent::BannerHeightPoints * HouseAdsComponent::PointUnits);
    const float height = layout->UiRect().LocalRect().height;
    // The geometry measures downwards from the top, so a control that stands higher has a smaller
    // bottom value.
    const float withBanner = layout->Geometry().rightControls.Bottom();
    EXPECT_LE(withBanner, height - banner);
    Ads()->HideBanner();
    Frames(2);
    EXPECT_EQ(Ads()->BannerArea(), 0.0f);
    // Asks for more than half the strip's height back, not the exact amount, since the regions
    // need not take up all of the freed room.
    EXPECT_GT(layout->Geometry().rightControls.Bottom(), withBanner + banner / 2) << "the room is given back";
}

// A card owns the keyboard: the back key reaches nothing under it, and closes it once its close
// button shows (a keyboard player needs no mouse for it).
TEST_F(AdsGameTest, TheBackKeyClosesAnInterstitialOnceItsCloseShowsAndNeverReachesTheScreenUnderIt) {
    Start();
    auto* opener = Find<GameSystem::ScreensOpenerComponent>("Canvas/Screens");
    auto* screens = Find<Tindrel::GameSystem::ScreensController>("Canvas/Screens");
    auto* game = Find<GameSystem::Screens::Game::GameController>("Canvas/Screens/Game");
    ASSERT_NE(opener, nullptr);
    ASSERT_NE(game, nullptr);
    opener->OpenGameScreen({0.5f, 0.5f}, GameSystem::Screens::Game::GameMode::Pack, 0, 0, std::nullopt);
    Frames(90);
    ASSERT_EQ(screens->CurrentScreen(), game);
    Later(TimeSpan::FromSeconds(121));
    auto ended = Splash()->ShowInterstitial(InPackDialog, 0.5f);
    // Stops on the first frame that has the card, because the check on the hidden close button
    // needs a countdown that has only just begun.
    for (int i = 0; i < 300 && House()->ShowingAd() == 0; ++i) {
        Frame();
    }
    ASSERT_NE(House()->ShowingAd(), 0);
    auto* close = app.ActiveScene().Find("Canvas/HouseAds/Card/Panel/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_FALSE(close->ActiveSelf()) << "the countdown runs";
    app.GetInput().PressKey(Platform::Engine::Key::Escape);
    Frames(60);
    EXPECT_NE(House()->ShowingAd(), 0) << "no close before the countdown ends";
    EXPECT_EQ(screens->CurrentScreen(), game) << "the back key did not reach the game screen";
    // The full countdown on top of the 60 frames already run, so it has surely ended.
    Frames(static_cast<int>(HouseAdsComponent::CloseAfterSeconds * 60));
    ASSERT_TRUE(close->ActiveSelf());
    app.GetInput().PressKey(Platform::Engine::Key::Escape);
    Frames(60);
    EXPECT_EQ(House()->ShowingAd(), 0);
    EXPECT_EQ(screens->CurrentScreen(), game) << "the press that closed the card did nothing else";
    // Four seconds, longer than the 3 s the splash holds, so the waiting flow can end.
    Frames(4 * 60);
    EXPECT_TRUE(ended());
    EXPECT_EQ(screens->CurrentScreen(), game);
    // Closed, the card leaves the keyboard to the screen: the back key goes back to the list.
    app.GetInput().PressKey(Platform::Engine::Key::Escape);
    Frames(90);
    // This also gives the earlier checks their weight: without a card the same key does leave the
    // game screen.
    EXPECT_NE(screens->CurrentScreen(), game) << "the back key reaches the game screen again";
}

}  // namespace
}  // namespace Lantrove::Environment::Ads
