#pragma once
// What the pack completion dialog shows, shared with its parts: the pack, the index of the level
// just completed (for an endless pack the raw count of levels done before it, which may pass the
// pack's size) and whether the level moved the gift meter.
#include <cstdint>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

struct SimpleCompleteLevelData {
    std::int32_t PackId = 0;
    std::int32_t Level = 0;
    bool WithGift = false;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
