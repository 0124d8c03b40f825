/*
 * Keeps a whole JSON object as the record instead of bound properties, and replaces it as a unit
 * with a signal.
 */
#include "game/data/CrossPromoCacheSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

using ::Platform::Json::Node;

namespace {
Node ObjectOrEmpty(const Node& obj) {
    if (obj.IsObject()) {
        return obj;
    }
    // A missing node gives an empty record silently; only a value of another kind is logged.
    if (!obj.IsMissing()) {
        LOG_WARN("cross_promo_cache record is not an object ({}); it starts empty", obj.ToString());
    }
    return Node::Object();
}
}  // namespace

CrossPromoCacheSimplePlayerData::CrossPromoCacheSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, NoProperties()), _data(ObjectOrEmpty(obj)) {}

PlayerData& CrossPromoCacheSimplePlayerData::Update(const Node& obj) {
    // Nothing is merged: keys absent from the new answer are gone, and a non-object empties the
    // record.
    _data = obj.IsObject() ? obj : Node::Object();
    SetHasUpdate();
    Player().Fire(PlayerSignal::CrossPromoUpdate);
    return Player();
}

}  // namespace Lantrove::Data::Player
