/*
 * Keeps a point meter whose capacity comes from the remote configuration and is then stored with
 * the record. Construction injects the stored values, and Init must follow to replace a capacity
 * below 1 before the meter is used. AddValue may carry the meter past its capacity; SubMaxValue
 * takes one capacity off and leaves the rest for the next round.
 */
#include "game/data/ExtraSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"
#include "game/data/Saturating.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

namespace {
// The remote capacity, unless it is below 1 (it would pay out without end): then the built-in one.
std::int32_t UsableMaxValueExtra(const IEconomyConfig& remote) {
    const std::int32_t value = remote.MaxValueExtra();
    if (value >= 1) {
        return value;
    }
    // The built-in value is returned without a check of its own, so it has to stay at 1 or more.
    const std::int32_t fallback = DefaultEconomyConfig().MaxValueExtra();
    LOG_WARN("extra record: the remote capacity {} is not usable; {} is taken", value, fallback);
    return fallback;
}
}  // namespace

using Lantrove::Data::Bind;
using ::Platform::Json::Node;
using Attr = Lantrove::Data::InjectFromJSONObjectAttribute;

const Lantrove::Data::BoundProperties& ExtraSimplePlayerData::Properties() {
    static const Lantrove::Data::BoundProperties table{
            Bind(&ExtraSimplePlayerData::_currentValue, Attr::Int("current", 0)),
            Bind(&ExtraSimplePlayerData::_maxValue, Attr::Int("max", -1)),
            Bind(&ExtraSimplePlayerData::_shown, Attr::Flag("shown", false)),
            Bind(&ExtraSimplePlayerData::_dialogShown, Attr::Flag("dialog_shown", false)),
    };
    return table;
}

ExtraSimplePlayerData::ExtraSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, Properties()) {
    InjectPropertiesFromJSONObject(obj);
}

void ExtraSimplePlayerData::Init(const IEconomyConfig& remote) {
    // -1 is "not set yet"; any other capacity below 1 is damage and would pay out without end.
    if (_maxValue != -1 && _maxValue < 1) {
        LOG_WARN("extra record: stored capacity {} is not usable; the remote value is taken", _maxValue);
    }
    if (_maxValue < 1) {
        _maxValue = UsableMaxValueExtra(remote);
    }
}

PlayerData& ExtraSimplePlayerData::AddValue(std::int32_t count) {
    // There is no cap at _maxValue: 8 points of 10 plus 5 give 13, and SubMaxValue later leaves 3.
    _currentValue = SaturatingAdd(_currentValue, count);
    return SetHasUpdate();
}

PlayerData& ExtraSimplePlayerData::SubMaxValue() {
    // The old capacity comes off before the new one is read, because the points were gathered
    // against it. The cast precedes the minus sign, as the negative of the lowest 32-bit value
    // does not fit in 32 bits.
    _currentValue = SaturatingAdd(_currentValue, -static_cast<std::int64_t>(_maxValue));
    _maxValue = UsableMaxValueExtra(Player().Remote());
    return SetHasUpdate();
}

PlayerData& ExtraSimplePlayerData::SetShown() {
    if (!_shown) {
        _shown = true;
        SetHasUpdate();
    }
    return Player();
}

PlayerData& ExtraSimplePlayerData::SetDialogShown() {
    if (!_dialogShown) {
        _dialogShown = true;
        SetHasUpdate();
    }
    return Player();
}

}  // namespace Lantrove::Data::Player
