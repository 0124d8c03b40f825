// The achievement and score reports of the platform game services: what the platform cache
// keeps (the largest value, saved at once) and what the services are told.
#include "game/GameTestSupport.hpp"
#include "game/data/Storage.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Lantrove::Environment::Network::Platform {
namespace {

using GameMode = Lantrove::GameSystem::Screens::Game::GameMode;

// A platform with an identifier for every entry that records what it is told.
class RecordingPlatform final : public BasePlatform {
public:
    using BasePlatform::BasePlatform;
    using BasePlatform::SaveData;

    // Pairs of key and progress in the order of the calls; the tests read them by index. Scores
    // are not entered here.
    std::vector<std::pair<std::string, float>> reported;

    // Each identifier is a distinct, non-empty text, so a report can be traced to the entry that
    // caused it.
    std::string KeySpentHint() const override { return "spent_hint"; }
    std::string KeySpent10Hints() const override { return "spent_10_hints"; }
    std::string KeyCompleteDailyLevel() const override { return "daily"; }
    std::string KeyCompleteMonth() const override { return "month"; }
    std::string KeyShuffle3Times() const override { return "shuffle_3"; }
    std::string KeyShuffle100Times() const override { return "shuffle_100"; }
    std::string KeyWatchTheVideo() const override { return "video"; }
    std::string KeyFound100SimpleWords() const override { return "words_100"; }
    std::string KeyFound1000SimpleWords() const override { return "words_1000"; }
    std::string KeyFound10000SimpleWords() const override { return "words_10000"; }
    std::string KeyFound10ExtraWords() const override { return "extra_10"; }
    std::string KeyFound100ExtraWords() const override { return "extra_100"; }
    std::string KeyFound1000ExtraWords() const override { return "extra_1000"; }
    std::string KeyCountPacksLevelsLeaderboard() const override { return "packs_board"; }
    std::string KeyCountDailyLevelsLeaderboard() const override { return "daily_board"; }

    // Achievements reach PlatformSetAchievement although this says that no one is logged in, so
    // reporting does not wait for a login.
    bool Logined() const override { return false; }
    BasePlatform& Init() override { return *this; }
    BasePlatform& PlatformAsyncLogin(std::function<void(bool)>) override { return *this; }
    BasePlatform& PlatformSetAchievement(const std::string& key, float progress) override {
        reported.emplace_back(key, progress);
        return *this;
    }
    BasePlatform& PlatformAddAchievement(const std::string&, std::int32_t, std::function<void(bool)>) override {
        return *this;
    }
    BasePlatform& PlatformSetScore(const std::string&, std::int64_t) override { return *this; }
    void ShowLeaderboard() override {}
    void ShowAchievement() override {}
    // Declaring this name hides other overloads of SaveData in the base; the using-declaration
    // near the top brings them back.
    void SaveData(const std::string&) override {}
    // The callback is not called, so no saved data arrives from the platform and the cache holds
    // just what the test put in.
    void LoadData(std::function<void(const std::string&)>) override {}
};

// googletest builds a new fixture for each test, so the store, its cache and the container start
// fresh. The container is declared last and is destroyed first, while the store its binding refers
// to is still alive.
struct PlatformAchievementsTest : ::testing::Test {
    GameTest::PlayerEnv env;
    std::unique_ptr<Lantrove::Data::Player::Storage> storage;
    ::Platform::DI::Container container;

    void SetUp() override {
        // Init is not called: these tests work on the player's record and need no texts.
        storage = std::make_unique<Lantrove::Data::Player::Storage>(*env.prefs, env.resources, env.Services());
        container.Bind<Lantrove::Data::Player::Storage>().FromInstance(*storage);
    }
    template <class T>
    T& Make() {
        // The static_cast below is right because this binding makes the container build a T. Make
        // is therefore called once per test, before anything else resolves BasePlatform.
        container.Bind<BasePlatform>().To<T>();
        return *static_cast<T*>(container.Resolve<BasePlatform>());
    }
};

TEST_F(PlatformAchievementsTest, FoundWordsReportEachAchievementOfTheFamilyAsAShareOfItsGoal) {
    auto& platform = Make<RecordingPlatform>();
    // The goals are 100, 1000 and 10000: 150 words give 1.5, cut to 1, then 0.15 and 0.015.
    platform.SetAchievementFoundSimpleWords(150);
    const std::vector<std::pair<std::string, float>> expected{
            {"words_100", 1.0f}, {"words_1000", 0.15f}, {"words_10000", 0.015f}};
    ASSERT_EQ(platform.reported.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(platform.reported[i].first, expected[i].first);
        EXPECT_NEAR(platform.reported[i].second, expected[i].second, 1e-6f);
    }
    EXPECT_NEAR(storage->Player().PlatformCache().GetProgressAchievment("words_1000"), 0.15f, 1e-6f);
    // Kept across a restart: the cache was saved.
    EXPECT_NE(env.Stored("platform_cache").find("words_1000"), std::string::npos);
}

TEST_F(PlatformAchievementsTest, ALowerProgressKeepsAndReportsTheStoredOne) {
    auto& platform = Make<RecordingPlatform>();
    platform.SetAchievement("spent_10_hints", 7, 10);
    // 3 of 10 is below the stored 7 of 10, so the cache keeps 0.7. The call still sends a report,
    // and that report carries the 0.7.
    platform.SetAchievement("spent_10_hints", 3, 10);
    ASSERT_EQ(platform.reported.size(), 2u);
    EXPECT_NEAR(platform.reported[1].second, 0.7f, 1e-6f);
    // 5 shuffles are past the goal of 3 and count as 1 there, and they are 0.05 of the goal of
    // 100.
    platform.SetAchievementShuffle(5);
    ASSERT_EQ(platform.reported.size(), 4u);
    EXPECT_EQ(platform.reported[2], (std::pair<std::string, float>{"shuffle_3", 1.0f}));
    EXPECT_NEAR(platform.reported[3].second, 0.05f, 1e-6f);
}

TEST_F(PlatformAchievementsTest, ScoresAreKeptPerModeAndOnlyWhenLarger) {
    auto& platform = Make<RecordingPlatform>();
    platform.SetScore(GameMode::Pack, 12);
    platform.SetScore(GameMode::Pack, 5);
    platform.SetScore(GameMode::Calendar, 3);
    // A mode of 7 reaches neither board: 99 is larger than both stored scores, yet they stay at 12
    // and 3.
    platform.SetScore(static_cast<GameMode>(7), 99);
    auto& cache = storage->Player().PlatformCache();
    EXPECT_EQ(cache.GetScore("packs_board"), 12);
    EXPECT_EQ(cache.GetScore("daily_board"), 3);
    EXPECT_TRUE(platform.reported.empty());  // scores travel with the next push of the cache
}

TEST_F(PlatformAchievementsTest, APlatformWithoutIdentifiersStoresAndReportsNothing) {
    auto& platform = Make<EmptyPlatform>();
    platform.SetAchievementFoundExtraWords(20);
    platform.SetAchievement(platform.KeySpentHint(), 1.0f);
    platform.SetScore(GameMode::Pack, 4);
    // The count is 0 although the second call carries a full share of 1.0: without an identifier
    // no entry is made in the cache.
    EXPECT_EQ(storage->Player().PlatformCache().ToJSONObject().Count(), 0u);
}

}  // namespace
}  // namespace Lantrove::Environment::Network::Platform
