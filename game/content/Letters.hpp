#pragma once
// Text operations on the letters of a level: the fixed-seed shuffle and the smallest multiset
// of dial letters from which every target word can be spelled.
#include <string>
#include <string_view>
#include <vector>

namespace Lantrove::Data::Preset {

// Shuffles the characters with a generator seeded with 1, created anew for every call, so the
// same text always gives the same order.
std::u16string Shuffle(std::u16string_view text);

// The letters needed, in order of first appearance over the words, each repeated as often as
// the word that needs it most; not shuffled.
std::u16string CollectSetLetters(const std::vector<std::u16string>& words);

// CollectSetLetters, then Shuffle: the letters of the dial.
std::u16string CalculateSetLetters(const std::vector<std::u16string>& words);

}  // namespace Lantrove::Data::Preset
