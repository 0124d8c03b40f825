#pragma once
// The platform game services (achievements, leaderboards, the cloud saved game) as the game
// sees them. The container makes one, with the initialise-at-start contract. This base holds
// the session-start push and the save of the short form; the platform module adds the
// achievement and leaderboard reports. EmptyPlatform serves builds without game services.
#include "game/data/PlayerServices.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform::DI {
class Injector;
class SignalBus;
}  // namespace Platform::DI
namespace Lantrove::Data::Player {
class Storage;
}

namespace Lantrove::Environment::Network::Platform {

class BasePlatform : public Lantrove::Data::Player::IPlatformSaves {
public:
    explicit BasePlatform(::Platform::DI::Injector& in);
    ~BasePlatform() override = default;

    // Called once by the container after every injection of the scene.
    virtual void Initialize();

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

    // The short form of the player record to the cloud saved game (after a save that changed it).
    void SaveData() override;
    // At each session start: when signed in, merge the saved game into the record and write the
    // result back; otherwise remember to do so after the next sign-in.
    void RestorePlatformData();
    // Loads the saved game, merges it into the player record, saves, writes the merge back.
    void RestoreAndSave();
    bool NeedRestorePlatformData() const { return _needRestorePlatformData; }

protected:
    Lantrove::Data::Player::Storage* GetStorage() const { return _storage; }
    ::Platform::DI::SignalBus* Bus() const { return _signalBus; }
    void SetLogining(bool logining) { _logining = logining; }

private:
    Lantrove::Data::Player::Storage* _storage = nullptr;
    ::Platform::DI::SignalBus* _signalBus = nullptr;
    bool _logining = false;
    bool _needRestorePlatformData = false;
};

// No game services: never signed in; every report, show, save and load does nothing.
class EmptyPlatform final : public BasePlatform {
public:
    using BasePlatform::BasePlatform;
    using BasePlatform::SaveData;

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
