/*
 * Keeps a stock of hints beside a control value that spending leaves alone, so that control value
 * minus stock tells how many were spent. AddSimpleHints is the path for gains and spending. The
 * short form carries both numbers to another device, where RestoreFromShortJSONNode combines them
 * with the local pair.
 */
#include "game/data/HintsSimplePlayerData.hpp"

#include <algorithm>

#include "game/data/PlayerData.hpp"
#include "game/data/Saturating.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

using Lantrove::Data::Bind;
using ::Platform::Json::Node;
using Attr = Lantrove::Data::InjectFromJSONObjectAttribute;

const Lantrove::Data::BoundProperties& HintsSimplePlayerData::Properties() {
    // Both defaults are 5, so the starting stock counts as received and nothing as spent.
    static const Lantrove::Data::BoundProperties table{
            Bind(&HintsSimplePlayerData::_countSimpleHints, Attr::Int("simple", 5)),
            Bind(&HintsSimplePlayerData::_controlValueSimpleHints, Attr::Int("control", 5)),
    };
    return table;
}

HintsSimplePlayerData::HintsSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, Properties()) {
    InjectPropertiesFromJSONObject(obj);
}

PlayerData& HintsSimplePlayerData::AddSimpleHints(std::int32_t count) {
    if (count == 0) {
        return Player();
    }
    // Widened to 64 bits first so that the sum cannot overflow before it is clamped.
    _countSimpleHints = ClampToInt32(static_cast<std::int64_t>(_countSimpleHints) + count);
    if (count > 0) {
        _controlValueSimpleHints = ClampToInt32(static_cast<std::int64_t>(_controlValueSimpleHints) + count);
    }
    SetHasUpdate();
    SetHasShortUpdate();
    Player().Fire(PlayerSignal::CountHintsUpdate);
    return Player();
}

Node HintsSimplePlayerData::ToShortJSONNode() {
    Node node = Node::Object();
    node.Set("simple", Node::Integer(_countSimpleHints));
    node.Set("cv_simple", Node::Integer(_controlValueSimpleHints));
    return node;
}

bool HintsSimplePlayerData::RestoreFromShortJSONNode(const Node& node) {
    if (!node.IsObject()) {
        return false;
    }
    // 64-bit arithmetic: a remote record may hold any 32-bit values.
    const std::int64_t c = node["simple"].AsInt(0);
    const std::int64_t v = node["cv_simple"].AsInt(0);
    const std::int64_t localC = _countSimpleHints;
    const std::int64_t localV = _controlValueSimpleHints;
    const std::int64_t received = std::max(localV, v);
    // Each side's spending is its control value less its stock, and the greater figure stands for
    // both. With 6 of 8 here and 5 of 10 there, received is 10, spent is max(5, 2) = 5 and held is
    // 5.
    const std::int64_t spent = std::max(v - c, localV - localC);
    if (v < localV && received - spent == localC) {
        return false;
    }
    _controlValueSimpleHints = ClampToInt32(std::max(v, localV));
    // Marked here as well because AddSimpleHints returns early, without marking, when the stock
    // stays the same.
    SetHasUpdate();
    SetHasShortUpdate();
    std::int64_t held = received - spent;
    if (held < 0) {
        // Only a remote record that spent more than it ever received gets here.
        LOG_WARN("hints merge: remote simple={} cv_simple={} would leave {} hints; 0 is kept", c, v, held);
        held = 0;
    }
    AddSimpleHints(ClampToInt32(held - localC));
    return true;
}

}  // namespace Lantrove::Data::Player
