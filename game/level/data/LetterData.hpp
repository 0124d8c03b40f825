#pragma once
// One letter cell of a target word (or of the preview word): its character and whether it is
// revealed, in two stages (decided / shown).
#include "game/data/ISavable.hpp"
#include "game/data/PreparingValue.hpp"

namespace Lantrove::GameSystem::Screens::Game::Data {

class WordData;

class LetterData final : public Lantrove::Data::Player::ISavable {
public:
    // A hidden cell of `word` (non-owning; the word owns its cells).
    LetterData(char16_t value, const WordData* word);
    // A cell with the character of `other`, both stages set to other's raw stage.
    LetterData(const LetterData& other, const WordData* word);

    LetterData(const LetterData&) = delete;
    LetterData& operator=(const LetterData&) = delete;

    char16_t Value() const { return _value; }
    bool IsOpened() const { return _opened.PreparedValue(); }
    // Not yet being revealed and the owning word not yet found.
    bool CanOpen() const;
    bool IsSelected() const;
    Lantrove::Data::PreparingValue<bool>& Opened() { return _opened; }
    const Lantrove::Data::PreparingValue<bool>& Opened() const { return _opened; }
    const WordData* Word() const { return _wordData; }

    bool StartOpening() { return _opened.SetRawValue(true); }
    void CompleteOpening() { _opened.SetPreparedValue(true); }
    void Open() { _opened.Set(true, true, true); }

    // {"opened": true} for a revealed cell (raw stage), none for a hidden one.
    ::Platform::Json::Node CreateObjectForSave() const override;
    // Reveals the cell when the object says "opened": true.
    void Restore(const ::Platform::Json::Node& obj) override;

private:
    char16_t _value;
    Lantrove::Data::PreparingValue<bool> _opened{false};
    const WordData* _wordData;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Data
