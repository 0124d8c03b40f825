// The game's own use of the game server, against the real development server: a save that
// changed the short form uploads it (the first upload makes the player's profile), the pack
// score reaches the language's score table, and a sign-in to the desktop's platform services
// links the account so that two devices of one account end on one profile.
#include "game/GameTestSupport.hpp"
#include "game/data/Storage.hpp"
#include "game/online/network/DesktopPlatform.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "game/online/server/ServerClientRig.hpp"
#include "platform/json/Json.hpp"
#include "support/DevServerProcess.hpp"
#include "support/PumpUntil.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

namespace Lantrove::Environment::Network::Server {
namespace {

using GameMode = Lantrove::GameSystem::Screens::Game::GameMode;
using GameTest::SettingsFor;

// The player record's saves reach the helper made after it.
struct ForwardSaves final : Lantrove::Data::Player::IServerSync {
    ServerHelper* target = nullptr;
    void RestoreAndSaveData() override {
        if (target != nullptr) {
            target->RestoreAndSaveData();
        }
    }
};

// One device: its data folder and player record, the real queue and helper, and the desktop
// platform over the shared cloud folder.
struct Device {
    GameTest::PlayerEnv env;
    ForwardSaves saves;
    std::unique_ptr<Lantrove::Data::Player::Storage> storage;
    ::Platform::Net::WebClient web;
    ::Platform::Engine::Application app{540, 960};
    ServerRequestManager* manager = nullptr;
    std::unique_ptr<ServerHelper> helper;
    std::unique_ptr<Platform::DesktopPlatform> platform;

    Device(const std::string& base, const std::filesystem::path& cloud) {
        auto services = env.Services();
        services.Server = &saves;
        storage = std::make_unique<Lantrove::Data::Player::Storage>(*env.prefs, env.resources, services);
        manager = &app.ActiveScene().CreateObject("ServerRequestManager").AddComponent<ServerRequestManager>();
        manager->Use(storage.get(), &web, SettingsFor(base));
        helper = std::make_unique<ServerHelper>(manager, storage.get());
        saves.target = helper.get();
        platform = std::make_unique<Platform::DesktopPlatform>(
                storage.get(), nullptr, Platform::DesktopPlatformSettings{.cloudDir = cloud, .userName = "ann"});
        platform->UseServer(helper.get());
        app.Step(1.0 / 30.0);
    }
    ~Device() { app.ActiveScene().DestroyAll(); }

    bool RunUntilIdle() {
        return PumpUntil(web, app,
                         [this] { return manager->CurrentRequest() == nullptr && manager->QueuedCount() == 0; });
    }
    void CompletePackLevel() {
        auto& player = storage->Player();
        player.CompleteLevel(GameMode::Pack, 0, player.PacksProgress().GetCurrentLevel(0)).Save();
    }
    void SignIn() {
        platform->AsyncLogin([this](bool success) {
            if (success) {
                storage->Player().PlatformCache().SetLogined().Save();
            }
        });
    }
    std::string Code() const { return storage->Player().SpecialCode().value_or(""); }
};

struct ServerAccountTest : ::testing::Test {
    TempDir folder;
    DevServerProcess server{folder.Path() / "server.db", 0, LANTROVE_SERVER_CONTENT};

    // The server's own answer about a profile or a table, asked as any client would.
    ::Platform::Json::Node Ask(const std::string& path) {
        httplib::Client client(server.Base());
        auto res = client.Get("/api/v1/android/lantrove/" + path);
        return res ? ::Platform::Json::Parse(res->body, "answer")["response"] : ::Platform::Json::Node();
    }
};

TEST_F(ServerAccountTest, TheFirstSaveMakesTheProfileAndUploadsTheShortFormThePackScoreReachesTheTable) {
    Device device(server.Base(), folder.Path() / "cloud");
    ASSERT_TRUE(device.Code().empty());
    device.CompletePackLevel();
    device.CompletePackLevel();
    ASSERT_TRUE(device.RunUntilIdle());
    const std::string code = device.Code();
    ASSERT_EQ(code.size(), 32u) << "the upload made no profile";

    const auto stored = ::Platform::Json::Parse(Ask("data?scode=" + code).AsString(), "stored data");
    ASSERT_TRUE(stored.IsObject());
    EXPECT_EQ(stored.ToString(), device.storage->Player().ShortPlayerData().ToString());

    device.helper->SaveScore(GameMode::Pack, 7);
    device.helper->SaveScore(GameMode::Calendar, 40);  // the daily score stays the platform's
    ASSERT_TRUE(device.RunUntilIdle());
    EXPECT_EQ(Ask("en/score_count?min_score=7").AsLong(-1), 1);
    EXPECT_EQ(Ask("en/score_count?min_score=8").AsLong(-1), 0);
}

TEST_F(ServerAccountTest, SigningInLinksTheAccountAndTheOtherDeviceOfTheAccountTakesItsProfile) {
    const auto cloud = folder.Path() / "cloud";
    Device first(server.Base(), cloud);
    first.CompletePackLevel();
    ASSERT_TRUE(first.RunUntilIdle());
    const std::string own = first.Code();
    ASSERT_EQ(own.size(), 32u);
    first.SignIn();
    ASSERT_TRUE(first.RunUntilIdle());
    EXPECT_EQ(first.Code(), own) << "the account is linked to the profile the player had";

    // The second device played offline first and has a profile of its own.
    Device second(server.Base(), cloud);
    second.CompletePackLevel();
    ASSERT_TRUE(second.RunUntilIdle());
    ASSERT_EQ(second.Code().size(), 32u);
    EXPECT_NE(second.Code(), own);
    second.SignIn();
    ASSERT_TRUE(second.RunUntilIdle());
    EXPECT_EQ(second.Code(), own);
    EXPECT_EQ(second.env.prefs->GetString("special_code"), own);

    // Signed out, a device tells the server nothing on sign-in's behalf.
    Device third(server.Base(), folder.Path() / "elsewhere");
    EXPECT_FALSE(third.platform->Account().has_value());
}

}  // namespace
}  // namespace Lantrove::Environment::Network::Server
