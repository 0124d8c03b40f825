/*
 * Reads three social-network fields from a JSON node, with false or 0 as fallbacks, and writes
 * them back under the same keys; both sides are mapped by hand, so they must change together.
 */
#include "game/data/SocialSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

using ::Platform::Json::Node;

SocialSimplePlayerData::SocialSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, NoProperties()) {
    _login = obj["login"].AsBool(false);
    _invite = obj["invite"].AsInt(0);
    _vkJoinGroup = obj["vk_join_group"].AsInt(0);
}

Node SocialSimplePlayerData::ToJSONObject() {
    Node obj = Node::Object();
    obj.Set("login", Node::Boolean(_login));
    obj.Set("invite", Node::Integer(_invite));
    obj.Set("vk_join_group", Node::Integer(_vkJoinGroup));
    return obj;
}

}  // namespace Lantrove::Data::Player
