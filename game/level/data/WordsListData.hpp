#pragma once
// The target words of the open level, in level order, with the questions the game controller
// asks of them (which word to hint, which to show in the tutorial, how far the level is).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/data/ISavable.hpp"
#include "game/level/data/WordData.hpp"

namespace Lantrove::GameSystem::Screens::Game::Data {

class WordsListData final : public Lantrove::Data::Player::ISavable {
public:
    // Drops the previous words and takes one word per text, in order.
    void Init(const std::vector<std::u16string>& words);

    const std::vector<std::unique_ptr<WordData>>& Words() const { return _words; }
    // 0..100: found words (prepared stage) over the word count, rounded down; 0 with no words.
    std::int32_t Progress() const;
    bool IsAllSelected() const;

    WordData* FindWord(std::u16string_view word) const;
    // The word whose first revealable letter comes earliest; the earlier word on a tie.
    WordData* FindWordForHint() const;
    // The first word, in level order, with a revealable letter.
    WordData* FindWordForTutorial() const;

    // {"words": [one element per target word]}
    ::Platform::Json::Node CreateObjectForSave() const override;
    // Word i takes element i; shorter arrays leave the rest hidden, longer ones are cut.
    void Restore(const ::Platform::Json::Node& obj) override;

private:
    std::vector<std::unique_ptr<WordData>> _words;
};

// The extra words found in this level, by word index, remembered in the order found.
class ExtraData final : public Lantrove::Data::Player::ISavable {
public:
    void Init();
    // True when the index was not there before.
    bool AddWord(std::int32_t wordId);
    bool Contains(std::int32_t wordId) const;
    const std::vector<std::int32_t>& Words() const { return _order; }

    // {"words": [indices in the order found]}
    ::Platform::Json::Node CreateObjectForSave() const override;
    void Restore(const ::Platform::Json::Node& obj) override;

private:
    std::vector<std::int32_t> _order;
    // The same indices, for a look-up that stays constant however many were found: restoring
    // a record of n indices is then linear.
    std::unordered_set<std::int32_t> _known;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Data
