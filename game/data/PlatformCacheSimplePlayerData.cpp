/*
 * Holds achievement progress, pending step counts, scores and the sign-in flag side by side in one
 * JSON object. The setters compare with the stored value first and call SetHasUpdate only on a
 * real change, while taking out a pending count always marks the record and saves at once. The
 * other changes stay in memory until PlayerData::Save runs.
 */
#include "game/data/PlatformCacheSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

using ::Platform::Json::Node;

namespace {
// A missing node is the normal first start and passes silently. Either way the result is an
// object, so the setters can rely on it.
Node ObjectOrEmpty(const Node& obj, const char* what) {
    if (obj.IsObject()) {
        return obj;
    }
    if (!obj.IsMissing()) {
        LOG_WARN("{} record is not an object ({}); it starts empty", what, obj.ToString());
    }
    return Node::Object();
}
}  // namespace

PlatformCacheSimplePlayerData::PlatformCacheSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, NoProperties()), _data(ObjectOrEmpty(obj, "platform_cache")) {}

bool PlatformCacheSimplePlayerData::Logined() const { return _data["logined_new"].AsBool(false); }

PlayerData& PlatformCacheSimplePlayerData::SetLogined() {
    if (!Logined()) {
        SetHasUpdate();
    }
    _data.Set("logined_new", Node::Boolean(true));
    return Player();
}

PlayerData& PlatformCacheSimplePlayerData::ClearLogined() {
    if (Logined()) {
        _data.Remove("logined_new");
        SetHasUpdate();
    }
    return Player();
}

float PlatformCacheSimplePlayerData::GetProgressAchievment(const std::string& key) const {
    return _data[key].AsFloat(0.0F);
}

PlayerData& PlatformCacheSimplePlayerData::SetProgressAchievment(const std::string& key, float progress) {
    // An absent key reads as 0, so a first report of 0 stores nothing; with 0.5 stored, 0.3 and
    // 0.5 are both ignored.
    if (progress > GetProgressAchievment(key)) {
        _data.Set(key, Node::Float(progress));
        SetHasUpdate();
    }
    return Player();
}

PlayerData& PlatformCacheSimplePlayerData::AddCountAchievment(const std::string& key, std::int32_t count) {
    _data.Set(key, Node::Integer(static_cast<std::int64_t>(_data[key].AsInt(0)) + count));
    if (count != 0) {
        SetHasUpdate();
    }
    return Player();
}

std::int32_t PlatformCacheSimplePlayerData::ResetCountAchievmentAndSave(const std::string& key) {
    // The count is read before the key goes, since afterwards the caller holds the only copy.
    const std::int32_t count = _data[key].AsInt(0);
    _data.Remove(key);
    SetHasUpdate();
    Player().Save();
    return count;
}

std::int32_t PlatformCacheSimplePlayerData::GetScore(const std::string& key) const { return _data[key].AsInt(0); }

PlayerData& PlatformCacheSimplePlayerData::SetScore(const std::string& key, std::int32_t score) {
    if (score > GetScore(key)) {
        _data.Set(key, Node::Integer(score));
        SetHasUpdate();
    }
    return Player();
}

}  // namespace Lantrove::Data::Player
