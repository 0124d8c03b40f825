/*
 * Keeps the level's target words in list order, reports how many are found and picks the word a
 * spelling, a hint or the tutorial refers to, and keeps the ids of the extra words beside them.
 */
#include "game/level/WordsListData.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Game::Data {

void WordsListData::Init(const std::vector<std::u16string>& words) {
  // Destroys the previous words, so pointers obtained earlier from the Find methods must not be
  // used after this.
  _words.clear();
  _words.reserve(words.size());
  for (const auto& word : words) {
    _words.push_back(std::make_unique<WordData>(word));
  }
}

// Whole percent, rounded down: 2 of 3 words found gives 66. The lower bound of 1 on the count
// keeps an empty list from dividing by zero, and it reports 0.
std::int32_t WordsListData::Progress() const {
  const auto found = std::count_if(_words.begin(), _words.end(), [](const auto& w) { return w->IsSelected(); });
  const auto count = std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(_words.size()));
  return static_cast<std::int32_t>(100 * found / count);
}

bool WordsListData::IsAllSelected() const {
  return std::all_of(_words.begin(), _words.end(), [](const auto& w) { return w->IsSelected(); });
}

WordData* WordsListData::FindWord(std::u16string_view word) const {
  for (const auto& w : _words) {
    if (w->Value() == word) {
      return w.get();
    }
  }
  return nullptr;
}

// Picks the word whose first openable letter comes earliest; the strict comparison leaves ties to
// the word nearer the front. First openable indexes 2, 0, -1, 0 give the second word; null means
// every word answered -1.
WordData* WordsListData::FindWordForHint() const {
  WordData* best = nullptr;
  std::int32_t bestIndex = -1;
  for (const auto& w : _words) {
    const std::int32_t index = w->FindFirstIndexCanOpen();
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

void ExtraData::Init() { _order.clear(); }

// False means the id was already held and the order is unchanged.
bool ExtraData::AddWord(std::int32_t wordId) {
  if (Contains(wordId)) {
    return false;
  }
  _order.push_back(wordId);
  return true;
}

bool ExtraData::Contains(std::int32_t wordId) const {
  return std::find(_order.begin(), _order.end(), wordId) != _order.end();
}

}  // namespace Lantrove::GameSystem::Screens::Game::Data
