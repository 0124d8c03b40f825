#include "game/content/WordsContainer.hpp"

#include "game/content/IResourceReader.hpp"
#include "game/content/Utf16.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Preset {

WordsContainer::WordsContainer(const IResourceReader& resources, const std::string& code) {
  const std::string path = "Locale/" + code + "/Levels/words";
  const auto text = resources.ReadText(path);
  if (!text) {
    spdlog::error("word list {} is missing; the language has no words", path);
    return;
  }
  Index(*text);
}

WordsContainer::WordsContainer(std::string_view listText) { Index(listText); }

void WordsContainer::Index(std::string_view listText) {
  const std::u16string all = Text::ToUtf16(listText);
  std::size_t lines = 1;
  for (const char16_t c : all) {
    lines += (c == u'\n') ? 1 : 0;
  }
  _words.reserve(lines);
  std::size_t start = 0;
  const std::size_t n = all.size();
  for (std::size_t i = 0; i <= n; ++i) {
    if (i == n || all[i] == u'\n' || all[i] == u'\r') {
      if (i > start) {
        _words.emplace_back(all, start, i - start);
      }
      start = i + 1;
    }
  }
  _map.reserve(_words.size());
  std::size_t repeated = 0;
  for (std::size_t i = 0; i < _words.size(); ++i) {
    const auto [it, added] = _map.emplace(std::u16string_view(_words[i]), static_cast<std::int32_t>(i));
    if (!added) {
      // A repeated word keeps its first index; the later line still answers FindWord.
      if (++repeated <= 5) {
        spdlog::warn("word list: '{}' at line {} repeats index {}; the first is kept",
                     Text::ToUtf8(_words[i]), i, it->second);
      }
    }
  }
  if (repeated > 5) {
    spdlog::warn("word list: {} repeated words in all", repeated);
  }
}

bool WordsContainer::CheckWord(std::u16string_view word) const { return _map.find(word) != _map.end(); }

std::int32_t WordsContainer::FindIndex(std::u16string_view word) const {
  const auto it = _map.find(word);
  return it == _map.end() ? -1 : it->second;
}

const std::u16string* WordsContainer::FindWord(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _words.size()) {
    return nullptr;
  }
  return &_words[static_cast<std::size_t>(index)];
}

}  // namespace Lantrove::Data::Preset
