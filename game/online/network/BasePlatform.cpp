/*
 * Keeps a player's achievements, scores and saved game in step with the platform's game services.
 * Progress and scores go through the platform cache in storage first, and a push while signed in
 * sends the cached values out again. Sign-in drives the rest: it raises the status signal, runs
 * the caller's callback and then links the game server account. The callbacks passed on capture
 * this object, so it must still exist when they run.
 */
#include "game/online/network/BasePlatform.hpp"

#include "framework/environment/Signals.hpp"
#include "game/data/Storage.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/json/Json.hpp"

#include <algorithm>
#include <exception>

namespace Lantrove::Environment::Network::Platform {

// Storage and bus are required here, while the server client is optional: a null one makes
// LinkServerAccount return at once.
BasePlatform::BasePlatform(::Platform::DI::Injector& in)
        : _storage(in.Get<Lantrove::Data::Player::Storage>()),
          _signalBus(&in.Bus()),
          _server(in.TryGet<Lantrove::Environment::Network::Server::ServerHelper>()) {}

void BasePlatform::Initialize() {
    try {
        Init();
        // Silent sign-in runs only if the cache records an earlier sign-in and Init() has not
        // already left the player signed in.
        if (_storage != nullptr && _storage->Player().PlatformCache().Logined() && !Logined()) {
            AsyncLogin([this](bool success) {
                if (success && _needRestorePlatformData) {
                    // Cleared before the call, because RestorePlatformData sets the flag again if
                    // the player still counts as signed out.
                    _needRestorePlatformData = false;
                    RestorePlatformData();
                }
            });
        }
    } catch (const std::exception& e) {
        LOG_ERROR("platform game services: the start failed ({}); the game goes on without them", e.what());
    }
}

void BasePlatform::FireStatusChanged() {
    if (_signalBus != nullptr && _signalBus->IsDeclared<Tindrel::Environment::PlatformStatusChangedSignal>()) {
        _signalBus->Fire(Tindrel::Environment::PlatformStatusChangedSignal{});
    }
}

// The callback runs while Logining() is still true. The flag drops before the second signal, so
// listeners to that signal see the finished state.
BasePlatform& BasePlatform::AsyncLogin(std::function<void(bool success)> callback) {
    _logining = true;
    FireStatusChanged();
    PlatformAsyncLogin([this, callback = std::move(callback)](bool success) {
        if (callback) {
            callback(success);
        }
        if (success) {
            LinkServerAccount();
        }
        _logining = false;
        FireStatusChanged();
    });
    return *this;
}

void BasePlatform::LinkServerAccount() {
    if (_server == nullptr) {
        return;
    }
    auto account = Account();
    // Both the platform name and the token are needed to identify the account, so a partial one is
    // not sent.
    if (!account || account->platform.empty() || account->token.empty()) {
        return;
    }
    // Queued: the answer comes frames later, or never while the server is away.
    _server->AuthOrLink(
            account->platform, account->token,
            [](bool found) {
                LOG_INFO("game server: {}", found ? "the account's profile is the player's now"
                                                  : "the account is linked to the player's profile");
            },
            [] { LOG_WARN("game server: the account could not be linked to the player's profile"); });
}

std::vector<std::string> BasePlatform::AchievementKeys() const {
    return {KeySpentHint(),
            KeySpent10Hints(),
            KeyCompleteDailyLevel(),
            KeyCompleteMonth(),
            KeyShuffle3Times(),
            KeyShuffle100Times(),
            KeyWatchTheVideo(),
            KeyFound100SimpleWords(),
            KeyFound1000SimpleWords(),
            KeyFound10000SimpleWords(),
            KeyFound10ExtraWords(),
            KeyFound100ExtraWords(),
            KeyFound1000ExtraWords()};
}

void BasePlatform::SetAchievement(const std::string& key, float progress) {
    if (key.empty()) {
        return;
    }
    float kept = progress;
    if (_storage != nullptr) {
        auto& cache = _storage->Player().PlatformCache();
        cache.SetProgressAchievment(key, progress).Save();
        // Reads the value back so that a lower report cannot undo progress: with 0.5 cached, a
        // report of 0.3 sends 0.5. Without storage the reported value goes out unchanged.
        kept = cache.GetProgressAchievment(key);
    }
    PlatformSetAchievement(key, kept);
}

void BasePlatform::SetAchievement(const std::string& key, std::int32_t currentValue, std::int32_t maxValue) {
    if (maxValue <= 0) {
        return;
    }
    // The cap keeps progress at 1 once the goal is passed, so 150 of 100 gives 1.0. The casts
    // avoid integer division, which would turn 3 of 100 into 0 instead of 0.03.
    SetAchievement(key, static_cast<float>(std::min(currentValue, maxValue)) / static_cast<float>(maxValue));
}

void BasePlatform::SetAchievementShuffle(std::int32_t count) {
    SetAchievement(KeyShuffle3Times(), count, 3);
    SetAchievement(KeyShuffle100Times(), count, 100);
}

// One total feeds all three tiers: 250 words give 1.0, 0.25 and 0.025.
void BasePlatform::SetAchievementFoundSimpleWords(std::int32_t count) {
    SetAchievement(KeyFound100SimpleWords(), count, 100);
    SetAchievement(KeyFound1000SimpleWords(), count, 1000);
    SetAchievement(KeyFound10000SimpleWords(), count, 10000);
}

void BasePlatform::SetAchievementFoundExtraWords(std::int32_t count) {
    SetAchievement(KeyFound10ExtraWords(), count, 10);
    SetAchievement(KeyFound100ExtraWords(), count, 100);
    SetAchievement(KeyFound1000ExtraWords(), count, 1000);
}

void BasePlatform::SetScore(Lantrove::GameSystem::Screens::Game::GameMode mode, std::int32_t score) {
    using Lantrove::GameSystem::Screens::Game::GameMode;
    // Stays empty for any other mode, which then records nothing.
    std::string key;
    if (mode == GameMode::Pack) {
        key = KeyCountPacksLevelsLeaderboard();
    } else if (mode == GameMode::Calendar) {
        key = KeyCountDailyLevelsLeaderboard();
    }
    if (key.empty() || _storage == nullptr) {
        return;
    }
    _storage->Player().PlatformCache().SetScore(key, score).Save();
}

void BasePlatform::AddAchievement(const std::string& key, std::int32_t count) {
    if (key.empty() || _storage == nullptr) {
        return;
    }
    // Pending steps are taken out of the cache before sending, so a second call cannot send them
    // twice. With 3 pending and a count of 2, 5 are sent and, on failure, 5 are added back on top
    // of any steps cached meanwhile.
    const std::int32_t pending = _storage->Player().PlatformCache().ResetCountAchievmentAndSave(key);
    const std::int32_t total = count + pending;
    PlatformAddAchievement(key, total, [this, key, total](bool success) {
        if (!success && _storage != nullptr) {
            _storage->Player().PlatformCache().AddCountAchievment(key, total).Save();
        }
    });
}

void BasePlatform::RestoreAllAchievement() {
    if (_storage == nullptr) {
        return;
    }
    auto& cache = _storage->Player().PlatformCache();
    for (const std::string& key : AchievementKeys()) {
        if (!key.empty()) {
            PlatformSetAchievement(key, cache.GetProgressAchievment(key));
        }
    }
    for (const std::string& key : {KeyCountPacksLevelsLeaderboard(), KeyCountDailyLevelsLeaderboard()}) {
        if (!key.empty()) {
            PlatformSetScore(key, cache.GetScore(key));
        }
    }
}

void BasePlatform::SaveData() {
    if (_storage != nullptr) {
        SaveData(_storage->Player().GenShortData().ToString());
    }
}

void BasePlatform::RestorePlatformData() {
    if (Logined()) {
        RestoreAllAchievement();
        RestoreAndSave();
    } else {
        // Only the silent sign-in in Initialize acts on this flag.
        _needRestorePlatformData = true;
    }
}

void BasePlatform::RestoreAndSave() {
    LoadData([this](const std::string& text) {
        if (_storage == nullptr) {
            return;
        }
        _storage->Player().RestoreFromShortData(::Platform::Json::Parse(text, "saved game"));
        // The merged record is stored locally before SaveData() builds the short form from it, so
        // the cloud copy receives the merge rather than the text just loaded.
        _storage->Player().SaveWithoutServer();
        SaveData();
    });
}

}  // namespace Lantrove::Environment::Network::Platform
