#pragma once
// The word dictionary of one language: word index to word and word to index. CheckWord and
// FindIndex, which run on every spelled word, are single hash lookups.
//
// The largest lists hold close to half a million words, so the index keeps no object per word:
// the words sit end to end in one byte buffer, each stored as what it does not share with the
// word before it (a byte for the length shared, a byte for the rest's; a list is sorted, so this
// is 40-50% of the text) and every sixteenth whole, with its position kept: a word is rebuilt
// from the last whole one before it. The word-to-index table is an open-addressing array of word
// indices sized to the word count. A list's alphabet is small (26 to 40 letters in the shipped
// languages), so each character is stored as one byte, its place in the list's own alphabet; a
// list of more than 255 distinct characters falls back to two bytes a character.
//
// Indexing the largest list takes tens of milliseconds, more than a frame, so it can be built in
// steps (Begin, then Continue slice by slice: WordsIndexer does so on a worker thread and hands
// the container over once it is complete): first the text is decoded, then the table filled.
// Lookups made before the build has ended still answer for the whole list: a word index is
// answered once the text is decoded (a lookup during decoding finishes the decoding first, the
// caller waits), and a word not yet in the table is looked for among the words still to be
// inserted. A build, and the lookups made during it, run on one thread; a complete index is only
// read, from any number of threads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lantrove::Data::Preset {

class IResourceReader;

class WordsContainer {
public:
    // Loads "Locale/<code>/Levels/words" and indexes it at once. A missing list gives an empty
    // dictionary (logged).
    WordsContainer(const IResourceReader& resources, const std::string& code);
    // Indexes a word list text at once: one word per line, LF or CR line ends, blank lines skipped.
    explicit WordsContainer(std::string_view listText);
    // A build in steps of a list text, or of the language's list (read by the first step or
    // lookup, not here: the largest is 4 MB; `resources` must outlive the container's build).
    static std::unique_ptr<WordsContainer> Begin(std::string listText);
    static std::unique_ptr<WordsContainer> Begin(const IResourceReader& resources, const std::string& code);

    WordsContainer(const WordsContainer&) = delete;
    WordsContainer& operator=(const WordsContainer&) = delete;

    // Carries the build on by up to `steps` steps (a line decoded or a word inserted); answers
    // whether the index is complete.
    bool Continue(std::size_t steps);
    bool Ready() const { return _phase == Phase::Ready; }

    bool CheckWord(std::u16string_view word) const;
    // The word index, or -1 when the text is not in the list.
    std::int32_t FindIndex(std::u16string_view word) const;
    // The word at an index; no word for an index outside the list.
    std::optional<std::u16string> FindWord(std::int32_t index) const;

    // The number of words (the whole list's: during decoding, it finishes the decoding).
    std::int32_t Count() const;
    // Bytes held by the index (text, lengths, table, alphabet), for the memory figures.
    std::size_t MemoryBytes() const;

private:
    enum class Phase { Decoding, Filling, Ready };
    struct InSteps {};
    WordsContainer(std::string listText, InSteps);

    // Decoding: up to `lines` more lines of the list into the store.
    void DecodeLines(std::size_t lines) const;
    void FinishDecoding() const;
    void StartFilling() const;
    void FillSlots(std::size_t words);
    // The bytes of one character in the list's encoding; false when the list has no such
    // character (so no word holds it).
    bool AppendEncoded(std::string& out, char16_t c) const;
    // A character for the list being decoded, adding it to the alphabet when new.
    void AppendDecoded(char16_t c) const;
    void Widen() const;

    // The stored words: word i is the first shared[i] bytes of word i - 1 followed by the next
    // lengths[i] bytes of text (a length of LongWord or more, only in a damaged list, is kept
    // in longLengths, ordered by word); every WordGroup-th word shares nothing and starts at
    // starts[i / WordGroup] in the text.
    static constexpr std::uint32_t WordGroup = 16;
    static constexpr std::uint8_t LongWord = 255;
    struct Store {
        std::string text;
        std::vector<std::uint32_t> starts;
        std::vector<std::uint8_t> shared;
        std::vector<std::uint8_t> lengths;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> longLengths;  // word, length
        std::string last;  // the last word added, while the list is being decoded

        std::uint32_t Count() const { return static_cast<std::uint32_t>(lengths.size()); }
        std::size_t Length(std::uint32_t index) const {
            return lengths[index] != LongWord ? lengths[index] : LongLength(index);
        }
        std::size_t LongLength(std::uint32_t index) const;
        void Add(std::string_view word);
        std::size_t Bytes() const;
    };
    // Words read in order from any index, each rebuilt from the one before.
    struct Cursor {
        const Store* store = nullptr;
        std::uint32_t index = 0;
        std::size_t next = 0;  // where the text of word index + 1 starts
        std::string word;      // word `index`
        void Seek(const Store& s, std::uint32_t at);
        void Next();

    private:
        void Apply();
    };
    std::uint32_t WordCount() const { return _store.Count(); }
    // Word `index` (rebuilt in `buffer`).
    std::string_view Word(std::uint32_t index, std::string& buffer) const;
    std::int32_t Lookup(std::string_view encoded) const;
    static std::uint64_t Hash(std::string_view word);
    // The slot of `word` in _slots: the one holding its index, or the empty one where it belongs.
    std::size_t Probe(std::string_view word, std::uint64_t hash) const;
    // Per slot the word index + 1 (0 empty) in the low _indexBits bits and, above them, a few
    // bits of the word's hash, so probing past other words rarely has to read their text.
    std::uint32_t Slot(std::uint32_t index, std::uint64_t hash) const;
    std::uint32_t IndexMask() const { return _indexBits == 32 ? ~0u : (1u << _indexBits) - 1; }

    // What the decoding fills is mutable: a lookup during decoding finishes it (see above).
    mutable Phase _phase = Phase::Ready;
    mutable const IResourceReader* _source = nullptr;  // where the list is still to be read from
    mutable std::string _code;                         // ... for this language
    mutable std::string _list;                         // the list text, kept while it is being decoded
    mutable std::size_t _listPos = 0;
    mutable std::u16string _line;  // the line being decoded (reused)
    mutable std::string _word;     // the word being decoded, in the list's encoding (reused)
    mutable Store _store;
    // The alphabet: _letters[code] is the character stored as byte `code` (code 0 unused). The
    // byte of character c is in the 256-entry page _pageOf[c >> 8] of _codes (page numbers from
    // 1, 0 for none), at c & 0xFF; 0 means the list has no such character. A list needs one
    // page per block of 256 code points its letters come from: one to three. Empty once wide.
    std::uint8_t CodeOf(char16_t c) const {
        const std::uint8_t page = _pageOf[c >> 8];
        return page == 0 ? 0 : _codes[(page - 1u) * 256u + (c & 0xFFu)];
    }
    mutable std::vector<char16_t> _letters{0};
    mutable std::vector<std::uint8_t> _pageOf = std::vector<std::uint8_t>(256, 0);
    mutable std::vector<std::uint8_t> _codes;
    mutable bool _wide = false;  // two bytes a character, in the machine's byte order
    // Word to index, at most four fifths full (a miss probes a few more slots than at two
    // thirds, a few nanoseconds). While filling, words [0, _inserted) are in it.
    mutable std::vector<std::uint32_t> _slots;
    mutable int _indexBits = 32;
    std::uint32_t _inserted = 0;
    Cursor _filling;  // at the last word inserted
    std::size_t _repeated = 0;
};

}  // namespace Lantrove::Data::Preset
