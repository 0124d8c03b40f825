/*
 * Drives the local ad network by itself, then through the two SDK classes built on it, and last
 * checks how its settings are read from text. Time is a plain number handed to Poll, so a test
 * decides exactly when a queued answer falls due. Create registers a callback, Request and Show
 * queue work, and Poll runs the callbacks whose time has come. A noFill or failure of 0 or 1 makes
 * the outcome certain, and values between them depend on the seed.
 */
#include "platform/services/LocalAdNetwork.hpp"

#include "platform/services/LocalMopubSdk.hpp"
#include "platform/services/LocalYandexAd.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform::Services;

namespace {

// The fixed seed makes the draws behind noFill and failure repeat from run to run. The `defaults`
// apply to each unit that has no entry of its own in `units`.
LocalAdNetworkSettings Seeded(AdUnitBehaviour defaults, std::uint64_t seed = 3) {
    LocalAdNetworkSettings s;
    s.seed = seed;
    s.defaults = defaults;
    return s;
}

// The answers of `count` loads of one unit, one per second: 'L' loaded, 'N' no fill, 'F' failure.
std::string Answers(LocalAdNetwork& network, int count) {
    std::string answers;
    // The callback writes to a local string and stays registered after the return, so give each
    // call a network of its own and do not poll that network afterwards.
    const int ad = network.Create(AdFormat::Interstitial, "unit", [&](const AdEvent& e) {
        if (e.type == AdEventType::Loaded) {
            answers += 'L';
        } else if (e.type == AdEventType::Failed) {
            answers += e.noFill ? 'N' : 'F';
        }
    });
    // Each request gets its own Poll before the next one is made, which keeps the letters in
    // request order. Callers use zero latency, so request i is answered at time i + 1. An ad that
    // is already loaded answers again, hence "LLLLL" for five requests.
    for (int i = 0; i < count; ++i) {
        network.Request(ad);
        network.Poll(i + 1.0);
    }
    return answers;
}

TEST(LocalAdNetwork, AnswersLaterNeverInsideTheCall) {
    LocalAdNetwork network(Seeded({.latency = 0.5}));
    std::vector<AdEventType> events;
    const int ad = network.Create(AdFormat::Rewarded, "r", [&](const AdEvent& e) { events.push_back(e.type); });
    network.Request(ad);
    EXPECT_TRUE(events.empty());
    network.Poll(0.4);
    EXPECT_TRUE(events.empty()) << "before the latency";
    // The due time itself counts as reached: requested at 0 with a latency of 0.5, the ad loads at
    // 0.5 and not at 0.4.
    network.Poll(0.5);
    ASSERT_EQ(events, std::vector<AdEventType>{AdEventType::Loaded});
    EXPECT_TRUE(network.IsLoaded(ad));
    network.Show(ad);  // no presenter: it closes by itself, on a poll, without reward
    EXPECT_EQ(events.size(), 1u);
    network.Poll(0.6);
    EXPECT_EQ(events, (std::vector<AdEventType>{AdEventType::Loaded, AdEventType::Closed}));
}

TEST(LocalAdNetwork, TheSameSeedGivesTheSameAnswers) {
    // With mixed odds, 40 loads leave room for all three letters. The seed is fixed, so the three
    // find checks do not vary between runs, but a change in how draws are made may call for
    // another seed.
    const AdUnitBehaviour half{.latency = 0, .noFill = 0.4, .failure = 0.2};
    LocalAdNetwork a(Seeded(half, 11));
    LocalAdNetwork b(Seeded(half, 11));
    const std::string first = Answers(a, 40);
    EXPECT_EQ(first, Answers(b, 40));
    EXPECT_NE(first.find('L'), std::string::npos);
    EXPECT_NE(first.find('N'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
}

TEST(LocalAdNetwork, AlwaysAndNeverFill) {
    LocalAdNetwork always(Seeded({.latency = 0}));
    LocalAdNetwork never(Seeded({.latency = 0, .noFill = 1}));
    EXPECT_EQ(Answers(always, 5), "LLLLL");
    EXPECT_EQ(Answers(never, 5), "NNNNN");
}

TEST(LocalAdNetwork, ALoadedAdExpires) {
    LocalAdNetwork network(Seeded({.latency = 0, .expiry = 10}));
    std::vector<AdEventType> events;
    const int ad = network.Create(AdFormat::Interstitial, "i", [&](const AdEvent& e) { events.push_back(e.type); });
    network.Request(ad);
    network.Poll(1);
    // Expiry counts from the load, not from the request: loaded at 1 with an expiry of 10, the ad
    // lasts until 11. Counting from the request at 0 would already have ended it at 10.5.
    network.Poll(10.5);
    EXPECT_TRUE(network.IsLoaded(ad));
    network.Poll(11);
    EXPECT_FALSE(network.IsLoaded(ad));
    EXPECT_EQ(events, (std::vector<AdEventType>{AdEventType::Loaded, AdEventType::Expired}));
}

TEST(LocalMopubSdk, EventsCarryTheUnitAndTheSdksMessages) {
    LocalAdNetworkSettings s = Seeded({.latency = 0});
    // An entry in `units` takes the place of the defaults for that name. "good" has no entry, so
    // it falls back to the defaults and loads.
    s.units["empty"] = {.latency = 0, .noFill = 1};
    s.units["broken"] = {.latency = 0, .failure = 1};
    LocalAdNetwork network(s);
    LocalMopubSdk sdk(network);
    std::vector<MopubEvent> events;
    sdk.Subscribe([&](const MopubEvent& e) { events.push_back(e); });
    bool initialised = false;
    sdk.SubscribeInitialized([&] { initialised = true; });
    // A request made before InitializeSdk is answered with a failure event, and like other answers
    // it arrives on a Poll. The single event after Poll(1) shows that initialising does not also
    // load the early request.
    sdk.RequestInterstitial("early");
    sdk.InitializeSdk({});
    network.Poll(1);
    ASSERT_TRUE(initialised);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message, LocalMopubSdk::NotInitializedMessage);
    events.clear();
    sdk.RequestInterstitial("good");
    sdk.RequestRewardedVideo("empty");
    sdk.RequestBanner("broken", 320, 50);
    // All three requests fall due in the same Poll, and their events come out in the order of the
    // requests, which the indices below rely on.
    network.Poll(2);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, MopubEvent::Kind::InterstitialLoaded);
    EXPECT_EQ(events[0].unitId, "good");
    EXPECT_EQ(events[1].kind, MopubEvent::Kind::RewardedFailed);
    // The message tells the two failures apart: no fill mentions "No ads", while a plain failure
    // must not.
    EXPECT_NE(events[1].message.find("No ads"), std::string::npos);
    EXPECT_EQ(events[2].kind, MopubEvent::Kind::BannerFailed);
    EXPECT_EQ(events[2].message.find("No ads"), std::string::npos);
    EXPECT_TRUE(sdk.IsInterstitialReady("good"));
}

TEST(LocalYandexAd, ANoFillSaysNoAdsAndDestroyingEndsTheEvents) {
    LocalAdNetworkSettings s = Seeded({.latency = 0, .noFill = 1});
    LocalAdNetwork network(s);
    std::string message;
    int loads = 0;
    {
        LocalYandexAd ad(network, AdFormat::Rewarded, "R-1");
        ad.OnAdFailedToLoad = [&](const std::string& m) { message = m; };
        ad.LoadAd({{"game"}});
        network.Poll(1);
        EXPECT_NE(message.find("no ads"), std::string::npos);
        // From here a load would succeed, so a count of zero at the end can come only from the ad
        // being destroyed, not from a lack of fill.
        network.SetDefaultBehaviour({.latency = 0});
        ad.OnAdLoaded = [&] { ++loads; };
        // This load is still pending when the ad goes out of scope. The Poll after the block
        // passes its due time and must not reach the callback of the destroyed ad.
        ad.LoadAd({{"game"}});
    }
    network.Poll(2);
    EXPECT_EQ(loads, 0);
}

// One row of the table: the settings text and the default behaviour expected after reading it.
struct SettingsCase {
    const char* name;
    std::string text;
    std::size_t warnings;  // at least
    double latency;
    double noFill;
};

class AdNetworkSettingsText : public testing::TestWithParam<SettingsCase> {};

TEST_P(AdNetworkSettingsText, BadMembersKeepTheirDefaultsWithALogLine) {
    const SettingsCase& c = GetParam();
    TestSupport::LogCapture log;
    const LocalAdNetworkSettings s = LocalAdNetworkSettings::FromText(c.text);
    EXPECT_DOUBLE_EQ(s.defaults.latency, c.latency) << c.name;
    EXPECT_DOUBLE_EQ(s.defaults.noFill, c.noFill) << c.name;
    // Warnings and errors are added together, so a row does not fix the level at which a bad
    // member is logged.
    EXPECT_GE(log.Count(Platform::Log::Level::Warn) + log.Count(Platform::Log::Level::Error), c.warnings) << c.name;
}

// Deep(2) gives "[[]]", so the brackets balance and the depth is the one unusual thing about the
// text.
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A latency of 1 and a noFill of 0 are the built-in defaults, which the rows with bad input must
// end up with. "wrong_types" and "out_of_range" spoil two members each and so expect two log
// lines. The row names become test names, and gtest needs those unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
        Table, AdNetworkSettingsText,
        testing::Values(SettingsCase{"good", R"({"seed":1,"default":{"latency":2,"noFill":0.5}})", 0, 2, 0.5},
                        SettingsCase{"not_json", "{nope", 1, 1, 0}, SettingsCase{"array", "[1,2]", 1, 1, 0},
                        SettingsCase{"wrong_types", R"({"default":{"latency":"fast","noFill":true}})", 2, 1, 0},
                        SettingsCase{"out_of_range", R"({"default":{"latency":-1,"noFill":7}})", 2, 1, 0},
                        SettingsCase{"default_not_object", R"({"default":[1]})", 1, 1, 0},
                        SettingsCase{"deep_nesting", R"({"default":)" + Deep(5000) + "}", 1, 1, 0}),
        [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST(AdNetworkSettingsText, AtMostMaxUnitsAreTaken) {
    std::string text = R"({"units":{)";
    for (int i = 0; i < 2000; ++i) {
        // A comma goes before each unit but the first, so i = 1 adds ,"u1":{"noFill":1} to the
        // text.
        text += (i > 0 ? "," : "") + std::string("\"u") + std::to_string(i) + R"(":{"noFill":1})";
    }
    text += "}}";
    TestSupport::LogCapture log;
    const LocalAdNetworkSettings s = LocalAdNetworkSettings::FromText(text);
    EXPECT_EQ(s.units.size(), LocalAdNetworkSettings::MaxUnits);
    // "u0" is among the units taken and keeps its noFill of 1, while "u1999" is past the limit and
    // gets the defaults, with a noFill of 0.
    EXPECT_DOUBLE_EQ(s.For("u0").noFill, 1);
    EXPECT_DOUBLE_EQ(s.For("u1999").noFill, 0);
    // The whole surplus is reported in one line, not one line per dropped unit.
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "more than"), 1u);
}

}  // namespace
