#pragma once
// The word dictionary of one language: word index to word and word to index. Built once per
// language; CheckWord and FindIndex, which run on every spelled word, are single hash lookups.
#include <cstdint>
#include <string>
#include <string_view>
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
    static std::uint64_t Hash(std::u16string_view word);
    // The slot of `word` in _slots: the one holding its index, or the empty one where it belongs.
    std::size_t Probe(std::u16string_view word, std::uint64_t hash) const;

    std::vector<std::u16string> _words;
    // Word to index: an open-addressing table of word indices (-1 empty), at most half full, so
    // a lookup is one hash and, almost always, one comparison.
    std::vector<std::int32_t> _slots;
    std::size_t _mask = 0;
};

}  // namespace Lantrove::Data::Preset
