#pragma once
// Base of every record of the player record: one JSON text under its own preferences key. It
// remembers whether it changed since it was last written (HasUpdate) and whether its part of
// the short form changed since the last synchronisation (HasShortUpdate). Operations that
// change a record mark it and return the owning PlayerData, so the caller can then Save().
#include "game/data/BaseJSONData.hpp"

namespace Lantrove::Data::Player {

class PlayerData;

class BaseSimplePlayerData : public Lantrove::Data::BaseJSONData {
public:
    // The node of this record in the short form; the missing node when it takes no part.
    virtual ::Platform::Json::Node ToShortJSONNode() { return {}; }
    // Merges a short-form node (the missing node when absent); answers whether anything changed.
    virtual bool RestoreFromShortJSONNode(const ::Platform::Json::Node& node) {
        (void)node;
        return false;
    }

    PlayerData& Player() const { return *_player; }
    bool HasUpdate() const { return _hasUpdate; }
    bool HasShortUpdate() const { return _hasShortUpdate; }
    // Clear the flag, answering whether it was set.
    bool ResetHasUpdate();
    bool ResetHasShortUpdate();

protected:
    // `player` owns the record and outlives it.
    BaseSimplePlayerData(PlayerData& player, const Lantrove::Data::BoundProperties& properties)
            : BaseJSONData(properties), _player(&player) {}

    virtual PlayerData& SetHasUpdate();
    PlayerData& SetHasShortUpdate();
    static const Lantrove::Data::BoundProperties& NoProperties();

private:
    PlayerData* _player;
    bool _hasUpdate = false;
    bool _hasShortUpdate = false;
};

}  // namespace Lantrove::Data::Player
