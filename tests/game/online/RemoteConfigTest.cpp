#include "game/online/RemoteConfig.hpp"

#include "platform/services/LocalRemoteConfig.hpp"
#include "support/FakeRemoteConfigService.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <set>

using Lantrove::Environment::RemoteConfig;
using Lantrove::Environment::Ads::PlaceInterstitial;
using Platform::Services::LocalRemoteConfig;
using std::chrono::seconds;

namespace {

PlaceInterstitial Place(int value) { return static_cast<PlaceInterstitial>(value); }

// Every tunable as text, so one table covers them all.
std::map<std::string, std::string> AllValues(const RemoteConfig& config) {
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    return {
        {"ABGroupName", config.ABGroupName()},
        {"TimeBetweenInterstitial", config.TimeBetweenInterstitial()},
        {"ProbabilityShowInterstitial", config.ProbabilityShowInterstitial()},
        {"TimeBetweenRefreshBanner", std::to_string(config.TimeBetweenRefreshBanner().count())},
        {"ResetInterstitialTimerOnStartSession", flag(config.ResetInterstitialTimerOnStartSession())},
        {"ShowSplashBeforeInterstitial", flag(config.ShowSplashBeforeInterstitial())},
        {"ShowSplashBeforeRewarded", flag(config.ShowSplashBeforeRewarded())},
        {"MediationBannerName", config.MediationBannerName()},
        {"MediationInterstitialName", config.MediationInterstitialName()},
        {"MediationRewardedName", config.MediationRewardedName()},
        {"StartGiftFromPackId", std::to_string(config.StartGiftFromPackId())},
        {"MaxValueExtra", std::to_string(config.MaxValueExtra())},
        {"CountLevels4Gift", std::to_string(config.CountLevels4Gift())},
        {"SizeGift", config.SizeGift()},
    };
}

const std::map<std::string, std::string> Defaults = {
    {"ABGroupName", "none"},
    {"TimeBetweenInterstitial", "[120, 120, 120, 120, 120, 120, 120]"},
    {"ProbabilityShowInterstitial", "[0, 0, 0, 0, 0, 100, 100]"},
    {"TimeBetweenRefreshBanner", "30"},
    {"ResetInterstitialTimerOnStartSession", "true"},
    {"ShowSplashBeforeInterstitial", "true"},
    {"ShowSplashBeforeRewarded", "true"},
    {"MediationBannerName", "banner"},
    {"MediationInterstitialName", "interstitial"},
    {"MediationRewardedName", "rewarded"},
    {"StartGiftFromPackId", "1"},
    {"MaxValueExtra", "100"},
    {"CountLevels4Gift", "8"},
    {"SizeGift", "[40, 60]"},
};

void ExpectDefaultPlacements(const RemoteConfig& config) {
    for (int place = 0; place < Lantrove::Environment::Ads::PlaceInterstitialCount; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(config.GetTimeBetweenInterstitial(Place(place)), seconds(120));
        EXPECT_EQ(config.GetProbabilityInterstitial(Place(place)), place >= 5 ? 1.0f : 0.0f);
    }
}

}  // namespace

TEST(RemoteConfig, EveryTunableDefaultsWithoutTheService) {
    FakeRemoteConfigService empty;
    RemoteConfig config(empty, nullptr);
    EXPECT_EQ(AllValues(config), Defaults);
    ExpectDefaultPlacements(config);

    FakeRemoteConfigService throwing;
    throwing.values = {{"group", "b"}, {"ads_time_between_refresh_banner", "5"}};
    throwing.throwOnRead = true;
    RemoteConfig guarded(throwing, nullptr);
    EXPECT_EQ(AllValues(guarded), Defaults) << "a service that throws reads as defaults";
    ExpectDefaultPlacements(guarded);
}

TEST(RemoteConfig, EveryKeyIsRead) {
    FakeRemoteConfigService service;
    service.values = {
        {"group", "test_b"},
        {"ads_time_between_interstitial", "[60]"},
        {"ads_probability_show_interstitial", "[50]"},
        {"ads_time_between_refresh_banner", "45"},
        {"ads_reset_interstitial_timer_on_start_session", "0"},
        {"ads_show_splash_before_interstitial", "0"},
        {"ads_show_splash_before_rewarded", "0"},
        {"ads_med_banner_name", "b2"},
        {"ads_med_interstitial_name", "i2"},
        {"ads_med_rewarded_name", "r2"},
        {"economic_start_gift_from_pack_id", "3"},
        {"economic_max_value_extra", "70"},
        {"economic_count_levels_for_gift", "5"},
        {"economic_size_gift", "[5, 5]"},
    };
    RemoteConfig config(service, nullptr);
    const std::map<std::string, std::string> expected = {
        {"ABGroupName", "test_b"},
        {"TimeBetweenInterstitial", "[60]"},
        {"ProbabilityShowInterstitial", "[50]"},
        {"TimeBetweenRefreshBanner", "45"},
        {"ResetInterstitialTimerOnStartSession", "false"},
        {"ShowSplashBeforeInterstitial", "false"},
        {"ShowSplashBeforeRewarded", "false"},
        {"MediationBannerName", "b2"},
        {"MediationInterstitialName", "i2"},
        {"MediationRewardedName", "r2"},
        {"StartGiftFromPackId", "3"},
        {"MaxValueExtra", "70"},
        {"CountLevels4Gift", "5"},
        {"SizeGift", "[5, 5]"},
    };
    EXPECT_EQ(AllValues(config), expected);
    EXPECT_EQ(config.GetSizeGift(), 5);
}

TEST(RemoteConfig, FlagsAreTrueOnlyForOne) {
    struct Case {
        const char* stored;  // nullptr: no value
        bool expected;
    };
    const Case cases[] = {{nullptr, true}, {"1", true}, {"2", false}, {"0", false},
                          {"-1", false},   {"4294967297", true} /* narrows to 1 */, {"yes", true} /* unreadable */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        FakeRemoteConfigService service;
        if (c.stored) {
            for (const char* key : {"ads_show_splash_before_interstitial", "ads_show_splash_before_rewarded",
                                    "ads_reset_interstitial_timer_on_start_session"}) {
                service.values[key] = c.stored;
            }
        }
        RemoteConfig config(service, nullptr);
        EXPECT_EQ(config.ShowSplashBeforeInterstitial(), c.expected);
        EXPECT_EQ(config.ShowSplashBeforeRewarded(), c.expected);
        EXPECT_EQ(config.ResetInterstitialTimerOnStartSession(), c.expected);
    }
}

TEST(RemoteConfig, PerPlacementArrays) {
    struct Case {
        const char* times;          // "ads_time_between_interstitial"; nullptr: no value
        const char* probabilities;  // "ads_probability_show_interstitial"; nullptr: no value
        int place;
        int expectedSeconds;
        float expectedProbability;
    };
    const Case cases[] = {
        {"[30]", "[40]", 0, 30, 0.4f},
        {"[30]", "[40]", 6, 30, 0.4f},
        {"[10, 20]", "[0, 100]", 2, 10, 0.0f},
        {"[10, 20]", "[0, 100]", 5, 20, 1.0f},
        {"[1, 2, 3, 4, 5, 6, 7]", "[0, 10, 20, 30, 40, 50, 60]", 4, 5, 0.4f},
        {"[12.9]", "[12.5]", 0, 12, 0.125f},
        // placements beyond the seven wrap around the array
        {nullptr, nullptr, 9, 120, 0.0f},
        {nullptr, nullptr, 12, 120, 1.0f},
        {"[10, 20]", "[0, 100]", 9, 20, 1.0f},
        // a negative placement and an empty array have no element: 0
        {nullptr, nullptr, -1, 0, 0.0f},
        {"[]", "[]", 3, 0, 0.0f},
        // values that are not JSON arrays read as the default arrays
        {"30", "50", 6, 120, 1.0f},
        {"[30", "{\"a\":1}", 5, 120, 1.0f},
        {"", "text", 0, 120, 0.0f},
        // elements that are not numbers read as 0
        {"[\"x\"]", "[null]", 0, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.times ? c.times : "(none)") + " / " + (c.probabilities ? c.probabilities : "(none)") +
                     " at " + std::to_string(c.place));
        FakeRemoteConfigService service;
        if (c.times) service.values["ads_time_between_interstitial"] = c.times;
        if (c.probabilities) service.values["ads_probability_show_interstitial"] = c.probabilities;
        RemoteConfig config(service, nullptr);
        EXPECT_EQ(config.GetTimeBetweenInterstitial(Place(c.place)), seconds(c.expectedSeconds));
        EXPECT_FLOAT_EQ(config.GetProbabilityInterstitial(Place(c.place)), c.expectedProbability);
    }
}

TEST(RemoteConfig, SizeGiftAsksForTheInclusiveRange) {
    struct Case {
        const char* stored;  // nullptr: no value
        int expectedMin;
        int expectedMax;  // excluded, as the random range takes it
    };
    const Case cases[] = {
        {nullptr, 40, 61},
        {"[5, 5]", 5, 6},
        {"[1, 3]", 1, 4},
        {"[2, 9, 100]", 2, 10},
        // unusable values fall back to the default bounds
        {"[7]", 40, 61},
        {"[]", 40, 61},
        {"[9, 3]", 40, 61},
        {"[\"a\", 3]", 40, 61},
        {"{}", 40, 61},
        {"forty", 40, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        FakeRemoteConfigService service;
        if (c.stored) service.values["economic_size_gift"] = c.stored;
        int askedMin = -1;
        int askedMax = -1;
        RemoteConfig config(service, nullptr, [&](std::int32_t min, std::int32_t max) {
            askedMin = min;
            askedMax = max;
            return max - 1;
        });
        EXPECT_EQ(config.GetSizeGift(), c.expectedMax - 1);
        EXPECT_EQ(askedMin, c.expectedMin);
        EXPECT_EQ(askedMax, c.expectedMax);
    }
}

TEST(RemoteConfig, SizeGiftDrawsBothEndsWithItsOwnGenerator) {
    FakeRemoteConfigService service;
    RemoteConfig config(service, nullptr);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        int size = config.GetSizeGift();
        ASSERT_GE(size, 40);
        ASSERT_LE(size, 60);
        seen.insert(size);
    }
    EXPECT_EQ(seen.size(), 21u) << "every size from 40 to 60 comes up";

    service.values["economic_size_gift"] = "[5, 5]";
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(config.GetSizeGift(), 5);
    }
}

TEST(RemoteConfig, FetchFromTheFileThenChangeAndFetchAgain) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName,
              R"({"group":"a","economic_max_value_extra":70,"ads_time_between_interstitial":"[10, 20]"})");
    LocalRemoteConfig service({dir.Path(), "", nullptr});
    int updates = 0;
    RemoteConfig config(service, [&updates] { ++updates; });

    config.Initialize();
    EXPECT_EQ(config.ABGroupName(), "none") << "defaults until the fetch completes";
    service.Poll();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(config.ABGroupName(), "a");
    EXPECT_EQ(config.MaxValueExtra(), 70);
    EXPECT_EQ(config.GetTimeBetweenInterstitial(PlaceInterstitial::StartFromCompleteDialog), seconds(20));

    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group":"b","ads_time_between_interstitial":[15]})");
    service.FetchAndActivate(nullptr);
    service.Poll();
    EXPECT_EQ(config.ABGroupName(), "b");
    EXPECT_EQ(config.MaxValueExtra(), 100) << "a key gone from the file is back at its default";
    EXPECT_EQ(config.GetTimeBetweenInterstitial(PlaceInterstitial::StartFromCompleteDialog), seconds(15));
    EXPECT_EQ(updates, 1) << "only the start-up fetch fires the update";
}

TEST(RemoteConfig, ActivatedValuesOutliveARestart) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"economic_count_levels_for_gift":3})");
    {
        LocalRemoteConfig service({dir.Path(), "", nullptr});
        RemoteConfig config(service, nullptr);
        config.Initialize();
        service.Poll();
        ASSERT_EQ(config.CountLevels4Gift(), 3);
    }
    // Next run, offline: the file is gone, the fetch fails, the earlier values stay.
    std::filesystem::remove(dir.Path() / LocalRemoteConfig::ConfigFileName);
    LocalRemoteConfig service({dir.Path(), "", nullptr});
    int updates = 0;
    RemoteConfig config(service, [&updates] { ++updates; });
    EXPECT_EQ(config.CountLevels4Gift(), 3);
    config.Initialize();
    service.Poll();
    EXPECT_EQ(updates, 0) << "a failed fetch fires nothing";
    EXPECT_EQ(config.CountLevels4Gift(), 3);
}

TEST(RemoteConfig, BrokenFileGivesDefaultsAndNoUpdate) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group": "a", "economic_max_value_extra": )");
    LocalRemoteConfig service({dir.Path(), "", nullptr});
    int updates = 0;
    RemoteConfig config(service, [&updates] { ++updates; });
    config.Initialize();
    service.Poll();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(AllValues(config), Defaults);
}
