#pragma once
// The platform game services (achievements, leaderboards, the cloud saved game) as the game
// sees them. The container makes one, with the initialise-at-start contract. This base holds
// all the logic: everything reported is first kept in the platform cache record (so nothing is
// lost while signed out) and pushed when a signed-in session starts; the short form of the
// player record goes to the saved game and is merged back from it. A platform supplies the
// identifiers and the Platform... operations. EmptyPlatform serves builds without game services.
#include "game/data/PlayerServices.hpp"
#include "game/content/GameMode.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DI {
class Injector;
class SignalBus;
}  // namespace Platform::DI
namespace Lantrove::Data::Player {
class Storage;
}
namespace Lantrove::Environment::Network::Server {
class ServerHelper;
}

namespace Lantrove::Environment::Network::Platform {

// The account of the platform's services as the game server knows accounts: the network's
// name (an address segment) and the proof of the account.
struct ServerAccount {
    std::string platform;
    std::string token;
};

class BasePlatform : public Lantrove::Data::Player::IPlatformSaves {
public:
    explicit BasePlatform(::Platform::DI::Injector& in);
    ~BasePlatform() override = default;

    // Called once by the container after every injection of the scene: Init(), then a silent
    // sign-in when the player has signed in before. Exceptions are logged and swallowed.
    virtual void Initialize();

    // Signs in; fires PlatformStatusChangedSignal when it starts and when it ends (after the
    // callback). A successful sign-in also signs the game server in with the account
    // (ServerHelper::AuthOrLink), so the devices of one account share one server profile.
    BasePlatform& AsyncLogin(std::function<void(bool success)> callback);
    // The account the game server links to the player's profile while signed in; none for a
    // platform without accounts.
    virtual std::optional<ServerAccount> Account() { return std::nullopt; }
    // The game server client told of sign-ins (made outside a container: tests); not owned.
    void UseServer(Lantrove::Environment::Network::Server::ServerHelper* server) { _server = server; }
    // Signs out (a platform without sign-out does nothing); the next start signs in silently
    // only after another sign-in from the panel.
    virtual void SignOut() {}

    // The identifiers the platform game services gave the achievements and leaderboards; an
    // empty identifier means the platform has no such entry, and reports to it are skipped.
    virtual std::string KeySpentHint() const = 0;
    virtual std::string KeySpent10Hints() const = 0;
    virtual std::string KeyCompleteDailyLevel() const = 0;
    virtual std::string KeyCompleteMonth() const = 0;
    virtual std::string KeyShuffle3Times() const = 0;
    virtual std::string KeyShuffle100Times() const = 0;
    virtual std::string KeyWatchTheVideo() const = 0;
    virtual std::string KeyFound100SimpleWords() const = 0;
    virtual std::string KeyFound1000SimpleWords() const = 0;
    virtual std::string KeyFound10000SimpleWords() const = 0;
    virtual std::string KeyFound10ExtraWords() const = 0;
    virtual std::string KeyFound100ExtraWords() const = 0;
    virtual std::string KeyFound1000ExtraWords() const = 0;
    virtual std::string KeyCountPacksLevelsLeaderboard() const = 0;
    virtual std::string KeyCountDailyLevelsLeaderboard() const = 0;

    virtual bool Logined() const = 0;
    bool Logining() const { return _logining; }

    virtual BasePlatform& Init() = 0;
    virtual BasePlatform& PlatformAsyncLogin(std::function<void(bool success)> callback) = 0;
    virtual BasePlatform& PlatformSetAchievement(const std::string& key, float progress) = 0;
    virtual BasePlatform& PlatformAddAchievement(const std::string& key, std::int32_t count,
                                                 std::function<void(bool success)> callback) = 0;
    virtual BasePlatform& PlatformSetScore(const std::string& key, std::int64_t score) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievement() = 0;
    virtual void SaveData(const std::string& data) = 0;
    // Calls back only when a saved game was read.
    virtual void LoadData(std::function<void(const std::string& text)> callback) = 0;

    // Achievement progress 0..1: the platform cache keeps the largest reported value (saved at
    // once), and the services are told the kept value.
    void SetAchievement(const std::string& key, float progress);
    // min(current, max) / max; a max of 0 or less reports nothing.
    void SetAchievement(const std::string& key, std::int32_t currentValue, std::int32_t maxValue);
    // The achievement families that grow with a statistics total.
    void SetAchievementShuffle(std::int32_t count);
    void SetAchievementFoundSimpleWords(std::int32_t count);
    void SetAchievementFoundExtraWords(std::int32_t count);
    // The mode's leaderboard score: kept in the platform cache when larger (saved at once); it
    // reaches the services with the next push of the cache.
    void SetScore(Lantrove::GameSystem::Screens::Game::GameMode mode, std::int32_t score);

    // Steps of an incremental achievement: delivered with the steps still pending; kept in the
    // cache again when the delivery fails.
    void AddAchievement(const std::string& key, std::int32_t count);

    // The short form of the player record to the cloud saved game (after a save that changed it).
    void SaveData() override;
    // At each session start: when signed in, push the cache and merge the saved game;
    // otherwise remember to do so after a silent sign-in at start-up.
    void RestorePlatformData();
    // Tells the services every cached achievement progress and both leaderboard scores.
    void RestoreAllAchievement();
    // Loads the saved game, merges it into the player record, saves, writes the merge back.
    void RestoreAndSave();
    // Writes an empty saved game (a tester's control).
    void DebugResetData() { SaveData(std::string()); }
    bool NeedRestorePlatformData() const { return _needRestorePlatformData; }

    // The 13 achievement identifiers, in the order of their table.
    std::vector<std::string> AchievementKeys() const;

protected:
    // Outside a container (tests); either may be null.
    BasePlatform(Lantrove::Data::Player::Storage* storage, ::Platform::DI::SignalBus* bus)
            : _storage(storage), _signalBus(bus) {}
    Lantrove::Data::Player::Storage* GetStorage() const { return _storage; }
    ::Platform::DI::SignalBus* Bus() const { return _signalBus; }
    void SetLogining(bool logining) { _logining = logining; }
    // PlatformStatusChangedSignal, when the bus carries it.
    void FireStatusChanged();

private:
    void LinkServerAccount();

    Lantrove::Data::Player::Storage* _storage = nullptr;
    ::Platform::DI::SignalBus* _signalBus = nullptr;
    Lantrove::Environment::Network::Server::ServerHelper* _server = nullptr;
    bool _logining = false;
    bool _needRestorePlatformData = false;
};

// No game services: never signed in; every report, show, save and load does nothing.
class EmptyPlatform final : public BasePlatform {
public:
    using BasePlatform::BasePlatform;
    using BasePlatform::SaveData;

    std::string KeySpentHint() const override { return {}; }
    std::string KeySpent10Hints() const override { return {}; }
    std::string KeyCompleteDailyLevel() const override { return {}; }
    std::string KeyCompleteMonth() const override { return {}; }
    std::string KeyShuffle3Times() const override { return {}; }
    std::string KeyShuffle100Times() const override { return {}; }
    std::string KeyWatchTheVideo() const override { return {}; }
    std::string KeyFound100SimpleWords() const override { return {}; }
    std::string KeyFound1000SimpleWords() const override { return {}; }
    std::string KeyFound10000SimpleWords() const override { return {}; }
    std::string KeyFound10ExtraWords() const override { return {}; }
    std::string KeyFound100ExtraWords() const override { return {}; }
    std::string KeyFound1000ExtraWords() const override { return {}; }
    std::string KeyCountPacksLevelsLeaderboard() const override { return {}; }
    std::string KeyCountDailyLevelsLeaderboard() const override { return {}; }

    bool Logined() const override { return false; }
    BasePlatform& Init() override { return *this; }
    BasePlatform& PlatformAsyncLogin(std::function<void(bool)>) override { return *this; }
    BasePlatform& PlatformSetAchievement(const std::string&, float) override { return *this; }
    BasePlatform& PlatformAddAchievement(const std::string&, std::int32_t, std::function<void(bool)>) override {
        return *this;
    }
    BasePlatform& PlatformSetScore(const std::string&, std::int64_t) override { return *this; }
    void ShowLeaderboard() override {}
    void ShowAchievement() override {}
    void SaveData(const std::string&) override {}
    void LoadData(std::function<void(const std::string&)>) override {}
};

}  // namespace Lantrove::Environment::Network::Platform
