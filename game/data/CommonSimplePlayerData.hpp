#pragma once
// The "common" record: when the rate-us prompt may appear, and whether the player has shown to
// be a person (spelled a target word of three or more letters).
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

class CommonSimplePlayerData final : public BaseSimplePlayerData {
public:
    CommonSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return CreateJSONObjectFromProperties(); }

    // Ticks from which the rate-us prompt may appear; -1 means never.
    std::int64_t TimeRateUs() const { return _timeRateUs; }
    bool IsNotCylon() const { return _isNotCylon; }

    // never: -1; otherwise now plus 48 hours.
    PlayerData& SetTimeRateUs(bool never);
    PlayerData& SetNotCylon();

private:
    static const Lantrove::Data::BoundProperties& Properties();

    std::int64_t _timeRateUs = 0;
    bool _isNotCylon = false;
};

}  // namespace Lantrove::Data::Player
