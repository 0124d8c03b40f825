/*
 * Keeps the level's target words and the extra words found, and answers which word to hint and how
 * far the level is. The target words stay in level order, and saving relies on it: a saved element
 * belongs to a word by position alone. Init must therefore run with the same words before Restore.
 * Extra words are held as a list for the order and a set for look-ups; AddWord fills both
 * together.
 */
#include "game/level/data/WordsListData.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"

namespace Lantrove::GameSystem::Screens::Game::Data {

void WordsListData::Init(const std::vector<std::u16string>& words) {
    _words.clear();
    _words.reserve(words.size());
    for (const auto& word : words) {
        _words.push_back(std::make_unique<WordData>(word));
    }
}

std::int32_t WordsListData::Progress() const {
    const auto found = std::count_if(_words.begin(), _words.end(), [](const auto& w) { return w->IsSelected(); });
    // At least 1, so that an empty list divides 0 by 1 instead of by zero.
    const auto count = std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(_words.size()));
    // Multiplying before the integer division keeps the fraction: 2 of 3 words give 200 / 3 = 66,
    // where 2 / 3 first would give 0.
    return static_cast<std::int32_t>(100 * found / count);
}

// True for an empty list, although Progress gives 0 there.
bool WordsListData::IsAllSelected() const {
    return std::all_of(_words.begin(), _words.end(), [](const auto& w) { return w->IsSelected(); });
}

WordData* WordsListData::FindWord(std::u16string_view word) const {
    for (const auto& w : _words) {
        // An exact comparison of characters, with no case folding; of two equal words the first is
        // returned.
        if (w->Value() == word) {
            return w.get();
        }
    }
    return nullptr;
}

WordData* WordsListData::FindWordForHint() const {
    WordData* best = nullptr;
    std::int32_t bestIndex = -1;
    for (const auto& w : _words) {
        const std::int32_t index = w->FindFirstIndexCanOpen();
        // The null test admits the first candidate, as no index is below the initial -1. The
        // strict comparison keeps the earlier word on a tie: first indices 2, 0, 0 pick the second
        // word.
        if (index != -1 && (best == nullptr || index < bestIndex)) {
            best = w.get();
            bestIndex = index;
        }
    }
    return best;
}

WordData* WordsListData::FindWordForTutorial() const {
    for (const auto& w : _words) {
        if (w->FindFirstIndexCanOpen() != -1) {
            return w.get();
        }
    }
    return nullptr;
}

void ExtraData::Init() {
    _order.clear();
    _known.clear();
}

bool ExtraData::AddWord(std::int32_t wordId) {
    // A repeated index leaves before the list is touched, so list and set hold the same indices
    // without duplicates.
    if (!_known.insert(wordId).second) {
        return false;
    }
    _order.push_back(wordId);
    return true;
}

bool ExtraData::Contains(std::int32_t wordId) const { return _known.count(wordId) != 0; }

}  // namespace Lantrove::GameSystem::Screens::Game::Data

namespace Lantrove::GameSystem::Screens::Game::Data {

using ::Platform::Json::Node;

Node WordsListData::CreateObjectForSave() const {
    Node words = Node::Array();
    for (const auto& word : _words) {
        words.Append(word->CreateObjectForSave());
    }
    Node obj = Node::Object();
    obj.Set("words", words);
    return obj;
}

void WordsListData::Restore(const Node& obj) {
    const Node words = obj["words"];
    for (std::size_t i = 0; i < _words.size(); ++i) {
        _words[i]->Restore(words[i]);
    }
}

Node ExtraData::CreateObjectForSave() const {
    Node words = Node::Array();
    for (const std::int32_t id : _order) {
        words.Append(Node::Integer(id));
    }
    Node obj = Node::Object();
    obj.Set("words", words);
    return obj;
}

void ExtraData::Restore(const Node& obj) {
    // Restoring replaces what was collected so far; it does not merge.
    Init();
    const auto elements = obj["words"].Elements();
    _order.reserve(elements.size());
    _known.reserve(elements.size());
    for (const auto& element : elements) {
        if (!element.IsNumber()) {
            LOG_WARN("level progress: extra word {} is not a word index; dropped", element.ToString());
            continue;
        }
        // Going through AddWord drops repeats in the record: [7, 3, 7] restores as 7, 3.
        AddWord(element.AsInt(0));
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Data
