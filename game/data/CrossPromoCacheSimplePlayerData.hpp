#pragma once
#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

// The "cross_promo_cache" record: the last cross-promotion answer of the game server, as it came.
class CrossPromoCacheSimplePlayerData final : public BaseSimplePlayerData {
public:
    CrossPromoCacheSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return _data; }

    bool HasValue() const { return _data.IsObject() && _data.Count() > 0; }
    const ::Platform::Json::Node& Value() const { return _data; }
    PlayerData& Update(const ::Platform::Json::Node& obj);

private:
    ::Platform::Json::Node _data;
};

}  // namespace Lantrove::Data::Player
