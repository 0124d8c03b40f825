/*
 * Merges the letter counts of a level's target words, keeping for each letter the highest count
 * that one word needs, then shuffles the resulting string with a fixed seed. The order of first
 * appearance is the shuffle's input, so a change to the merge order can rearrange the dials of
 * existing levels.
 */
#include "game/content/Letters.hpp"

#include <algorithm>
#include <utility>

#include "framework/components/ExtensionsMethods.hpp"

namespace Lantrove::Data::Preset {

namespace {

// A small table from letter to count that keeps the order letters were entered in. Levels
// have a handful of distinct letters, so a linear scan beats hashing.
class OrderedCounts {
public:
    int* Find(char16_t letter) {
        auto it = std::find_if(_items.begin(), _items.end(), [&](const auto& p) { return p.first == letter; });
        return it == _items.end() ? nullptr : &it->second;
    }
    // The returned reference holds only until the next new letter is added, since the vector may
    // then reallocate.
    int& At(char16_t letter) {
        if (int* found = Find(letter)) {
            return *found;
        }
        _items.emplace_back(letter, 0);
        return _items.back().second;
    }
    const std::vector<std::pair<char16_t, int>>& Items() const { return _items; }

private:
    std::vector<std::pair<char16_t, int>> _items;
};

}  // namespace

std::u16string Shuffle(std::u16string_view text) { return Tindrel::Components::ExtensionsMethods::Shuffle(text); }

std::u16string CollectSetLetters(const std::vector<std::u16string>& words) {
    OrderedCounts needed;
    for (const auto& word : words) {
        OrderedCounts inWord;
        for (const char16_t letter : word) {
            // The count restarts with each word, so the merge takes a maximum and not a sum:
            // "noon" followed by "no" leaves n at 2 and o at 2, giving "nnoo".
            const int count = ++inWord.At(letter);
            int* have = needed.Find(letter);
            if (have == nullptr) {
                needed.At(letter) = count;
            } else if (*have < count) {
                *have = count;
            }
        }
    }
    std::u16string out;
    for (const auto& [letter, count] : needed.Items()) {
        out.append(static_cast<std::size_t>(count), letter);
    }
    return out;
}

std::u16string CalculateSetLetters(const std::vector<std::u16string>& words) {
    return Shuffle(CollectSetLetters(words));
}

}  // namespace Lantrove::Data::Preset
