#include "game/data/GiftSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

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
    if (_maxValue != -1 && _maxValue < 1) {
        LOG_WARN("gift record: stored target {} is not usable; the remote value is taken", _maxValue);
    }
    if (_maxValue < 1) {
        _maxValue = remote.CountLevels4Gift();
    }
}

PlayerData& GiftSimplePlayerData::AddValue() {
    if (_currentValue < _maxValue) {
        ++_currentValue;
        SetHasUpdate();
    }
    return Player();
}

PlayerData& GiftSimplePlayerData::ResetValue() {
    _currentValue = 0;
    _maxValue = Player().Remote().CountLevels4Gift();
    return SetHasUpdate();
}

}  // namespace Lantrove::Data::Player
