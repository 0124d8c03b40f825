/*
 * Checks how a remote configuration turns stored strings into typed values and how it reports a
 * finished fetch. A fake service supplies values and lets each test decide when and how a fetch
 * ends, while a counter on the signal bus sees the update signal. Reads fall back to the
 * property's default when there is no usable value, and work without a bus. Fetching begins in
 * Initialize and its result arrives later, so those tests check the signal count before and after
 * completion.
 */
#include "framework/remote_config/BaseRemoteConfig.hpp"

#include "framework/remote_config/RemoteConfigUpdateSignal.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/services/LocalRemoteConfig.hpp"
#include "support/FakeRemoteConfigService.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

using namespace Tindrel::Environment::RemoteConfig;
using Platform::Services::LastFetchStatus;

namespace {

// The smallest concrete configuration: the framework's properties with fixed values.
class TestRemoteConfig final : public BaseRemoteConfig {
public:
    using BaseRemoteConfig::BaseRemoteConfig;
    std::string ABGroupName() const override { return GetValue(StringProperty("group", "none")); }
    // The stored integer is a number of seconds: "75" becomes a span of 75 s, and the default is
    // 30 s.
    TimeSpan TimeBetweenRefreshBanner() const override { return GetValueTimeSpan(IntProperty("banner", 30)); }
    // From here on the answers are constants that no test reads.
    bool ResetInterstitialTimerOnStartSession() const override { return true; }
    bool ShowSplashBeforeInterstitial() const override { return true; }
    bool ShowSplashBeforeRewarded() const override { return true; }
    std::string MediationBannerName() const override { return "banner"; }
    std::string MediationInterstitialName() const override { return "interstitial"; }
    std::string MediationRewardedName() const override { return "rewarded"; }
};

// The environment's bus with the update signal declared, counting its fires.
struct UpdateCounter {
    UpdateCounter() {
        // The signal is declared on the bus before anything subscribes to it. The handler holds
        // `this`, so the counter must not be moved.
        bus.DeclareOptional<Tindrel::Environment::RemoteConfigUpdateSignal>();
        bus.Subscribe<Tindrel::Environment::RemoteConfigUpdateSignal>([this] { ++fires; });
    }
    Platform::DI::SignalBus bus;
    int fires = 0;
};

TimeSpan Seconds(std::int64_t s) { return TimeSpan::FromSeconds(s); }

}  // namespace

// The value is parsed wider than 32 bits and then narrowed, so a large number wraps instead of
// falling back to the default.
TEST(BaseRemoteConfig, IntegerReads) {
    struct Case {
        const char* stored;  // nullptr: no value
        std::int32_t expected;
    };
    const Case cases[] = {
            {nullptr, 17},  // no value: the default
            {"45", 45},
            {"-3", -3},
            {"4294967297", 1},     // 2^32 + 1 narrowed to 32 bits
            {"not a number", 17},  // unreadable: the default
            {"", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        FakeRemoteConfigService service;
        // A null entry leaves the key out of the service altogether, which is different from
        // storing text that cannot be read.
        if (c.stored)
            service.values["key"] = c.stored;
        TestRemoteConfig config(&service, nullptr);
        EXPECT_EQ(config.GetValue(IntProperty("key", 17)), c.expected);
    }
}

TEST(BaseRemoteConfig, StringReadsAndSpans) {
    FakeRemoteConfigService service;
    TestRemoteConfig config(&service, nullptr);
    EXPECT_EQ(config.ABGroupName(), "none");
    EXPECT_EQ(config.TimeBetweenRefreshBanner(), Seconds(30));

    // Replaces the values after the configuration has already read them, so a cached result would
    // show up as the old default.
    service.values = {{"group", "b"}, {"banner", "75"}};
    EXPECT_EQ(config.ABGroupName(), "b") << "every read asks the service anew";
    EXPECT_EQ(config.TimeBetweenRefreshBanner(), Seconds(75));
    EXPECT_EQ(config.GetCachedTimeSpan(75), Seconds(75));
    EXPECT_EQ(config.GetCachedTimeSpan(0), Seconds(0));
}

// Stored values are present, so getting the defaults shows that the exception was caught inside
// the read and did not reach the caller.
TEST(BaseRemoteConfig, ThrowingServiceReadsAsDefaults) {
    FakeRemoteConfigService service;
    service.values = {{"group", "b"}, {"banner", "75"}};
    service.throwOnRead = true;
    TestRemoteConfig config(&service, nullptr);
    EXPECT_EQ(config.ABGroupName(), "none");
    EXPECT_EQ(config.TimeBetweenRefreshBanner(), Seconds(30));
}

// The signal needs both a completed task and a status of Success, so three of the four rows expect
// none.
TEST(BaseRemoteConfig, SuccessfulFetchFiresTheUpdateOnce) {
    struct Case {
        LastFetchStatus outcome;
        bool taskCompletes;
        int expectedFires;
    };
    const Case cases[] = {
            {LastFetchStatus::Success, true, 1},
            {LastFetchStatus::Failure, true, 0},
            {LastFetchStatus::Pending, true, 0},
            {LastFetchStatus::Success, false, 0},
    };
    for (const auto& c : cases) {
        // The label puts the status in the tens and the task flag in the last digit, so a failure
        // identifies its row.
        SCOPED_TRACE(static_cast<int>(c.outcome) * 10 + c.taskCompletes);
        FakeRemoteConfigService service;
        service.fetchOutcome = c.outcome;
        service.taskCompletes = c.taskCompletes;
        // Declared before the configuration so that the bus is destroyed after it.
        UpdateCounter updates;
        TestRemoteConfig config(&service, &updates.bus);
        config.Initialize();
        EXPECT_EQ(service.fetches, 1);
        EXPECT_EQ(updates.fires, 0) << "nothing before the fetch completes";
        // The fake finishes pending fetches here, which lets the check above see the state in
        // between.
        service.CompleteFetches();
        EXPECT_EQ(updates.fires, c.expectedFires);
    }
}

TEST(BaseRemoteConfig, FetchThatCannotStartIsSurvived) {
    FakeRemoteConfigService service;
    service.throwOnFetch = true;
    service.values = {{"group", "b"}};
    UpdateCounter updates;
    TestRemoteConfig config(&service, &updates.bus);
    EXPECT_NO_THROW(config.Initialize());
    EXPECT_EQ(updates.fires, 0);
    // A fetch that fails to start must not stop reads of values the service already has.
    EXPECT_EQ(config.ABGroupName(), "b");
}

TEST(BaseRemoteConfig, CompletionAfterTheConfigIsGoneIsIgnored) {
    FakeRemoteConfigService service;
    UpdateCounter updates;
    {
        TestRemoteConfig config(&service, &updates.bus);
        config.Initialize();
    }
    service.CompleteFetches();
    EXPECT_EQ(updates.fires, 0);
}

TEST(BaseRemoteConfig, WorksOverTheLocalService) {
    TempDir dir;
    dir.Write(Platform::Services::LocalRemoteConfig::ConfigFileName, R"({"group":"local","banner":12})");
    Platform::Services::LocalRemoteConfig service({dir.Path(), "", nullptr});
    UpdateCounter updates;
    TestRemoteConfig config(&service, &updates.bus);
    config.Initialize();
    // Initialize has only started the fetch, so the file's values are not visible yet. Poll
    // delivers the completion, and then both the signal and the values arrive.
    EXPECT_EQ(config.ABGroupName(), "none");
    service.Poll();
    EXPECT_EQ(updates.fires, 1);
    EXPECT_EQ(config.ABGroupName(), "local");
    // The file holds 12 as a JSON number, not a string, and it still reads as an integer.
    EXPECT_EQ(config.TimeBetweenRefreshBanner(), Seconds(12));
}

// A null service is accepted: Initialize does nothing harmful and each read gives its default.
TEST(BaseRemoteConfig, WithoutAServiceEverythingIsDefault) {
    TestRemoteConfig config(nullptr, nullptr);
    EXPECT_NO_THROW(config.Initialize());
    EXPECT_EQ(config.ABGroupName(), "none");
    EXPECT_EQ(config.TimeBetweenRefreshBanner(), Seconds(30));
}
