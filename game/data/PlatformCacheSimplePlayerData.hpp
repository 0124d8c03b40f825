#pragma once
// The "platform_cache" record: what was reported to the platform game services, kept locally
// so nothing is lost while the player is signed out. Keys are achievement and leaderboard
// identifiers (progress, pending steps, best score) and "logined_new" (signed in once).
#include <cstdint>
#include <string>

#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

class PlatformCacheSimplePlayerData final : public BaseSimplePlayerData {
public:
    PlatformCacheSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return _data; }

    bool Logined() const;
    PlayerData& SetLogined();
    // The player signed out: no silent sign-in at the next start.
    PlayerData& ClearLogined();

    float GetProgressAchievment(const std::string& key) const;
    // Keeps the larger progress.
    PlayerData& SetProgressAchievment(const std::string& key, float progress);
    PlayerData& AddCountAchievment(const std::string& key, std::int32_t count);
    // Takes the pending count out of the cache, saves the player record at once, answers it.
    std::int32_t ResetCountAchievmentAndSave(const std::string& key);
    std::int32_t GetScore(const std::string& key) const;
    // Keeps the larger score.
    PlayerData& SetScore(const std::string& key, std::int32_t score);

private:
    ::Platform::Json::Node _data;
};

}  // namespace Lantrove::Data::Player
