/*
 * Runs the interstitial, rewarded and banner controllers against a harness of simulated clock,
 * network, presenter and listener. A test describes its units in an id list, builds a controller
 * on it, moves time on with Run and then checks the controller, the list and what the presenter
 * and listener recorded. Loads answer only as time runs, so the lengths given to Run decide which
 * answers have arrived at a check. Tests with units of the mediating network call StartMopub
 * before building a controller.
 */
#include "framework/ads/controllers/BannerAdController.hpp"
#include "framework/ads/controllers/InterstitialAdController.hpp"
#include "framework/ads/controllers/RewardedAdController.hpp"
#include "framework/ads/data/AdIdsContainerData.hpp"
#include "framework/ads/AdsTestSupport.hpp"
#include "platform/json/Json.hpp"

#include <gtest/gtest.h>

using namespace Tindrel::Environment::Ads;
using namespace AdsTest;
using Platform::Core::TimeSpan;

namespace {

// `ids` is raw JSON, quotes included, so one string and an array both fit: "mopub:A" in its quotes
// gives {"ids":"mopub:A","mode":"first"}.
Data::AdIdsContainerData List(const std::string& ids, const std::string& mode = "first") {
    return Data::AdIdsContainerData(Platform::Json::Parse(R"({"ids":)" + ids + R"(,"mode":")" + mode + "\"}", "test"),
                                    "mopub:default");
}

// Both answer 0.2 s after the request, so Run(0.3) covers one answer but not a second that follows
// it at 0.4 s.
const AdUnitBehaviour Fills{.latency = 0.2};
const AdUnitBehaviour NoFill{.latency = 0.2, .noFill = 1};

TEST(AdFactory, ANetworkWithoutStartUpCompletesAtOnceTheMediatingOneAfterItsSdk) {
    Harness h;
    int yandexDone = 0;
    h.factory.InitFactories([&] { ++yandexDone; }, {{Data::AdNetwork::Yandex, "R-1"}},
                            {{Data::AdNetwork::Yandex, "R-2"}}, {});
    // Checked without any Run: the callback came inside the call, and once although the network is
    // in two lists.
    EXPECT_EQ(yandexDone, 1);

    int noneDone = 0;
    // A list with nothing that can be started must still report done, or a caller waiting for it
    // would never go on.
    h.factory.InitFactories([&] { ++noneDone; }, {}, {}, {{Data::AdNetwork::Unknown, "x"}});
    EXPECT_EQ(noneDone, 1);

    int mixedDone = 0;
    h.factory.InitFactories([&] { ++mixedDone; }, {{Data::AdNetwork::Yandex, "R-1"}}, {},
                            {{Data::AdNetwork::Mopub, "banner"}});
    // One network that needs its SDK holds back the single callback for both. It is still due
    // after 0.3 s and has come by 0.8 s.
    EXPECT_EQ(mixedDone, 0);
    h.Run(0.3);
    EXPECT_EQ(mixedDone, 0);
    h.Run(0.5);
    EXPECT_EQ(mixedDone, 1);
    EXPECT_EQ(h.mopub.Configuration().adUnitId, "banner");
    // Further time shows that the callback is not repeated.
    h.Run(2);
    EXPECT_EQ(mixedDone, 1);
}

// An unknown network's unit counts as a failed load with no fill and the next unit is tried
// at once.
TEST(InterstitialAdController, AnUnknownNetworkUnitFailsOverToTheNextUnit) {
    Harness h;
    h.StartMopub();
    auto ids = List(R"(["other:x","mopub:B"])");
    Controllers::InterstitialAdController controller(ids, h.factory, h.clock, h.listener);
    // No time has run yet: the unknown unit failed while the controller was being built, so B is
    // already current, though its answer is still to come.
    EXPECT_EQ(controller.CurrentId().Network, Data::AdNetwork::Mopub);
    EXPECT_EQ(controller.CurrentId().Id, "B");
    EXPECT_FALSE(controller.IsLoaded());
    h.Run(0.5);
    EXPECT_TRUE(controller.IsLoaded());
    // First: back to the top after the success.
    EXPECT_EQ(ids.CurrentIndex(), 0u);
}

// Events of the mediating SDK reach every wrapper; each keeps its own unit's.
TEST(InterstitialAdController, EachControllerHearsOnlyItsOwnUnit) {
    Harness h;
    h.StartMopub();
    h.network.SetUnitBehaviour("A", NoFill);
    h.network.SetUnitBehaviour("B", Fills);
    auto idsA = List(R"("mopub:A")");
    auto idsB = List(R"("mopub:B")");
    Controllers::InterstitialAdController a(idsA, h.factory, h.clock, h.listener);
    Controllers::InterstitialAdController b(idsB, h.factory, h.clock, h.listener);
    h.Run(0.5);
    EXPECT_FALSE(a.IsLoaded());
    EXPECT_TRUE(b.IsLoaded());
    // A refused at 0.2 s and the clock stands at 0.5 s, so the failure was 300 ms ago. With one
    // unit in the list that ends the pass, and the 30 s pause counts from the refusal, not from
    // now.
    EXPECT_EQ(a.TimeNextTryLoad(), h.clock.Now() - TimeSpan::FromMilliseconds(300) + TimeSpan::FromSeconds(30));
    // A default DateTime means that no pause is set.
    EXPECT_EQ(b.TimeNextTryLoad(), Platform::Core::DateTime());
}

TEST(InterstitialAdController, FirstFailsOverThenReturnsToTheTop) {
    Harness h;
    h.StartMopub();
    h.network.SetUnitBehaviour("A", NoFill);
    auto ids = List(R"(["mopub:A","mopub:B","mopub:C"])");
    Controllers::InterstitialAdController controller(ids, h.factory, h.clock, h.listener);
    EXPECT_EQ(controller.CurrentId().Id, "A");
    h.Run(0.3);
    // A said no fill: B is asked at once.
    EXPECT_EQ(controller.CurrentId().Id, "B");
    h.Run(0.3);
    ASSERT_TRUE(controller.IsLoaded());
    EXPECT_EQ(ids.CurrentId().Id, "A");
    // Shown and closed: the next load starts again at A.
    controller.Show();
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    // The presenter records the id of the ad it was given, and the test uses it to make the
    // network send that ad's events.
    h.network.Close(h.presenter.shown[0].first, false);
    h.Run(0.1);
    EXPECT_EQ(h.listener.interstitialCloses, 1);
    EXPECT_EQ(controller.CurrentId().Id, "A");
}

// One format with the pause expected after a failed pass. The format string picks the controller
// and also names the test.
struct PauseCase {
    const char* format;
    std::int64_t pauseSeconds;
};

class RetryPause : public testing::TestWithParam<PauseCase> {};

// A whole pass failing waits the format's pause; the 10-second routine's call before its end
// does nothing, the first one after it loads again.
TEST_P(RetryPause, AfterAFailedPassTheControllerWaitsItsPause) {
    const PauseCase& c = GetParam();
    // No fill is the default here, so both units fail whichever network they belong to.
    Harness h(NoFill);
    h.StartMopub();
    auto ids = List(R"(["mopub:A","yandex:B"])");
    const std::string format = c.format;
    std::unique_ptr<Controllers::BannerAdController> banner;
    std::unique_ptr<Controllers::InterstitialAdController> interstitial;
    std::unique_ptr<Controllers::RewardedAdController> rewarded;
    // These three hide which controller is under test, so the steps after the branches are written
    // once. They capture the pointers above by reference and are used only within this test.
    std::function<bool()> loaded;
    std::function<void()> retry;
    std::function<Platform::Core::DateTime()> nextTry;
    if (format == "banner") {
        banner = std::make_unique<Controllers::BannerAdController>(ids, h.factory, h.clock, h.listener,
                                                                   TimeSpan::FromSeconds(30));
        // A banner starts loading only when shown; the other two formats load from construction.
        banner->Show();
        loaded = [&] { return banner->IsLoaded(); };
        retry = [&] { banner->TryToLoadIfFailed(); };
        nextTry = [&] { return banner->TimeNextTryLoad(); };
    } else if (format == "interstitial") {
        interstitial = std::make_unique<Controllers::InterstitialAdController>(ids, h.factory, h.clock, h.listener);
        loaded = [&] { return interstitial->IsLoaded(); };
        retry = [&] { interstitial->TryToLoadIfFailed(); };
        nextTry = [&] { return interstitial->TimeNextTryLoad(); };
    } else {
        rewarded = std::make_unique<Controllers::RewardedAdController>(ids, h.factory, h.clock, h.listener);
        loaded = [&] { return rewarded->IsLoaded(); };
        retry = [&] { rewarded->TryToLoadIfFailed(); };
        nextTry = [&] { return rewarded->TimeNextTryLoad(); };
    }
    // Long enough for both refusals, one after the other at 0.2 s each.
    h.Run(1);
    ASSERT_FALSE(loaded());
    ASSERT_EQ(ids.CurrentIndex(), 0u);
    // Works back from the next try to the moment of failure, which must lie within the second just
    // run. A 30 s pause where 10 s is expected would put it about 19 s in the future and fail the
    // first check.
    const Platform::Core::DateTime failedAt = nextTry() - TimeSpan::FromSeconds(c.pauseSeconds);
    EXPECT_LE(failedAt, h.clock.Now());
    EXPECT_GE(failedAt, h.clock.Now() - TimeSpan::FromSeconds(1));

    // From here a request would succeed, so only the pause can keep the controller from loading.
    h.network.SetDefaultBehaviour(Fills);
    h.clock.Set(nextTry() - TimeSpan::FromSeconds(1));
    retry();
    h.Run(1);
    EXPECT_FALSE(loaded()) << "retried inside the pause";
    // The exact end of the pause already counts as over.
    h.clock.Set(nextTry());
    retry();
    h.Run(1);
    EXPECT_TRUE(loaded());
}

// The format becomes the last part of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, RetryPause,
                         testing::Values(PauseCase{"banner", 10}, PauseCase{"interstitial", 30},
                                         PauseCase{"rewarded", 30}),
                         [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.format); });

// `yandex` picks the network and `toTheEnd` whether the video is played out; the table below
// covers all four combinations.
struct RewardCase {
    const char* name;
    bool yandex;
    bool toTheEnd;
};

class RewardedVideo : public testing::TestWithParam<RewardCase> {};

// The reward comes only from a video played to its end; either way the close is told, after
// may-reload has started the next load.
TEST_P(RewardedVideo, PaysOnlyWhenPlayedToTheEnd) {
    const RewardCase& c = GetParam();
    Harness h;
    h.StartMopub();
    auto ids = List(c.yandex ? R"("yandex:R-1")" : R"("mopub:R")");
    Controllers::RewardedAdController controller(ids, h.factory, h.clock, h.listener);
    h.Run(0.5);
    ASSERT_TRUE(controller.IsLoaded());
    // The first load may already have raised this count, so the test looks for growth and not for
    // a fixed number.
    const int statusBefore = h.listener.rewardedStatus;
    controller.Show();
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    h.network.Click(h.presenter.shown[0].first);
    h.network.Close(h.presenter.shown[0].first, c.toTheEnd);
    // Enough for the click and close to arrive, but shorter than a load, so the controller is
    // still without a video at the check below.
    h.Run(0.1);
    EXPECT_EQ(h.listener.rewardedClicks, 1);
    EXPECT_EQ(h.listener.rewardedCompletes, c.toTheEnd ? 1 : 0);
    EXPECT_EQ(h.listener.rewardedCloses, 1);
    EXPECT_FALSE(controller.IsLoaded());
    EXPECT_GT(h.listener.rewardedStatus, statusBefore);
    h.Run(0.5);
    EXPECT_TRUE(controller.IsLoaded()) << "the next video loads after the close";
}

INSTANTIATE_TEST_SUITE_P(Table, RewardedVideo,
                         testing::Values(RewardCase{"mediating_to_the_end", false, true},
                                         RewardCase{"mediating_closed_early", false, false},
                                         RewardCase{"second_to_the_end", true, true},
                                         RewardCase{"second_closed_early", true, false}),
                         [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// The mediating SDK reports an expired video as a failure after the load: an expiry, which
// the 10-second routine then reloads.
TEST(RewardedAdController, AFailureAfterTheLoadIsAnExpiry) {
    // Loaded at 0.2 s with a life of 5 s, the video is there at 0.5 s and gone by 5.5 s.
    Harness h({.latency = 0.2, .expiry = 5});
    h.StartMopub();
    auto ids = List(R"("mopub:R")");
    Controllers::RewardedAdController controller(ids, h.factory, h.clock, h.listener);
    h.Run(0.5);
    ASSERT_TRUE(controller.IsLoaded());
    h.Run(5);
    EXPECT_FALSE(controller.IsLoaded());
    // No pause was set, so the call below may load at once without moving the clock on.
    EXPECT_EQ(controller.TimeNextTryLoad(), Platform::Core::DateTime()) << "an expiry is no failed pass";
    controller.TryToLoadIfFailed();
    h.Run(0.5);
    EXPECT_TRUE(controller.IsLoaded());
}

// Total showing time over the refresh time, but the current stretch only 2 s: no refresh
// until that stretch passes 5 s.
TEST(BannerAdController, RefreshesOnlyAfterTheTotalTimeAndAStretchOfFiveSeconds) {
    Harness h;
    h.StartMopub();
    auto ids = List(R"("mopub:banner")");
    Controllers::BannerAdController controller(ids, h.factory, h.clock, h.listener, TimeSpan::FromSeconds(30));
    EXPECT_FALSE(h.presenter.bannerVisible) << "a banner loads only when shown";
    controller.Show();
    h.Run(0.5);
    ASSERT_TRUE(controller.IsLoaded());
    EXPECT_TRUE(h.presenter.bannerVisible);
    h.Run(29);
    // No time passes between Hide and Show: the total stays at about 29.3 s while the current
    // stretch starts again from zero.
    controller.Hide();
    EXPECT_FALSE(h.presenter.bannerVisible);
    controller.Show();
    h.Run(2);
    // Makes sure the total is past the refresh time (about 31.3 s), so that the short stretch is
    // the only reason left for not refreshing.
    ASSERT_GT(controller.CurrentAdWrapper()->TimeShowing(), TimeSpan::FromSeconds(30));
    const int changes = h.presenter.bannerChanges;
    controller.RefreshBannerIfNeed();
    EXPECT_TRUE(controller.IsLoaded()) << "refreshed within 5 s of being shown again";
    // The stretch is now 5.5 s, so both conditions hold.
    h.Run(3.5);
    controller.RefreshBannerIfNeed();
    // A refresh gives up the old ad at once, and the controller counts as not loaded until the new
    // one answers.
    EXPECT_FALSE(controller.IsLoaded());
    h.Run(0.5);
    EXPECT_TRUE(controller.IsLoaded());
    EXPECT_TRUE(h.presenter.bannerVisible);
    EXPECT_LT(controller.CurrentAdWrapper()->TimeShowing(), TimeSpan::FromSeconds(1)) << "a new banner counts anew";
    EXPECT_GT(h.presenter.bannerChanges, changes) << "the new banner's ad is drawn";
}

TEST(BannerAdController, AClickOnTheStripIsTold) {
    // StartMopub is left out because the list holds only a Yandex unit, which needs no start-up.
    Harness h;
    auto ids = List(R"("yandex:R-B")");
    Controllers::BannerAdController controller(ids, h.factory, h.clock, h.listener, TimeSpan::FromSeconds(30));
    controller.Show();
    h.Run(0.5);
    ASSERT_TRUE(h.presenter.bannerVisible);
    // The strip's ad is the only banner the network shows: find it by clicking every id.
    for (int ad = 1; ad < 10; ++ad) {
        h.network.Click(ad);
    }
    h.Run(0.1);
    // Nine ids were clicked and one click was told, so clicks on ids other than the strip's ad do
    // not reach the listener.
    EXPECT_EQ(h.listener.bannerClicks, 1);
}

}  // namespace
