#pragma once
// One target word of the level: its text, its letter cells in word order and whether it is
// found (in two stages: decided / shown).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/PreparingValue.hpp"
#include "game/level/data/LetterData.hpp"

namespace Lantrove::GameSystem::Screens::Game::Data {

class WordData : public Lantrove::Data::Player::ISavable {
public:
    WordData() = default;
    explicit WordData(std::u16string_view word) { Reset(word); }
    virtual ~WordData() = default;

    WordData(const WordData&) = delete;
    WordData& operator=(const WordData&) = delete;

    const std::u16string& Value() const { return _value; }
    // Cells are owned by the word and keep their addresses until the word is re-filled.
    const std::vector<std::unique_ptr<LetterData>>& Letters() const { return _letters; }
    LetterData* LetterAt(std::size_t index) const { return index < _letters.size() ? _letters[index].get() : nullptr; }

    bool IsSelected() const { return _selected.PreparedValue(); }
    bool CanSelect() const { return !_selected.RawValue(); }
    bool CanOpenLetter() const { return !_selected.RawValue(); }
    // Every letter shown as revealed (possibly all by hints, without the word being spelled).
    bool IsOpened() const;
    Lantrove::Data::PreparingValue<bool>& Selected() { return _selected; }
    const Lantrove::Data::PreparingValue<bool>& Selected() const { return _selected; }

    bool StartSelecting() { return _selected.SetRawValue(true); }
    void CompleteSelecting() { _selected.SetPreparedValue(true); }
    void Select() { _selected.Set(true, true, true); }

    // -1 when the word is found (raw) or has no revealable letter; else the first such index.
    std::int32_t FindFirstIndexCanOpen() const;
    LetterData* FindFirstCanOpen() const;

    // {"selected": true} for a found word (raw stage), else {"letters": [cell or null, ...]}.
    ::Platform::Json::Node CreateObjectForSave() const override;
    // Applies a saved state in both stages; missing elements leave cells hidden.
    void Restore(const ::Platform::Json::Node& obj) override;

protected:
    // Re-fills the word: new hidden cells, one per character, and not found in either stage.
    void Reset(std::u16string_view word);
    void Clear();

private:
    std::u16string _value;
    std::vector<std::unique_ptr<LetterData>> _letters;
    Lantrove::Data::PreparingValue<bool> _selected{false};
};

// The word being spelled on the dial: a word whose letters are all shown.
class PreviewWordData : public WordData {
public:
    // Replaces the letters by those of `word`, all revealed; the empty text empties it.
    void Init(std::u16string_view word);
    bool Spawned() const { return _spawned; }

private:
    bool _spawned = false;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Data
