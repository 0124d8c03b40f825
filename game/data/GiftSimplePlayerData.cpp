/*
 * Counts steps towards a target that is chosen when a round begins. Construction injects the
 * stored pair, Init supplies a target when the stored one is below 1, AddValue counts up to it,
 * and ResetValue starts the next round. Init and ResetValue read the target through the same
 * check, so a remote value below 1 does not become the target.
 */
#include "game/data/GiftSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

namespace {
// The remote target, unless it is below 1 (it would pay out without end): then the built-in one.
std::int32_t UsableCountLevels4Gift(const IEconomyConfig& remote) {
    const std::int32_t value = remote.CountLevels4Gift();
    if (value >= 1) {
        return value;
    }
    const std::int32_t fallback = DefaultEconomyConfig().CountLevels4Gift();
    LOG_WARN("gift record: the remote target {} is not usable; {} is taken", value, fallback);
    return fallback;
}
}  // namespace

using Lantrove::Data::Bind;
using ::Platform::Json::Node;
using Attr = Lantrove::Data::InjectFromJSONObjectAttribute;

const Lantrove::Data::BoundProperties& GiftSimplePlayerData::Properties() {
    static const Lantrove::Data::BoundProperties table{
            Bind(&GiftSimplePlayerData::_currentValue, Attr::Int("current", 0)),
            Bind(&GiftSimplePlayerData::_maxValue, Attr::Int("max", -1)),
    };
    return table;
}

GiftSimplePlayerData::GiftSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, Properties()) {
    InjectPropertiesFromJSONObject(obj);
}

void GiftSimplePlayerData::Init(const IEconomyConfig& remote) {
    // -1 is the default of a record that has no target yet, so it is replaced without a warning.
    if (_maxValue != -1 && _maxValue < 1) {
        LOG_WARN("gift record: stored target {} is not usable; the remote value is taken", _maxValue);
    }
    if (_maxValue < 1) {
        _maxValue = UsableCountLevels4Gift(remote);
    }
}

PlayerData& GiftSimplePlayerData::AddValue() {
    // Before Init the target can still be -1; then 0 < -1 fails and nothing is counted.
    if (_currentValue < _maxValue) {
        ++_currentValue;
        SetHasUpdate();
    }
    return Player();
}

PlayerData& GiftSimplePlayerData::ResetValue() {
    _currentValue = 0;
    // A changed remote target is picked up at the start of a round; one under way keeps the target
    // it has.
    _maxValue = UsableCountLevels4Gift(Player().Remote());
    return SetHasUpdate();
}

}  // namespace Lantrove::Data::Player
