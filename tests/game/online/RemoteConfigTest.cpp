/*
 * Checks the tunables of RemoteConfig: which service key each one reads, what it gives when the
 * value is missing, unreadable or out of range, and when the update signal fires. Tests with a
 * fake service put texts into it and compare what the getters return; others run a file-backed
 * service, where Initialize starts a fetch and Poll completes it. The getters read the service at
 * the time of the call, so a later activation shows without rebuilding the config. The last test
 * follows the values on into the player's saved records.
 */
#include "game/online/RemoteConfig.hpp"

#include "framework/remote_config/RemoteConfigUpdateSignal.hpp"
#include "game/GameTestSupport.hpp"
#include "game/data/PlayerData.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/services/LocalRemoteConfig.hpp"
#include "support/FakeRemoteConfigService.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <set>

using Lantrove::Environment::RemoteConfig;
using Lantrove::Environment::Ads::PlaceInterstitial;
using Platform::Services::LocalRemoteConfig;

namespace {

// Takes numbers outside the usual placements too, such as -1, 9 and 12, which the per-placement
// cases use.
PlaceInterstitial Place(int value) { return static_cast<PlaceInterstitial>(value); }

RemoteConfig::TimeSpan seconds(std::int64_t s) { return RemoteConfig::TimeSpan::FromSeconds(s); }

// The environment's bus with the update signal declared, counting its fires.
struct UpdateCounter {
    // The signal is declared before it is subscribed to. The handler holds this, so the counter
    // must stay where it was built. The tests declare it before the config that gets a pointer to
    // its bus, so the bus outlives that config.
    UpdateCounter() {
        bus.DeclareOptional<Tindrel::Environment::RemoteConfigUpdateSignal>();
        bus.Subscribe<Tindrel::Environment::RemoteConfigUpdateSignal>([this] { ++fires; });
    }
    Platform::DI::SignalBus bus;
    int fires = 0;
};

// Every tunable as text, so one table covers them all.
std::map<std::string, std::string> AllValues(const RemoteConfig& config) {
    // The names on the left are those of the getters, not of the service's keys. The banner's time
    // is cut to whole seconds by the division of ticks, and the interstitial arrays stay raw JSON
    // text.
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    return {
            {"ABGroupName", config.ABGroupName()},
            {"TimeBetweenInterstitial", config.TimeBetweenInterstitial()},
            {"ProbabilityShowInterstitial", config.ProbabilityShowInterstitial()},
            {"TimeBetweenRefreshBanner",
             std::to_string(config.TimeBetweenRefreshBanner().Ticks() / RemoteConfig::TimeSpan::TicksPerSecond)},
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

// The texts expected when the service has no usable value. The interstitial arrays have seven
// elements, one for each placement from 0 to 6, and the probabilities are percentages.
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
        // The default array has 0 for placements 0 to 4 and 100 for 5 and 6; as a share of one,
        // 100 reads as 1.
        EXPECT_EQ(config.GetProbabilityInterstitial(Place(place)), place >= 5 ? 1.0f : 0.0f);
    }
}

}  // namespace

TEST(RemoteConfig, EveryTunableDefaultsWithoutTheService) {
    FakeRemoteConfigService empty;
    RemoteConfig config(&empty, nullptr, nullptr);
    EXPECT_EQ(AllValues(config), Defaults);
    ExpectDefaultPlacements(config);

    FakeRemoteConfigService throwing;
    // These values differ from the defaults, so getting the defaults below shows that the
    // exception was caught and the values were not used.
    throwing.values = {{"group", "b"}, {"ads_time_between_refresh_banner", "5"}};
    throwing.throwOnRead = true;
    RemoteConfig guarded(&throwing, nullptr, nullptr);
    EXPECT_EQ(AllValues(guarded), Defaults) << "a service that throws reads as defaults";
    ExpectDefaultPlacements(guarded);
}

TEST(RemoteConfig, EveryKeyIsRead) {
    FakeRemoteConfigService service;
    // Each value differs from its default, so a key that was misspelt or not read would show as a
    // mismatch.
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
    RemoteConfig config(&service, nullptr, nullptr);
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
    // Equal bounds leave one possible size, so the draw can be checked for an exact result.
    EXPECT_EQ(config.GetSizeGift(), 5);

    const Lantrove::Data::Player::IEconomyConfig& economy = config;
    EXPECT_EQ(economy.MaxValueExtra(), 70);
    EXPECT_EQ(economy.CountLevels4Gift(), 5);
    EXPECT_EQ(economy.StartGiftFromPackId(), 3);
    EXPECT_EQ(economy.ABGroupName(), "test_b");
}

TEST(RemoteConfig, FlagsAreTrueOnlyForOne) {
    struct Case {
        const char* stored;  // nullptr: no value
        bool expected;
    };
    // A readable number is true when its low 32 bits are 1: 4294967297 is 2^32 + 1 and counts, 2
    // and -1 do not. An unreadable text falls back to the default, which is true for all three
    // flags.
    const Case cases[] = {{nullptr, true}, {"1", true},   {"2", false},
                          {"0", false},    {"-1", false}, {"4294967297", true} /* narrows to 1 */,
                          {"yes", true} /* unreadable */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        FakeRemoteConfigService service;
        if (c.stored) {
            for (const char* key : {"ads_show_splash_before_interstitial", "ads_show_splash_before_rewarded",
                                    "ads_reset_interstitial_timer_on_start_session"}) {
                service.values[key] = c.stored;
            }
        }
        RemoteConfig config(&service, nullptr, nullptr);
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
    // The element is picked by the placement modulo the array's length: with [10, 20] placement 2
    // gives 10, while 5 and 9 give 20; with the seven defaults 9 lands on element 2 and 12 on
    // element 5. Times lose their fraction, 12.9 becoming 12 seconds, while a percentage keeps it,
    // 12.5 becoming 0.125.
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
        SCOPED_TRACE(std::string(c.times ? c.times : "(none)") + " / " +
                     (c.probabilities ? c.probabilities : "(none)") + " at " + std::to_string(c.place));
        FakeRemoteConfigService service;
        if (c.times)
            service.values["ads_time_between_interstitial"] = c.times;
        if (c.probabilities)
            service.values["ads_probability_show_interstitial"] = c.probabilities;
        RemoteConfig config(&service, nullptr, nullptr);
        EXPECT_EQ(config.GetTimeBetweenInterstitial(Place(c.place)), seconds(c.expectedSeconds));
        EXPECT_FLOAT_EQ(config.GetProbabilityInterstitial(Place(c.place)), c.expectedProbability);
    }
}

TEST(RemoteConfig, SizeGiftDrawsFromTheInclusiveRange) {
    struct Case {
        const char* stored;  // nullptr: no value
        int lower;
        int upper;
    };
    // The first two elements are the bounds, both included, and a third is ignored. One bad bound
    // drops the whole pair instead of being clamped: [5, 1001] draws from 40 to 60, not from 5 to
    // 1000.
    const Case cases[] = {
            {nullptr, 40, 60},
            {"[5, 5]", 5, 5},
            {"[1, 3]", 1, 3},
            {"[2, 4, 100]", 2, 4},
            {"[995, 1000]", 995, 1000},
            // unusable values fall back to the default bounds
            {"[7]", 40, 60},
            {"[]", 40, 60},
            {"[9, 3]", 40, 60},
            {"[\"a\", 3]", 40, 60},
            {"{}", 40, 60},
            {"forty", 40, 60},
            // sizes outside 1..1000 are not sane
            {"[-2, 0]", 40, 60},
            {"[0, 5]", 40, 60},
            {"[5, 1001]", 40, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        FakeRemoteConfigService service;
        if (c.stored)
            service.values["economic_size_gift"] = c.stored;
        // A fixed seed makes the 2000 draws the same on each run, so the test does not fail by
        // chance now and then.
        Platform::Core::Random random(7);
        RemoteConfig config(&service, nullptr, &random);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int size = config.GetSizeGift();
            ASSERT_GE(size, c.lower);
            ASSERT_LE(size, c.upper);
            seen.insert(size);
        }
        // The draws were already held within the bounds, so the number of distinct sizes proves
        // full coverage: for 40 to 60 it must be 60 - 40 + 1 = 21.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.upper - c.lower + 1)) << "both ends and all between come up";
    }
}

TEST(RemoteConfig, SizeGiftWithoutAGivenRandomSource) {
    FakeRemoteConfigService service;
    service.values["economic_size_gift"] = "[3, 4]";
    RemoteConfig config(&service, nullptr, nullptr);
    std::set<int> seen;
    // With no source given, the seed is out of the test's hands. If both sizes are equally likely,
    // 200 draws miss one of them with a chance of 2 in 2^200.
    for (int i = 0; i < 200; ++i)
        seen.insert(config.GetSizeGift());
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

TEST(RemoteConfig, BuiltByTheContainer) {
    Platform::DI::Container scene;
    FakeRemoteConfigService service;
    service.values["group"] = "from_container";
    Platform::Core::Random random(1);
    scene.Bind<Platform::Services::IRemoteConfigService>().FromInstance(service);
    scene.Bind<Platform::Core::Random>().FromInstance(random);
    scene.DeclareOptionalSignal<Tindrel::Environment::RemoteConfigUpdateSignal>();
    int fires = 0;
    scene.Bus().Subscribe<Tindrel::Environment::RemoteConfigUpdateSignal>([&fires] { ++fires; });
    // One instance serves both the game's and the framework's type, initialised at start.
    scene.Bind<RemoteConfig, Tindrel::Environment::RemoteConfig::BaseRemoteConfig,
               Lantrove::Data::Player::IEconomyConfig>()
            .To<RemoteConfig>()
            .InitializeAtStart();
    scene.Start();
    EXPECT_EQ(service.fetches, 1) << "Initialize ran once at start";
    // Start has merely requested the fetch; completing it here is what fires the signal.
    service.CompleteFetches();
    EXPECT_EQ(fires, 1);
    auto* config = scene.Resolve<RemoteConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ABGroupName(), "from_container");
    EXPECT_EQ(scene.Resolve<Tindrel::Environment::RemoteConfig::BaseRemoteConfig>(), config);
    const auto* economy = scene.Resolve<Lantrove::Data::Player::IEconomyConfig>();
    // The cast is written out because the interface is a separate base: its pointer can hold
    // another address than the object's own, and the conversion adjusts for that.
    ASSERT_EQ(economy, static_cast<const Lantrove::Data::Player::IEconomyConfig*>(config));
    EXPECT_EQ(economy->ABGroupName(), "from_container");
}

TEST(RemoteConfig, FetchFromTheFileThenChangeAndFetchAgain) {
    TempDir dir;
    // The times are stored here as a text that holds an array, and in the second file as a real
    // JSON array; both forms must read alike.
    dir.Write(LocalRemoteConfig::ConfigFileName,
              R"({"group":"a","economic_max_value_extra":70,"ads_time_between_interstitial":"[10, 20]"})");
    LocalRemoteConfig service({dir.Path(), "", nullptr});
    UpdateCounter updates;
    RemoteConfig config(&service, &updates.bus, nullptr);

    // Initialize starts the fetch and returns; the file's values take effect in Poll, which
    // completes the fetch and leads to the signal.
    config.Initialize();
    EXPECT_EQ(config.ABGroupName(), "none") << "defaults until the fetch completes";
    service.Poll();
    EXPECT_EQ(updates.fires, 1);
    EXPECT_EQ(config.ABGroupName(), "a");
    EXPECT_EQ(config.MaxValueExtra(), 70);
    EXPECT_EQ(config.GetTimeBetweenInterstitial(PlaceInterstitial::StartFromCompleteDialog), seconds(20));

    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group":"b","ads_time_between_interstitial":[15]})");
    // Called on the service directly and without a callback, so the config is not told. Its
    // getters still show the new values, as they ask the service on each call.
    service.FetchAndActivate(nullptr);
    service.Poll();
    EXPECT_EQ(config.ABGroupName(), "b");
    EXPECT_EQ(config.MaxValueExtra(), 100) << "a key gone from the file is back at its default";
    EXPECT_EQ(config.GetTimeBetweenInterstitial(PlaceInterstitial::StartFromCompleteDialog), seconds(15));
    EXPECT_EQ(updates.fires, 1) << "only the start-up fetch fires the update";
}

TEST(RemoteConfig, ActivatedValuesOutliveARestart) {
    TempDir dir;
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"economic_count_levels_for_gift":3})");
    {
        // The inner scope is the first run: at its end the config and the service are destroyed,
        // and what remains of them is in the folder.
        LocalRemoteConfig service({dir.Path(), "", nullptr});
        RemoteConfig config(&service, nullptr, nullptr);
        config.Initialize();
        service.Poll();
        ASSERT_EQ(config.CountLevels4Gift(), 3);
    }
    // Next run, offline: the file is gone, the fetch fails, the earlier values stay.
    std::filesystem::remove(dir.Path() / LocalRemoteConfig::ConfigFileName);
    LocalRemoteConfig service({dir.Path(), "", nullptr});
    UpdateCounter updates;
    RemoteConfig config(&service, &updates.bus, nullptr);
    // Read before Initialize, so the 3 comes from what the first run saved and not from a fetch.
    EXPECT_EQ(config.CountLevels4Gift(), 3);
    config.Initialize();
    service.Poll();
    EXPECT_EQ(updates.fires, 0) << "a failed fetch fires nothing";
    EXPECT_EQ(config.CountLevels4Gift(), 3);
}

TEST(RemoteConfig, BrokenFileGivesDefaultsAndNoUpdate) {
    TempDir dir;
    // The text breaks off after a complete group entry. None of it is taken over: the group reads
    // as none, and the fresh folder holds no earlier values to fall back on.
    dir.Write(LocalRemoteConfig::ConfigFileName, R"({"group": "a", "economic_max_value_extra": )");
    LocalRemoteConfig service({dir.Path(), "", nullptr});
    UpdateCounter updates;
    RemoteConfig config(&service, &updates.bus, nullptr);
    config.Initialize();
    service.Poll();
    EXPECT_EQ(updates.fires, 0);
    EXPECT_EQ(AllValues(config), Defaults);
}

TEST(RemoteConfig, ValuesOutsideTheirRangeReadAsTheDefault) {
    struct Case {
        const char* key;
        const char* stored;
        // A double covers counts, seconds and shares alike, so one table can hold the readers of
        // all of them.
        std::function<double(const RemoteConfig&)> read;
        double expected;
        bool logged;
    };
    const auto maxExtra = [](const RemoteConfig& c) { return c.MaxValueExtra(); };
    const auto levelsForGift = [](const RemoteConfig& c) { return c.CountLevels4Gift(); };
    const auto startGift = [](const RemoteConfig& c) { return c.StartGiftFromPackId(); };
    const auto banner = [](const RemoteConfig& c) {
        return static_cast<double>(c.TimeBetweenRefreshBanner().Ticks() / RemoteConfig::TimeSpan::TicksPerSecond);
    };
    // Returns a reader bound to one placement; place is captured by value because the inner lambda
    // outlives this call.
    const auto time = [](int place) {
        return [place](const RemoteConfig& c) {
            return static_cast<double>(c.GetTimeBetweenInterstitial(Place(place)).Ticks() /
                                       RemoteConfig::TimeSpan::TicksPerSecond);
        };
    };
    const auto probability = [](int place) {
        return [place](const RemoteConfig& c) {
            return static_cast<double>(c.GetProbabilityInterstitial(Place(place)));
        };
    };
    // The accepted ranges show at their edges: 1 to 10000 for the extra maximum, from 1 for the
    // levels, from 0 for the pack. In an array just the bad element is replaced, by the default at
    // the same position: in [-5, 86401, 0] the first two read as 120 and the 0 stands, and 1
    // percent at placement 4 reads as 0.01 beside the bad -1 and 101.
    const Case cases[] = {
            {"economic_max_value_extra", "0", maxExtra, 100, true},
            {"economic_max_value_extra", "-5", maxExtra, 100, true},
            {"economic_max_value_extra", "10001", maxExtra, 100, true},
            {"economic_max_value_extra", "1", maxExtra, 1, false},
            {"economic_max_value_extra", "10000", maxExtra, 10000, false},
            {"economic_count_levels_for_gift", "-3", levelsForGift, 8, true},
            {"economic_count_levels_for_gift", "0", levelsForGift, 8, true},
            {"economic_count_levels_for_gift", "1", levelsForGift, 1, false},
            {"economic_start_gift_from_pack_id", "-1", startGift, 1, true},
            {"economic_start_gift_from_pack_id", "0", startGift, 0, false},
            {"ads_time_between_refresh_banner", "0", banner, 30, true},
            {"ads_time_between_refresh_banner", "-30", banner, 30, true},
            {"ads_time_between_refresh_banner", "86401", banner, 30, true},
            {"ads_time_between_refresh_banner", "1", banner, 1, false},
            // Array elements outside the range read as the default array's element.
            {"ads_time_between_interstitial", "[-5, 86401, 0]", time(0), 120, true},
            {"ads_time_between_interstitial", "[-5, 86401, 0]", time(1), 120, true},
            {"ads_time_between_interstitial", "[-5, 86401, 0]", time(2), 0, false},
            {"ads_probability_show_interstitial", "[1, 1, 1, 1, 1, -1, 101]", probability(5), 1.0, true},
            {"ads_probability_show_interstitial", "[1, 1, 1, 1, 1, -1, 101]", probability(6), 1.0, true},
            {"ads_probability_show_interstitial", "[1, 1, 1, 1, 1, -1, 101]", probability(4), 0.01, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        FakeRemoteConfigService service;
        service.values[c.key] = c.stored;
        RemoteConfig config(&service, nullptr, nullptr);
        // Set up after the config is built and before the read, so the warnings counted are those
        // given while reading.
        TestSupport::LogCapture log;
        EXPECT_NEAR(c.read(config), c.expected, 1e-6);
        // Compared both ways: an accepted value must not warn. In an array, a bad element at
        // another position does not cause a warning for the one being read.
        EXPECT_EQ(log.Count(Platform::Log::Level::Warn, c.key) > 0, c.logged);
    }
}

TEST(RemoteConfig, UnusableValuesNeverReachTheRecords) {
    FakeRemoteConfigService service;
    service.values = {{"economic_max_value_extra", "0"}, {"economic_count_levels_for_gift", "-3"}};
    RemoteConfig config(&service, nullptr, nullptr);
    GameTest::PlayerEnv env;
    auto services = env.Services();
    // Must be set before PlayerData is built, as the services are handed to its constructor.
    services.Remote = &config;
    Lantrove::Data::Player::PlayerData player(*env.prefs, services);
    EXPECT_EQ(player.Extra().MaxValue(), 100);
    EXPECT_EQ(player.Gift().MaxValue(), 8);
    player.Extra().AddValue(100);
    // Takes one maximum of 100 off the 100 just added, which leaves 0.
    player.Extra().SubMaxValue();
    EXPECT_EQ(player.Extra().CurrentValue(), 0);
    EXPECT_EQ(player.Extra().MaxValue(), 100);
    player.Gift().ResetValue();
    EXPECT_EQ(player.Gift().MaxValue(), 8);
    player.Save();
    // The saved text is checked as well, since a wrong maximum written here would last beyond this
    // run.
    EXPECT_EQ(Platform::Json::Parse(env.Stored("extra"))["max"].AsInt(), 100);
    EXPECT_EQ(Platform::Json::Parse(env.Stored("gift"))["max"].AsInt(), 8);
}
