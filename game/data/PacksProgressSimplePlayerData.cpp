/*
 * Tracks how many levels of each pack are done, in a JSON object keyed by pack id, and takes over
 * progress from another device. The keys form a gap-free run from "0": the constructor cuts stored
 * data down to such a run, and StartPack adds only the next id. Init must come before progress is
 * recorded or merged, as the pack sizes come from the configuration. CompleteLevel raises the
 * counts and opens packs, and RestoreFromShortJSONNode does its work through it.
 */
#include "game/data/PacksProgressSimplePlayerData.hpp"

#include <algorithm>
#include <string>

#include "game/data/PlayerData.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

using ::Platform::Json::Node;

PacksProgressSimplePlayerData::PacksProgressSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, NoProperties()), _data(Node::Object()) {
    if (!obj.IsObject()) {
        if (!obj.IsMissing()) {
            LOG_WARN("packs_progress is not an object ({}); progress starts empty", obj.ToString());
        }
        return;
    }
    // Keep the gap-free run "0", "1", ... of counts; anything else would make the pack ids
    // disagree with the number of keys.
    for (std::int32_t id = 0;; ++id) {
        const Node value = obj[std::to_string(id)];
        if (value.IsMissing()) {
            break;
        }
        // An unusable count becomes 0 but its key stays, since leaving it out would cut off all
        // later packs.
        std::int32_t count = value.AsInt(0);
        if (!value.IsNumber() || count < 0) {
            LOG_WARN("packs_progress: pack {} holds {}; 0 is used", id, value.ToString());
            count = 0;
        }
        _data.Set(std::to_string(id), Node::Integer(count));
    }
    // For {"0": 12, "1": 3, "3": 5} the loop stops at the missing "2", so "3" is dropped and one
    // entry is reported.
    if (_data.Count() != obj.Count()) {
        LOG_WARN("packs_progress: {} entries outside the run of opened packs were dropped ({})",
                 obj.Count() - _data.Count(), obj.ToString());
    }
}

void PacksProgressSimplePlayerData::Init(const GameConfig& config) {
    // Only the address is kept, so the configuration must outlive its use by this record.
    _gameConfig = &config;
    if (_data.Count() == 0) {
        StartPack(0);
        return;
    }
    // A last pack counted at or beyond its size is done, however the count got there (a merge
    // with bigger packs, packs added by an update, damage): open the next one, as completing
    // its last level would have.
    const std::int32_t last = LastOpenedPackId();
    if (IsDone(last) && last + 1 < CountPacks()) {
        LOG_WARN("packs_progress: pack {} holds {} of its {} levels; it counts as done and pack {} opens", last,
                 GetCurrentLevel(last), Pack(last)->CountLevels, last + 1);
        StartPack(last + 1);
    }
}

bool PacksProgressSimplePlayerData::IsDone(std::int32_t packId) const {
    // An infinite pack is never done, so a count past its size does not open the next pack.
    const PackInfo* pack = Pack(packId);
    return pack != nullptr && !pack->Infinity && IsOpenedPack(packId) && GetCurrentLevel(packId) >= pack->CountLevels;
}

bool PacksProgressSimplePlayerData::IsCompletedPack(std::int32_t packId) const {
    // Packs before the last opened one stay completed even after RestartPack has put their count
    // back to 0.
    return (packId >= 0 && packId < LastOpenedPackId()) || IsDone(packId);
}

std::int32_t PacksProgressSimplePlayerData::CountPacks() const {
    // Before Init there are no packs, so Pack gives null and StartPack and CompleteLevel change
    // nothing.
    return _gameConfig == nullptr ? 0 : static_cast<std::int32_t>(_gameConfig->Packs.size());
}

const PackInfo* PacksProgressSimplePlayerData::Pack(std::int32_t packId) const {
    if (packId < 0 || packId >= CountPacks()) {
        return nullptr;
    }
    return &_gameConfig->Packs[static_cast<std::size_t>(packId)];
}

std::int32_t PacksProgressSimplePlayerData::GetCurrentLevel(std::int32_t packId) const {
    if (packId < 0) {
        return 0;
    }
    return _data[std::to_string(packId)].AsInt(0);
}

PlayerData& PacksProgressSimplePlayerData::StartPack(std::int32_t packId) {
    // Only the id right after the run is accepted: an opened pack keeps its count, and a later id
    // would leave a gap. After the last configured pack nothing opens.
    if (packId == CountOpenedPacks() && packId < CountPacks()) {
        _data.Set(std::to_string(packId), Node::Integer(0));
        SetHasUpdate();
        SetHasShortUpdate();
    }
    return Player();
}

PlayerData& PacksProgressSimplePlayerData::RestartPack(std::int32_t packId) {
    // Only an opened pack has a count to reset; setting another would leave a gap in the keys.
    if (packId >= 0 && packId < CountPacks() && IsOpenedPack(packId)) {
        _data.Set(std::to_string(packId), Node::Integer(0));
        SetHasUpdate();
    }
    return Player();
}

PlayerData& PacksProgressSimplePlayerData::CompleteLevel(std::int32_t packId, std::int32_t level) {
    const PackInfo* pack = Pack(packId);
    if (pack == nullptr || packId > CountOpenedPacks()) {
        LOG_WARN("packs_progress: level {} of pack {} cannot be completed ({} packs configured, {} opened)", level,
                 packId, CountPacks(), CountOpenedPacks());
        return Player();
    }
    // Levels count from 0, so completing level 4 means 5 levels done. Replaying a level already
    // counted changes nothing, and the 64-bit sum keeps level + 1 from overflowing.
    const std::int64_t n64 = static_cast<std::int64_t>(level) + 1;
    if (GetCurrentLevel(packId) >= n64) {
        return Player();
    }
    const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(n64, INT32_MAX));
    _data.Set(std::to_string(packId), Node::Integer(n));
    SetHasUpdate();
    // The short form carries only the last opened pack, so progress in an earlier one does not
    // mark it.
    if (packId == LastOpenedPackId()) {
        SetHasShortUpdate();
        if (!pack->Infinity && n >= pack->CountLevels) {
            StartPack(packId + 1);
        }
    }
    return Player();
}

std::int32_t PacksProgressSimplePlayerData::CalcGlobalLevel(std::int32_t packId, std::int32_t level) const {
    std::int64_t sum = level;
    const std::int32_t upTo = std::min(packId, CountPacks());
    // Adds the sizes of the packs before packId: with packs of 10 and 20 levels, level 3 of pack 2
    // gives 33.
    for (std::int32_t id = 0; id < upTo; ++id) {
        sum += _gameConfig->Packs[static_cast<std::size_t>(id)].CountLevels;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

std::int32_t PacksProgressSimplePlayerData::CalcScore() const {
    // Earlier packs count with their full size here, even if they were restarted.
    return CalcGlobalLevel(LastOpenedPackId(), GetCurrentLevel(LastOpenedPackId()));
}

Node PacksProgressSimplePlayerData::ToShortJSONNode() {
    Node node = Node::Object();
    node.Set("pack_id", Node::Integer(LastOpenedPackId()));
    node.Set("level", Node::Integer(GetCurrentLevel(LastOpenedPackId())));
    return node;
}

bool PacksProgressSimplePlayerData::RestoreFromShortJSONNode(const Node& node) {
    if (!node.IsObject()) {
        // No "packs" in the short form (or not an object): nothing to take over.
        return false;
    }
    std::int32_t p = node["pack_id"].AsInt(0);
    std::int32_t l = node["level"].AsInt(0);
    if (p >= CountPacks()) {
        // Another device with more packs is further on than this configuration reaches: finish
        // every pack known here.
        LOG_WARN("packs merge: pack {} is beyond the {} configured packs; the last one is taken", p, CountPacks());
        p = CountPacks() - 1;
        // With no packs configured p is now -1, and there is nothing to finish.
        if (p < 0) {
            return false;
        }
        l = std::max(l, _gameConfig->Packs[static_cast<std::size_t>(p)].CountLevels);
    }
    const std::int32_t last = LastOpenedPackId();
    const bool changed = p > last || (p == last && l != GetCurrentLevel(last));
    // CompleteLevel refuses a pack further on than the next unopened one, so the packs in between
    // are filled in order. Going from pack 1 to a remote pack 3 at level 4, packs 1 and 2 get
    // their full size and pack 3 then gets 4.
    for (std::int32_t q = std::max(last, 0); q < p; ++q) {
        CompleteLevel(q, _gameConfig->Packs[static_cast<std::size_t>(q)].CountLevels - 1);
    }
    if (p >= 0 && l > 0) {
        // l is a number of levels done while CompleteLevel takes a level counted from 0, hence the
        // minus 1.
        CompleteLevel(p, l - 1);
    }
    return changed;
}

}  // namespace Lantrove::Data::Player
