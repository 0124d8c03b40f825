// The desktop's platform game services: two data folders sharing one cloud folder behave as
// two devices of one player (progress carried over at sign-in and at each signed-in session
// start, a damaged cloud file set aside), the services' record of achievements and scores,
// sign-in and sign-out.
#include "game/GameTestSupport.hpp"
#include "game/data/Storage.hpp"
#include "game/online/network/BaseSocialNetwork.hpp"
#include "game/online/network/DesktopPlatform.hpp"
#include "platform/core/Files.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Lantrove::Environment::Network::Platform {
namespace {

using GameMode = Lantrove::GameSystem::Screens::Game::GameMode;
using Lantrove::Data::Player::Storage;

// The player record's saves reach the platform made after it.
struct ForwardSaves final : Lantrove::Data::Player::IPlatformSaves {
    BasePlatform* target = nullptr;
    void SaveData() override {
        if (target != nullptr) {
            target->SaveData();
        }
    }
};

// One device: a data folder with its player record, and the desktop platform over a cloud
// folder.
struct Device {
    GameTest::PlayerEnv env;
    ForwardSaves saves;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<DesktopPlatform> platform;
    std::filesystem::path cloud;

    explicit Device(std::filesystem::path cloudDir) : cloud(std::move(cloudDir)) { Start(); }

    // A start of the game on this device: the record read from its store, the platform made
    // and initialised by the container (a silent sign-in when it signed in before).
    void Start() {
        platform.reset();
        storage.reset();
        env.Reopen();
        auto services = env.Services();
        services.Platform = &saves;
        storage = std::make_unique<Storage>(*env.prefs, env.resources, services);
        platform = std::make_unique<DesktopPlatform>(storage.get(), nullptr,
                                                     DesktopPlatformSettings{.cloudDir = cloud, .userName = "ann"});
        saves.target = platform.get();
        platform->Initialize();
    }
    // What the panel's sign-in button does.
    void SignInFromPanel() {
        platform->AsyncLogin([this](bool success) {
            if (success) {
                storage->Player().PlatformCache().SetLogined().Save();
            }
        });
        ASSERT_TRUE(platform->Logined());
        platform->RestoreAllAchievement();
        platform->RestoreAndSave();
    }
    void CompletePackLevels(int count) {
        auto& packs = storage->Player().PacksProgress();
        for (int i = 0; i < count; ++i) {
            storage->Player().CompleteLevel(GameMode::Pack, 0, packs.GetCurrentLevel(0)).Save();
        }
    }
    int Level() const { return storage->Player().PacksProgress().GetCurrentLevel(0); }
};

struct DesktopPlatformTest : ::testing::Test {
    TempDir shared;
    std::filesystem::path cloud = shared.Path() / "lantrove-cloud";
};

TEST_F(DesktopPlatformTest, ProgressMadeOnOneDataFolderShowsOnTheOtherAtSignInAndAtTheNextSessionStart) {
    Device a(cloud), b(cloud);
    // Nothing is signed in until the player asks; a first start leaves no cloud folder.
    EXPECT_FALSE(a.platform->Logined());
    EXPECT_FALSE(std::filesystem::exists(cloud));

    a.SignInFromPanel();
    a.CompletePackLevels(3);
    ASSERT_EQ(a.Level(), 3);
    auto saved = ::Platform::Core::ReadFile(a.platform->SavedGamePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"packs\""), std::string::npos) << *saved;

    // The other device signs in from its panel and takes the progress over.
    EXPECT_EQ(b.Level(), 0);
    b.SignInFromPanel();
    EXPECT_EQ(b.Level(), 3);
    EXPECT_EQ(b.env.signals.Count(Lantrove::Data::Player::PlayerSignal::DataRestore), 1);

    // Later: more progress on the first; the second restarts (a silent sign-in, since it
    // signed in before) and merges at its session start.
    a.CompletePackLevels(2);
    b.Start();
    EXPECT_TRUE(b.platform->Logined());
    EXPECT_EQ(b.Level(), 3);
    b.platform->RestorePlatformData();
    EXPECT_EQ(b.Level(), 5);

    // Progress only moves forward: the first device, further on, keeps its own when it merges
    // an older state back.
    a.CompletePackLevels(1);
    b.platform->SaveData(R"({"packs":{"pack_id":0,"level":1}})");
    a.platform->RestorePlatformData();
    EXPECT_EQ(a.Level(), 6);
    EXPECT_NE(::Platform::Core::ReadFile(a.platform->SavedGamePath())->find("\"level\":6"), std::string::npos);
}

TEST_F(DesktopPlatformTest, ADamagedCloudFileIsSetAsideAndGoodLocalProgressWrittenInItsPlace) {
    Device a(cloud);
    a.SignInFromPanel();
    a.CompletePackLevels(4);
    for (const std::string& damage : {std::string("{\"packs\": {\"level\": 9"), std::string("\x00\xff garbage", 10),
                                      std::string("[1,2,3]"), std::string(2 * 1024 * 1024, '{')}) {
        std::string error;
        ASSERT_TRUE(::Platform::Core::WriteFileReplacing(a.platform->SavedGamePath(), damage, error));
        TestSupport::LogCapture log;
        a.platform->RestorePlatformData();
        EXPECT_EQ(a.Level(), 4);
        EXPECT_EQ(log.Count(::Platform::Log::Level::Warn, "set aside"), 1u) << damage.substr(0, 20);
        auto now = ::Platform::Core::ReadFile(a.platform->SavedGamePath());
        ASSERT_TRUE(now.has_value());
        EXPECT_NE(now->find("\"packs\""), std::string::npos) << *now;
        int asides = 0;
        for (const auto& entry : std::filesystem::directory_iterator(cloud)) {
            asides += entry.path().filename().string().rfind("gps_saved_game.damaged-", 0) == 0 ? 1 : 0;
        }
        EXPECT_GE(asides, 1);
        // No temporary file is left behind.
        for (const auto& entry : std::filesystem::directory_iterator(cloud)) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    }
}

TEST_F(DesktopPlatformTest, ReportsAreCachedWhileSignedOutAndPushedToTheServicesAtTheSignedInSessionStart) {
    Device a(cloud);
    a.platform->SetAchievementFoundSimpleWords(150);
    a.platform->SetScore(GameMode::Pack, 12);
    a.platform->AddAchievement("steps", 3);
    EXPECT_FALSE(a.platform->ServicesRecord().HasKey("achievements"));
    EXPECT_EQ(a.storage->Player().PlatformCache().GetScore(a.platform->KeyCountPacksLevelsLeaderboard()), 12);

    a.SignInFromPanel();
    const auto record = a.platform->ServicesRecord();
    EXPECT_DOUBLE_EQ(record["achievements"][a.platform->KeyFound100SimpleWords()].AsDouble(), 100.0);
    EXPECT_NEAR(record["achievements"][a.platform->KeyFound1000SimpleWords()].AsDouble(), 15.0, 1e-3);
    EXPECT_NEAR(record["achievements"][a.platform->KeyFound10000SimpleWords()].AsDouble(), 1.5, 1e-3);
    EXPECT_EQ(record["leaderboards"][a.platform->KeyCountPacksLevelsLeaderboard()].AsLong(), 12);
    // Steps that could not be delivered stay pending, then go with the next delivery.
    a.platform->AddAchievement("steps", 2);
    EXPECT_EQ(a.platform->ServicesRecord()["steps"]["steps"].AsLong(), 5);

    // Signing out stops the reports and the silent sign-in at the next start.
    a.platform->SignOut();
    EXPECT_FALSE(a.platform->Logined());
    a.platform->SetAchievement(a.platform->KeySpentHint(), 1.0f);
    EXPECT_TRUE(a.platform->ServicesRecord()["achievements"][a.platform->KeySpentHint()].IsMissing());
    a.Start();
    EXPECT_FALSE(a.platform->Logined());
}

TEST(DesktopPlatformNoCloudTest, WithoutACloudFolderSigningInFailsAndNothingIsWritten) {
    GameTest::PlayerEnv env;
    Storage storage(*env.prefs, env.resources, env.Services());
    DesktopPlatform platform(&storage, nullptr, DesktopPlatformSettings{});
    platform.Initialize();
    std::vector<bool> results;
    platform.AsyncLogin([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(platform.Logining());
    EXPECT_FALSE(platform.Logined());
}

TEST(LocalSocialNetworkTest, StartsAtOnceReportsTheActivationOnceAndStaysSignedOut) {
    SocialNetwork::LocalSocialNetwork network;
    int early = 0;
    network.RunAfterInit("early", [&] { ++early; });
    network.RunAfterInit("early", [&] { ++early; });
    EXPECT_EQ(early, 0);
    network.Initialize();
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_EQ(early, 1);
    EXPECT_EQ(network.ActivationsReported(), 1);
    int late = 0;
    network.RunAfterInit([&] { ++late; });
    EXPECT_EQ(late, 1);

    int statusChanges = 0;
    network.RunAfterChangeLoginStatus([&] { ++statusChanges; });
    network.AsyncLogin();
    EXPECT_FALSE(network.IsLoggedIn());
    EXPECT_EQ(network.AccessToken(), "");
    network.Logout();
    EXPECT_EQ(statusChanges, 2);
    std::size_t friends = 99;
    network.AsyncLoadFriendsUsingApp([&](const auto& list) { friends = list.size(); });
    EXPECT_EQ(friends, 0u);
    std::string message;
    network.AsyncInviteUser("1", "hi", [&](bool ok, const std::string& m) { message = ok ? "ok" : m; });
    EXPECT_EQ(message, "use AppInvite");
}

}  // namespace
}  // namespace Lantrove::Environment::Network::Platform
