#pragma once
// The word dictionary of one language: word index to word and word to index. Built once per
// language; CheckWord and FindIndex, which run on every spelled word, are single hash lookups.
//
// The largest lists hold close to half a million words, so the index keeps no object per word:
// all words sit end to end in one buffer of 16-bit characters, a word index selects a pair of
// neighbouring offsets into it, and the word-to-index table is an open-addressing array of word
// indices sized to the word count.
#include <cstdint>
#include <optional>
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
    // The word at an index (a view into the container, valid for its lifetime); no word for an
    // index outside the list.
    std::optional<std::u16string_view> FindWord(std::int32_t index) const;

    std::int32_t Count() const { return static_cast<std::int32_t>(_offsets.size()) - 1; }
    // Bytes held by the index (text, offsets, table), for the memory figures.
    std::size_t MemoryBytes() const;

private:
    void Index(std::string_view listText);
    std::u16string_view Word(std::uint32_t index) const {
        return std::u16string_view(_text).substr(_offsets[index], _offsets[index + 1] - _offsets[index]);
    }
    static std::uint64_t Hash(std::u16string_view word);
    // The slot of `word` in _slots: the one holding its index, or the empty one where it belongs.
    std::size_t Probe(std::u16string_view word, std::uint64_t hash) const;

    std::u16string _text;                    // every word, end to end, no separators
    std::vector<std::uint32_t> _offsets{0};  // word i is _text[_offsets[i], _offsets[i + 1])
    // Word to index, at most two thirds full: per slot the word index + 1 (0 empty) in the low
    // _indexBits bits and, above them, a few bits of the word's hash, so probing past other
    // words rarely has to read their text (a lookup is one hash and, mostly, one comparison).
    std::uint32_t Slot(std::uint32_t index, std::uint64_t hash) const;
    std::vector<std::uint32_t> _slots;
    int _indexBits = 32;
};

}  // namespace Lantrove::Data::Preset
