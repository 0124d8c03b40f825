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
    // Line ends are single bytes in UTF-8, so the text is split first and each line decoded.
    std::size_t lines = 1;
    for (const char c : listText) {
        lines += (c == '\n') ? 1 : 0;
    }
    _words.reserve(lines);
    std::size_t start = 0;
    const std::size_t n = listText.size();
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || listText[i] == '\n' || listText[i] == '\r') {
            if (i > start) {
                _words.push_back(Text::ToUtf16(listText.substr(start, i - start)));
            }
            start = i + 1;
        }
    }
    std::size_t size = 16;
    while (size < _words.size() * 2) {
        size *= 2;
    }
    _slots.assign(size, -1);
    _mask = size - 1;
    std::size_t repeated = 0;
    for (std::size_t i = 0; i < _words.size(); ++i) {
        const std::size_t slot = Probe(_words[i], Hash(_words[i]));
        if (_slots[slot] == -1) {
            _slots[slot] = static_cast<std::int32_t>(i);
        } else if (++repeated <= 5) {
            // A repeated word keeps its first index; the later line still answers FindWord.
            LOG_WARN("word list: '{}' at line {} repeats index {}; the first is kept", Text::ToUtf8(_words[i]), i,
                     _slots[slot]);
        }
    }
    if (repeated > 5) {
        LOG_WARN("word list: {} repeated words in all", repeated);
    }
}

std::uint64_t WordsContainer::Hash(std::u16string_view word) {
    // FNV-1a over the characters, with a final mix so the low bits (the slot) depend on all.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char16_t c : word) {
        h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ULL;
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return h;
}

std::size_t WordsContainer::Probe(std::u16string_view word, std::uint64_t hash) const {
    std::size_t slot = static_cast<std::size_t>(hash) & _mask;
    while (_slots[slot] != -1 && _words[static_cast<std::size_t>(_slots[slot])] != word) {
        slot = (slot + 1) & _mask;
    }
    return slot;
}

bool WordsContainer::CheckWord(std::u16string_view word) const { return FindIndex(word) != -1; }

std::int32_t WordsContainer::FindIndex(std::u16string_view word) const {
    if (_slots.empty()) {
        return -1;
    }
    return _slots[Probe(word, Hash(word))];
}

const std::u16string* WordsContainer::FindWord(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _words.size()) {
        return nullptr;
    }
    return &_words[static_cast<std::size_t>(index)];
}

}  // namespace Lantrove::Data::Preset
