#pragma once
// The "gift" record: levels completed towards the next gift, and how many it takes.
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"
#include "game/data/PlayerServices.hpp"

namespace Lantrove::Data::Player {

class GiftSimplePlayerData final : public BaseSimplePlayerData {
public:
    GiftSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return CreateJSONObjectFromProperties(); }

    // Takes the target from the remote configuration while it has none.
    void Init(const IEconomyConfig& remote);

    std::int32_t CurrentValue() const { return _currentValue; }
    std::int32_t MaxValue() const { return _maxValue; }

    // One more level; the meter stops at its maximum.
    PlayerData& AddValue();
    // The gift was collected: back to 0 with a target read anew.
    PlayerData& ResetValue();

private:
    static const Lantrove::Data::BoundProperties& Properties();

    std::int32_t _currentValue = 0;
    std::int32_t _maxValue = -1;
};

}  // namespace Lantrove::Data::Player
