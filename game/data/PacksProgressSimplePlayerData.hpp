#pragma once
// The "packs_progress" record: which packs are open and how many levels of each the player has
// completed. Stored as {"0":40,"1":40,"2":17}: the keys are the opened pack ids, a gap-free run
// from "0"; each value is also the index of the pack's next level. A count at or beyond the
// pack's size means the pack is done (the next one opens).
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"
#include "game/data/PlayerServices.hpp"

namespace Lantrove::Data::Player {

class PacksProgressSimplePlayerData final : public BaseSimplePlayerData {
public:
    PacksProgressSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return _data; }
    // {"pack_id": last opened pack, "level": its current level}
    ::Platform::Json::Node ToShortJSONNode() override;
    // Moves forward to the other device's position; never back.
    bool RestoreFromShortJSONNode(const ::Platform::Json::Node& node) override;

    // `config` outlives the record. Opens pack 0 when nothing is open.
    void Init(const GameConfig& config);

    std::int32_t CountOpenedPacks() const { return static_cast<std::int32_t>(_data.Count()); }
    std::int32_t LastOpenedPackId() const { return CountOpenedPacks() - 1; }
    bool IsOpenedPack(std::int32_t packId) const { return packId < CountOpenedPacks(); }
    // Every opened pack before the last one, and an ordinary pack whose count reached its size.
    bool IsCompletedPack(std::int32_t packId) const;
    std::int32_t GetCurrentLevel(std::int32_t packId) const;

    PlayerData& StartPack(std::int32_t packId);
    PlayerData& RestartPack(std::int32_t packId);
    // `level` is the index of the level just completed.
    PlayerData& CompleteLevel(std::int32_t packId, std::int32_t level);

    std::int32_t CalcGlobalLevel(std::int32_t packId, std::int32_t level) const;
    std::int32_t CalcScore() const;

private:
    std::int32_t CountPacks() const;
    const PackInfo* Pack(std::int32_t packId) const;
    // An opened ordinary pack whose count is at or beyond its size.
    bool IsDone(std::int32_t packId) const;

    ::Platform::Json::Node _data;
    const GameConfig* _gameConfig = nullptr;
};

}  // namespace Lantrove::Data::Player
