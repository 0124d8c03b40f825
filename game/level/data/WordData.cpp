/*
 * Implements the letter cells and the words that own them: their two-stage reveal and found
 * states, the search for the next letter to open, and their saved form. Each cell points back to
 * its word, so a word found at the raw stage closes its cells to further opening. Decisions and
 * saving read the raw stage, while IsOpened and IsSelected read the prepared one. Restore writes
 * into existing cells, so the word must be filled first.
 */
#include "game/level/data/WordData.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Game::Data {

LetterData::LetterData(char16_t value, const WordData* word) : _value(value), _wordData(word) {}

LetterData::LetterData(const LetterData& other, const WordData* word)
        : _value(other._value), _opened(other._opened.RawValue()), _wordData(word) {}

// A cell without a word answers from its own raw stage alone.
bool LetterData::CanOpen() const { return !_opened.RawValue() && (_wordData == nullptr || _wordData->CanOpenLetter()); }

bool LetterData::IsSelected() const { return _wordData != nullptr && _wordData->IsSelected(); }

// A word without letters counts as opened, since all_of is true for an empty range.
bool WordData::IsOpened() const {
    return std::all_of(_letters.begin(), _letters.end(), [](const auto& l) { return l->IsOpened(); });
}

std::int32_t WordData::FindFirstIndexCanOpen() const {
    // The cells of a found word would each refuse through CanOpenLetter as well; testing here
    // skips the scan.
    if (_selected.RawValue()) {
        return -1;
    }
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        if (_letters[i]->CanOpen()) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

LetterData* WordData::FindFirstCanOpen() const {
    const std::int32_t index = FindFirstIndexCanOpen();
    return index < 0 ? nullptr : _letters[static_cast<std::size_t>(index)].get();
}

void WordData::Reset(std::u16string_view word) {
    _value.assign(word);
    // Destroys the old cells, so pointers obtained from LetterAt or FindFirstCanOpen must not be
    // used after a refill.
    _letters.clear();
    _letters.reserve(word.size());
    for (const char16_t c : word) {
        _letters.push_back(std::make_unique<LetterData>(c, this));
    }
    _selected.Set(false, true, true);
}

void WordData::Clear() { Reset(std::u16string_view{}); }

void PreviewWordData::Init(std::u16string_view word) {
    if (_spawned) {
        Clear();
    }
    _spawned = !word.empty();
    Reset(word);
    for (const auto& letter : Letters()) {
        letter->Open();
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Data

namespace Lantrove::GameSystem::Screens::Game::Data {

using ::Platform::Json::Node;

Node LetterData::CreateObjectForSave() const {
    // The raw stage decides, so a reveal that is decided but not yet shown is saved too, and
    // Restore brings it back complete in both stages.
    if (!_opened.RawValue()) {
        return {};
    }
    Node obj = Node::Object();
    obj.Set("opened", Node::Boolean(true));
    return obj;
}

void LetterData::Restore(const Node& obj) {
    if (obj["opened"].AsBool(false)) {
        Open();
    }
}

Node WordData::CreateObjectForSave() const {
    Node obj = Node::Object();
    if (_selected.RawValue()) {
        obj.Set("selected", Node::Boolean(true));
        return obj;
    }
    Node letters = Node::Array();
    for (const auto& letter : _letters) {
        // A hidden cell is written as JSON null (Append stores the missing node as null).
        letters.Append(letter->CreateObjectForSave());
    }
    obj.Set("letters", letters);
    return obj;
}

void WordData::Restore(const Node& obj) {
    if (obj["selected"].AsBool(false)) {
        Select();
        return;
    }
    const Node letters = obj["letters"];
    // Walks the cells, not the saved elements, so surplus elements are ignored. For a four-letter
    // word, [null, {"opened": true}] opens index 1 only.
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        _letters[i]->Restore(letters[i]);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Data
