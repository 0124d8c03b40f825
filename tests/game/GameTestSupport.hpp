/*
 * Builds a small world around a player record, so that player code can run with no real server,
 * platform or network. PlayerEnv owns the store, the recorders and the fixed settings, and
 * Services() hands out pointers to them in the bundle that a PlayerData takes. Calls made by the
 * code under test then end up in plain counters and lists, which a test reads afterwards. The
 * bundle owns nothing, so a PlayerEnv has to outlive every object built from it.
 */
#pragma once
// Shared helpers of the game tests: the fixtures folder, a temporary data folder with a real
// preferences store, recorders for signals, saves and analytics, and a standard pack list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/IResourceReader.hpp"
#include "game/data/PlayerServices.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "platform/core/Clock.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

namespace GameTest {

// Built from the path the compiler records for this header, so the fixtures are looked up in the
// source tree beside it and not next to the test program.
inline std::filesystem::path FixturesRoot() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "Resources";
}

// The shared temporary folder, under the name the game tests have always used.
using TempDir = ::TempDir;

// Keeps signals in firing order with repeats, so a test can check both the sequence and, through
// Count, how often one came.
struct RecordingSignals final : Lantrove::Data::Player::IPlayerSignals {
    std::vector<Lantrove::Data::Player::PlayerSignal> fired;
    void Fire(Lantrove::Data::Player::PlayerSignal s) override { fired.push_back(s); }
    int Count(Lantrove::Data::Player::PlayerSignal s) const {
        int n = 0;
        for (auto f : fired)
            n += (f == s) ? 1 : 0;
        return n;
    }
};

struct CountingServer final : Lantrove::Data::Player::IServerSync {
    int calls = 0;
    void RestoreAndSaveData() override { ++calls; }
};

struct CountingPlatform final : Lantrove::Data::Player::IPlatformSaves {
    int calls = 0;
    void SaveData() override { ++calls; }
};

struct RecordingAnalytics final : Platform::Services::IEventProfileAnalytics {
    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> profile;
    void ReportEvent(const std::string& name, const Platform::Services::AnalyticsParams*) override {
        events.push_back(name);
    }
    void ReportProfileAttribute(const std::string& name, double value) override {
        // The cast drops the fraction, so 2.9 is recorded as "2".
        profile.emplace_back(name, std::to_string(static_cast<long long>(value)));
    }
    void ReportProfileAttribute(const std::string& name, const std::string& value) override {
        profile.emplace_back(name, value);
    }
    void ReportProfileAttribute(const std::string& name, bool value) override {
        profile.emplace_back(name, value ? "true" : "false");
    }
};

struct FixedEconomy final : Lantrove::Data::Player::IEconomyConfig {
    int maxExtra = 100;
    int levelsForGift = 8;
    int startGift = 1;
    std::int32_t MaxValueExtra() const override { return maxExtra; }
    std::int32_t CountLevels4Gift() const override { return levelsForGift; }
    std::int32_t StartGiftFromPackId() const override { return startGift; }
    std::string ABGroupName() const override { return "test_group"; }
};

// Each pair is a pack's level count and its infinity flag; the position in the list becomes the
// pack's index.
inline Lantrove::Data::Player::GameConfig PacksOf(std::vector<std::pair<int, bool>> packs) {
    Lantrove::Data::Player::GameConfig config;
    for (auto [levels, infinity] : packs) {
        Lantrove::Data::PackInfo info;
        info.CountLevels = levels;
        info.Infinity = infinity;
        config.Packs.push_back(info);
    }
    return config;
}

// A data folder with a store, recorders and the services wired to them.
struct PlayerEnv {
    // Declared before the store, so it is destroyed after it: the database is closed before its
    // folder goes.
    TempDir dir;
    std::unique_ptr<Platform::Store::PreferencesStore> prefs =
            std::make_unique<Platform::Store::PreferencesStore>(dir.Path() / "prefs.db");
    RecordingSignals signals;
    CountingServer server;
    CountingPlatform platform;
    RecordingAnalytics analytics;
    // Takes the address of analytics, so it has to stay declared after it.
    Lantrove::Helpers::MetricaHelper::Binding binding{{&analytics, nullptr, nullptr}};
    Platform::Core::ManualClock clock{Platform::Core::DateTime(2020, 2, 10)};
    // Packs 0 to 2 hold 40 levels each; pack 3 is the infinite one.
    Lantrove::Data::Player::GameConfig config = PacksOf({{40, false}, {40, false}, {40, false}, {40, true}});
    FixedEconomy economy;
    Lantrove::Data::Preset::FileResourceReader resources{FixturesRoot()};

    Lantrove::Data::Player::PlayerServices Services(const std::string& systemLanguage = "en") {
        Lantrove::Data::Player::PlayerServices s;
        s.Signals = &signals;
        s.Remote = &economy;
        s.Server = &server;
        s.Platform = &platform;
        s.Config = &config;
        s.Clock = &clock;
        s.SystemLanguage = systemLanguage;
        return s;
    }

    // Closes and reopens the store, as a restart of the game does.
    void Reopen() {
        // The old store goes first, because assigning directly would open the same database a
        // second time before closing it. References to the old store, such as one a PlayerData was
        // built on, are no longer valid afterwards.
        prefs.reset();
        prefs = std::make_unique<Platform::Store::PreferencesStore>(dir.Path() / "prefs.db");
    }
    // The marker tells a missing key from a stored empty text.
    std::string Stored(const std::string& key) const { return prefs->HasKey(key) ? prefs->GetString(key) : "<absent>"; }
};

}  // namespace GameTest
