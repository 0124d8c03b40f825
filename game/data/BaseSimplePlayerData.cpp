/*
 * Keeps two independent change flags, one for the full text and one for the short form. Setting a
 * flag returns the owning player so calls can be chained, while resetting one returns its earlier
 * value so a caller can test and clear it in one step.
 */
#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

bool BaseSimplePlayerData::ResetHasUpdate() {
    const bool was = _hasUpdate;
    _hasUpdate = false;
    return was;
}

bool BaseSimplePlayerData::ResetHasShortUpdate() {
    const bool was = _hasShortUpdate;
    _hasShortUpdate = false;
    return was;
}

PlayerData& BaseSimplePlayerData::SetHasUpdate() {
    _hasUpdate = true;
    return *_player;
}

PlayerData& BaseSimplePlayerData::SetHasShortUpdate() {
    _hasShortUpdate = true;
    return *_player;
}

const Lantrove::Data::BoundProperties& BaseSimplePlayerData::NoProperties() {
    // Static because the base class keeps only a pointer to the table.
    static const Lantrove::Data::BoundProperties none;
    return none;
}

}  // namespace Lantrove::Data::Player
