#include "game/content/WordsContainer.hpp"

#include "game/content/IResourceReader.hpp"
#include "game/content/Utf16.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Preset {

WordsContainer::WordsContainer(const IResourceReader& resources, const std::string& code) {
    const std::string path = "Locale/" + code + "/Levels/words";
    const auto text = resources.ReadText(path);
    if (!text) {
        LOG_ERROR("word list {} is missing; the language has no words", path);
        return;
    }
    Index(*text);
}

WordsContainer::WordsContainer(std::string_view listText) { Index(listText); }

void WordsContainer::Index(std::string_view listText) {
    // One pass sizes both buffers exactly for well-formed UTF-8: one 16-bit unit per lead byte,
    // two for a four-byte sequence; line ends are single bytes and count as word breaks.
    std::size_t units = 0, words = 0;
    bool inWord = false;
    for (const char ch : listText) {
        const auto c = static_cast<unsigned char>(ch);
        const bool lineEnd = c == '\n' || c == '\r';
        words += (!lineEnd && !inWord) ? 1 : 0;
        inWord = !lineEnd;
        units += (!lineEnd && (c & 0xC0) != 0x80) ? 1 : 0;
        units += (c & 0xF8) == 0xF0 ? 1 : 0;
    }
    _text.reserve(units);
    _offsets.reserve(words + 1);
    std::size_t start = 0;
    const std::size_t n = listText.size();
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || listText[i] == '\n' || listText[i] == '\r') {
            if (i > start) {
                Text::AppendUtf16(_text, listText.substr(start, i - start));
                _offsets.push_back(static_cast<std::uint32_t>(_text.size()));
            }
            start = i + 1;
        }
    }
    if (_text.capacity() > _text.size() + _text.size() / 8) {
        _text.shrink_to_fit();  // malformed bytes decode to fewer units than counted
    }
    const auto count = static_cast<std::size_t>(Count());
    _slots.assign(count + count / 2 + 1, 0);
    _indexBits = 1;
    while (_indexBits < 32 && (std::uint64_t{1} << _indexBits) <= count) {
        ++_indexBits;
    }
    const std::uint32_t indexMask = _indexBits == 32 ? ~0u : (1u << _indexBits) - 1;
    std::size_t repeated = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::u16string_view word = Word(i);
        const std::uint64_t hash = Hash(word);
        const std::size_t slot = Probe(word, hash);
        if (_slots[slot] == 0) {
            _slots[slot] = Slot(i, hash);
        } else if (++repeated <= 5) {
            // A repeated word keeps its first index; the later line still answers FindWord.
            LOG_WARN("word list: '{}' at line {} repeats index {}; the first is kept", Text::ToUtf8(word), i,
                     (_slots[slot] & indexMask) - 1);
        }
    }
    if (repeated > 5) {
        LOG_WARN("word list: {} repeated words in all", repeated);
    }
}

std::size_t WordsContainer::MemoryBytes() const {
    return _text.capacity() * sizeof(char16_t) + _offsets.capacity() * sizeof(std::uint32_t) +
           _slots.capacity() * sizeof(std::uint32_t);
}

std::uint64_t WordsContainer::Hash(std::u16string_view word) {
    // FNV-1a over the characters, with a final mix so the high bits (the slot) depend on all.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char16_t c : word) {
        h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ULL;
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return h;
}

std::uint32_t WordsContainer::Slot(std::uint32_t index, std::uint64_t hash) const {
    // The tag is the hash's low bits (the slot position comes from its high bits).
    const std::uint32_t tag = _indexBits == 32 ? 0u : static_cast<std::uint32_t>(hash) << _indexBits;
    return tag | (index + 1);
}

std::size_t WordsContainer::Probe(std::u16string_view word, std::uint64_t hash) const {
    // The table's size is not a power of two: the hash scaled to it (the high half of a 64 x 64
    // bit product) picks the first slot, then linear probing with wrap-round.
    const std::size_t size = _slots.size();
    const std::uint32_t indexMask = _indexBits == 32 ? ~0u : (1u << _indexBits) - 1;
    const std::uint32_t tag = Slot(0, hash) & ~indexMask;
    auto slot = static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * size) >> 64);
    for (std::uint32_t s = _slots[slot]; s != 0; s = _slots[slot]) {
        if ((s & ~indexMask) == tag && Word((s & indexMask) - 1) == word) {
            break;
        }
        slot = slot + 1 == size ? 0 : slot + 1;
    }
    return slot;
}

bool WordsContainer::CheckWord(std::u16string_view word) const { return FindIndex(word) != -1; }

std::int32_t WordsContainer::FindIndex(std::u16string_view word) const {
    if (_slots.empty()) {
        return -1;
    }
    const std::uint32_t indexMask = _indexBits == 32 ? ~0u : (1u << _indexBits) - 1;
    return static_cast<std::int32_t>(_slots[Probe(word, Hash(word))] & indexMask) - 1;
}

std::optional<std::u16string_view> WordsContainer::FindWord(std::int32_t index) const {
    if (index < 0 || index >= Count()) {
        return std::nullopt;
    }
    return Word(static_cast<std::uint32_t>(index));
}

}  // namespace Lantrove::Data::Preset
