#pragma once
// The word dictionary of one language: word index to word and word to index. Built once per
// language; CheckWord and FindIndex, which run on every spelled word, are single hash lookups.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Lantrove::Data::Preset {

class IResourceReader;

class WordsContainer {
 public:
  // Loads "Locale/<code>/Levels/words". A missing list gives an empty dictionary (logged).
  WordsContainer(const IResourceReader& resources, const std::string& code);
  // Indexes a word list text directly: one word per line, LF or CR line ends, blank lines skipped.
  explicit WordsContainer(std::string_view listText);

  WordsContainer(const WordsContainer&) = delete;
  WordsContainer& operator=(const WordsContainer&) = delete;

  bool CheckWord(std::u16string_view word) const;
  // The word index, or -1 when the text is not in the list.
  std::int32_t FindIndex(std::u16string_view word) const;
  // The word at an index; nullptr for an index outside the list.
  const std::u16string* FindWord(std::int32_t index) const;

  std::int32_t Count() const { return static_cast<std::int32_t>(_words.size()); }

 private:
  void Index(std::string_view listText);

  std::vector<std::u16string> _words;
  // Keys view into _words, which is never changed after indexing.
  std::unordered_map<std::u16string_view, std::int32_t> _map;
};

}  // namespace Lantrove::Data::Preset
