#pragma once
// One entry of the ordered pack list of the game configuration; the pack id is its position.
#include <cstdint>
#include <string>
#include <vector>

namespace Lantrove::Data {

struct PackColor {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;
};

struct PackInfo {
    std::string Icon;
    std::int32_t CountLetters = 0;
    std::int32_t CountLevels = 1;
    PackColor Color;
    bool Infinity = false;

    // n for an ordinary pack; n mod CountLevels for an infinite one.
    std::int32_t CalcNormalizedLevel(std::int32_t n) const;
    // Full loops done: n div CountLevels.
    std::int32_t CalcLoopNumber(std::int32_t n) const;
    // Share of the pack done, 0..1; for an infinite pack the share of the current loop, with a
    // finished loop counting as full when includeOne is set.
    float CalcProgress(std::int32_t n, bool includeOne) const;
};

// Reads the pack list from its JSON text: an array of {"Icon", "CountLetters", "CountLevels",
// "Color", "Infinity"}. Entries with a CountLevels below 1 are given 1 (logged); a text that is
// not an array gives an empty list (logged).
std::vector<PackInfo> ParsePackList(const std::string& jsonText);

}  // namespace Lantrove::Data
