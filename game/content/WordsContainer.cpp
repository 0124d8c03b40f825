#include "game/content/WordsContainer.hpp"

#include <algorithm>
#include <cstring>

#include "game/content/IResourceReader.hpp"
#include "game/content/Utf16.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Preset {

namespace {

constexpr std::size_t AllSteps = static_cast<std::size_t>(-1);

std::string ReadList(const IResourceReader& resources, const std::string& code) {
    const std::string path = "Locale/" + code + "/Levels/words";
    auto text = resources.ReadText(path);
    if (!text) {
        LOG_ERROR("word list {} is missing; the language has no words", path);
        return {};
    }
    return std::move(*text);
}

}  // namespace

WordsContainer::WordsContainer(std::string listText, InSteps) : _phase(Phase::Decoding), _list(std::move(listText)) {}

WordsContainer::WordsContainer(std::string_view listText) : WordsContainer(std::string(listText), InSteps{}) {
    while (!Continue(AllSteps)) {
    }
}

WordsContainer::WordsContainer(const IResourceReader& resources, const std::string& code)
        : WordsContainer(ReadList(resources, code), InSteps{}) {
    while (!Continue(AllSteps)) {
    }
}

std::unique_ptr<WordsContainer> WordsContainer::Begin(std::string listText) {
    return std::unique_ptr<WordsContainer>(new WordsContainer(std::move(listText), InSteps{}));
}

std::unique_ptr<WordsContainer> WordsContainer::Begin(const IResourceReader& resources, const std::string& code) {
    auto words = Begin(std::string());
    words->_source = &resources;
    words->_code = code;
    return words;
}

bool WordsContainer::Continue(std::size_t steps) {
    if (_phase == Phase::Decoding) {
        DecodeLines(steps);
    } else if (_phase == Phase::Filling) {
        FillSlots(steps);
    }
    return Ready();
}

void WordsContainer::DecodeLines(std::size_t lines) const {
    if (_source != nullptr) {
        _list = ReadList(*_source, _code);
        _source = nullptr;
    }
    const char* s = _list.data();
    const std::size_t n = _list.size();
    std::size_t pos = _listPos;
    if (pos == 0 && _lengths.empty()) {
        // One byte per character except for a few two-byte letters: the text is a little under
        // the list's size less its line ends.
        const auto lineEnds = static_cast<std::size_t>(std::count(_list.begin(), _list.end(), '\n'));
        _text.reserve(n - lineEnds);
        _lengths.reserve(lineEnds + 1);
        _starts.reserve(lineEnds / WordGroup + 1);
    }
    for (std::size_t done = 0; done < lines && pos < n;) {
        if (s[pos] == '\n' || s[pos] == '\r') {
            ++pos;  // line ends and blank lines
            continue;
        }
        std::size_t end = pos;
        while (end < n && s[end] != '\n' && s[end] != '\r') {
            ++end;
        }
        _line.clear();
        Text::AppendUtf16(_line, std::string_view(s + pos, end - pos));
        const std::size_t start = _text.size();
        const bool wasWide = _wide;
        for (const char16_t c : _line) {
            AppendDecoded(c);
        }
        AddWord(wasWide == _wide ? start : start * 2);  // widened within the word: its start moved
        pos = end;
        ++done;
    }
    while (pos < n && (s[pos] == '\n' || s[pos] == '\r')) {
        ++pos;  // so the slice that decodes the last line also ends the decoding
    }
    _listPos = pos;
    if (pos < n) {
        return;
    }
    std::string().swap(_list);
    std::u16string().swap(_line);
    if (_text.capacity() > _text.size() + _text.size() / 8) {
        _text.shrink_to_fit();  // malformed bytes or a widened text
    }
    StartFilling();
}

void WordsContainer::FinishDecoding() const {
    if (_phase == Phase::Decoding) {
        DecodeLines(AllSteps);
    }
}

void WordsContainer::AppendDecoded(char16_t c) const {
    if (_wide) {
        char bytes[sizeof(char16_t)];
        std::memcpy(bytes, &c, sizeof c);
        _text.append(bytes, sizeof bytes);
        return;
    }
    std::uint8_t code = CodeOf(c);
    if (code == 0) {
        if (_letters.size() == 256) {
            Widen();
            AppendDecoded(c);
            return;
        }
        std::uint8_t& page = _pageOf[c >> 8];
        if (page == 0) {
            page = static_cast<std::uint8_t>(_codes.size() / 256 + 1);
            _codes.resize(_codes.size() + 256, 0);
        }
        code = static_cast<std::uint8_t>(_letters.size());
        _letters.push_back(c);
        _codes[(page - 1u) * 256u + (c & 0xFFu)] = code;
    }
    _text.push_back(static_cast<char>(code));
}

void WordsContainer::Widen() const {
    std::string wide;
    wide.reserve(std::max(_list.size() * 2, _text.size() * 2));
    for (const char byte : _text) {
        const char16_t c = _letters[static_cast<std::uint8_t>(byte)];
        char bytes[sizeof(char16_t)];
        std::memcpy(bytes, &c, sizeof c);
        wide.append(bytes, sizeof bytes);
    }
    _text = std::move(wide);
    for (std::uint32_t& start : _starts) {
        start *= 2;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> widened;
    for (std::uint32_t i = 0; i < WordCount(); ++i) {
        const std::size_t bytes = Length(i) * 2;
        _lengths[i] = static_cast<std::uint8_t>(std::min<std::size_t>(bytes, LongWord));
        if (bytes >= LongWord) {
            widened.emplace_back(i, static_cast<std::uint32_t>(bytes));
        }
    }
    _long = std::move(widened);
    _wide = true;
    std::vector<char16_t>().swap(_letters);
    std::vector<std::uint8_t>().swap(_pageOf);
    std::vector<std::uint8_t>().swap(_codes);
    LOG_INFO("word list: more than 255 distinct characters; two bytes a character");
}

bool WordsContainer::AppendEncoded(std::string& out, char16_t c) const {
    if (_wide) {
        char bytes[sizeof(char16_t)];
        std::memcpy(bytes, &c, sizeof c);
        out.append(bytes, sizeof bytes);
        return true;
    }
    const std::uint8_t code = CodeOf(c);
    out.push_back(static_cast<char>(code));
    return code != 0;
}

void WordsContainer::AddWord(std::size_t start) const {
    const std::uint32_t index = WordCount();
    if (index % WordGroup == 0) {
        _starts.push_back(static_cast<std::uint32_t>(start));
    }
    const std::size_t bytes = _text.size() - start;
    _lengths.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(bytes, LongWord)));
    if (bytes >= LongWord) {
        _long.emplace_back(index, static_cast<std::uint32_t>(bytes));
    }
}

std::size_t WordsContainer::LongLength(std::uint32_t index) const {
    const auto it = std::lower_bound(_long.begin(), _long.end(), std::make_pair(index, std::uint32_t{0}));
    return it != _long.end() && it->first == index ? it->second : LongWord;
}

std::string_view WordsContainer::Word(std::uint32_t index) const {
    std::size_t start = _starts[index / WordGroup];
    for (std::uint32_t i = index - index % WordGroup; i < index; ++i) {
        start += Length(i);
    }
    return std::string_view(_text).substr(start, Length(index));
}

void WordsContainer::StartFilling() const {
    const auto count = WordCount();
    _slots.assign(count + count / 4 + 1, 0);
    _indexBits = 1;
    while (_indexBits < 32 && (std::uint64_t{1} << _indexBits) <= count) {
        ++_indexBits;
    }
    _phase = count == 0 ? Phase::Ready : Phase::Filling;
}

void WordsContainer::FillSlots(std::size_t words) {
    const std::uint32_t count = WordCount();
    const std::uint32_t end = words >= count - _inserted ? count : _inserted + static_cast<std::uint32_t>(words);
    for (; _inserted < end; ++_inserted) {
        const std::string_view word = Word(_inserted);
        const std::uint64_t hash = Hash(word);
        const std::size_t slot = Probe(word, hash);
        if (_slots[slot] == 0) {
            _slots[slot] = Slot(_inserted, hash);
        } else if (++_repeated <= 5) {
            // A repeated word keeps its first index; the later line still answers FindWord.
            LOG_WARN("word list: '{}' at line {} repeats index {}; the first is kept",
                     Text::ToUtf8(*FindWord(static_cast<std::int32_t>(_inserted))), _inserted,
                     (_slots[slot] & IndexMask()) - 1);
        }
    }
    if (_inserted == count) {
        _phase = Phase::Ready;
        if (_repeated > 5) {
            LOG_WARN("word list: {} repeated words in all", _repeated);
        }
    }
}

std::int32_t WordsContainer::Count() const {
    FinishDecoding();
    return static_cast<std::int32_t>(WordCount());
}

std::size_t WordsContainer::MemoryBytes() const {
    return _list.capacity() + _text.capacity() + _starts.capacity() * sizeof(std::uint32_t) + _lengths.capacity() +
           _long.capacity() * sizeof(_long[0]) + _slots.capacity() * sizeof(std::uint32_t) +
           _letters.capacity() * sizeof(char16_t) + _pageOf.capacity() + _codes.capacity();
}

std::uint64_t WordsContainer::Hash(std::string_view word) {
    // FNV-1a over the bytes, with a final mix so the high bits (the slot) depend on all.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : word) {
        h = (h ^ static_cast<std::uint64_t>(static_cast<unsigned char>(c))) * 1099511628211ULL;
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

std::size_t WordsContainer::Probe(std::string_view word, std::uint64_t hash) const {
    // The table's size is not a power of two: the hash scaled to it (the high half of a 64 x 64
    // bit product) picks the first slot, then linear probing with wrap-round.
    const std::size_t size = _slots.size();
    const std::uint32_t indexMask = IndexMask();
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
    FinishDecoding();  // the alphabet is whole only then
    if (!_wide && word.size() <= 64) {
        // The common case, on every spelled word: a byte per character, on the stack.
        char bytes[64];
        for (std::size_t i = 0; i < word.size(); ++i) {
            const std::uint8_t code = CodeOf(word[i]);
            if (code == 0) {
                return -1;  // a character no word of the list has
            }
            bytes[i] = static_cast<char>(code);
        }
        return Lookup(std::string_view(bytes, word.size()));
    }
    std::string encoded;
    encoded.reserve(word.size() * (_wide ? 2 : 1));
    for (const char16_t c : word) {
        if (!AppendEncoded(encoded, c)) {
            return -1;
        }
    }
    return Lookup(encoded);
}

std::int32_t WordsContainer::Lookup(std::string_view encoded) const {
    if (_slots.empty()) {
        return -1;
    }
    const std::uint32_t s = _slots[Probe(encoded, Hash(encoded))];
    if (s != 0 || _phase == Phase::Ready) {
        return static_cast<std::int32_t>(s & IndexMask()) - 1;
    }
    // Not among the words inserted so far: its first line, if any, is after them.
    const std::uint32_t count = WordCount();
    if (_inserted == count) {
        return -1;
    }
    const std::string_view text(_text);
    std::size_t start = static_cast<std::size_t>(Word(_inserted).data() - text.data());
    for (std::uint32_t i = _inserted; i < count; ++i) {
        const std::size_t bytes = Length(i);
        if (bytes == encoded.size() && text.substr(start, bytes) == encoded) {
            return static_cast<std::int32_t>(i);
        }
        start += bytes;
    }
    return -1;
}

std::optional<std::u16string> WordsContainer::FindWord(std::int32_t index) const {
    if (index < 0) {
        return std::nullopt;
    }
    if (static_cast<std::uint32_t>(index) >= WordCount()) {
        FinishDecoding();  // words are decoded in order: later ones may not be yet
    }
    if (static_cast<std::uint32_t>(index) >= WordCount()) {
        return std::nullopt;
    }
    const std::string_view bytes = Word(static_cast<std::uint32_t>(index));
    std::u16string word;
    if (_wide) {
        word.resize(bytes.size() / sizeof(char16_t));
        std::memcpy(word.data(), bytes.data(), word.size() * sizeof(char16_t));
    } else {
        word.reserve(bytes.size());
        for (const char byte : bytes) {
            word.push_back(_letters[static_cast<std::uint8_t>(byte)]);
        }
    }
    return word;
}

}  // namespace Lantrove::Data::Preset
