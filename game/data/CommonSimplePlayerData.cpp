/*
 * Binds two saved values to their JSON keys, fills them on construction, and lets the setters mark
 * the record as changed.
 */
#include "game/data/CommonSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"

namespace Lantrove::Data::Player {

using Lantrove::Data::Bind;
using Attr = Lantrove::Data::InjectFromJSONObjectAttribute;

const Lantrove::Data::BoundProperties& CommonSimplePlayerData::Properties() {
    static const Lantrove::Data::BoundProperties table{
            Bind(&CommonSimplePlayerData::_timeRateUs, Attr::Int("time_rate_us", 0)),
            Bind(&CommonSimplePlayerData::_isNotCylon, Attr::Flag("human", false)),
    };
    return table;
}

CommonSimplePlayerData::CommonSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj)
        : BaseSimplePlayerData(player, Properties()) {
    // Runs in the constructor body because the member initializers, which follow the base
    // constructor, would overwrite values injected any earlier.
    InjectPropertiesFromJSONObject(obj);
}

PlayerData& CommonSimplePlayerData::SetTimeRateUs(bool never) {
    // 10,000,000 ticks make one second, so the span is 1,728,000,000,000 ticks.
    constexpr std::int64_t TicksPer48Hours = 48LL * 3600LL * 10000000LL;
    _timeRateUs = never ? -1 : Player().NowTicks() + TicksPer48Hours;
    return SetHasUpdate();
}

PlayerData& CommonSimplePlayerData::SetNotCylon() {
    // A repeated call changes nothing, so it neither marks the record nor fires the signal again.
    if (!_isNotCylon) {
        _isNotCylon = true;
        SetHasUpdate();
        Player().Fire(PlayerSignal::NotCylonUpdate);
    }
    return Player();
}

}  // namespace Lantrove::Data::Player
