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
    if (pos == 0 && _store.Count() == 0) {
        // A byte a character but for a few two-byte letters, and each word stored as what it
        // does not share with the one before: 40-50% of the list less its line ends.
        const auto lineEnds = static_cast<std::size_t>(std::count(_list.begin(), _list.end(), '\n'));
        _store.text.reserve((n - lineEnds) * 5 / 8);
        _store.lengths.reserve(lineEnds + 1);
        _store.shared.reserve(lineEnds + 1);
        _store.starts.reserve(lineEnds / WordGroup + 1);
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
        // Characters already in the alphabet are a table lookup each; the first new one (or a
        // text already wide) sends the rest of the line the long way.
        _word.resize(_line.size());
        std::size_t known = 0;
        for (; !_wide && known < _line.size(); ++known) {
            const std::uint8_t code = CodeOf(_line[known]);
            if (code == 0) {
                break;
            }
            _word[known] = static_cast<char>(code);
        }
        _word.resize(known);
        for (std::size_t i = known; i < _line.size(); ++i) {
            AppendDecoded(_line[i]);
        }
        _store.Add(_word);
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
    std::string().swap(_word);
    std::string().swap(_store.last);
    if (_store.text.capacity() > _store.text.size() + _store.text.size() / 8) {
        _store.text.shrink_to_fit();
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
        _word.append(bytes, sizeof bytes);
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
    _word.push_back(static_cast<char>(code));
}

void WordsContainer::Widen() const {
    auto widen = [this](std::string_view narrow, std::string& out) {
        out.clear();
        for (const char byte : narrow) {
            const char16_t c = _letters[static_cast<std::uint8_t>(byte)];
            char bytes[sizeof(char16_t)];
            std::memcpy(bytes, &c, sizeof c);
            out.append(bytes, sizeof bytes);
        }
    };
    // The words so far are stored again two bytes a character, and so is the word being decoded.
    Store narrow = std::move(_store);
    _store = Store{};
    _store.text.reserve(narrow.text.capacity() * 2);
    _store.lengths.reserve(narrow.lengths.capacity());
    _store.shared.reserve(narrow.shared.capacity());
    _store.starts.reserve(narrow.starts.capacity());
    std::string wide;
    if (narrow.Count() > 0) {
        Cursor words;
        for (words.Seek(narrow, 0);; words.Next()) {
            widen(words.word, wide);
            _store.Add(wide);
            if (words.index + 1 == narrow.Count()) {
                break;
            }
        }
    }
    widen(_word, wide);
    _word = wide;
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

void WordsContainer::Store::Add(std::string_view word) {
    const std::uint32_t index = Count();
    std::size_t common = 0;
    if (index % WordGroup == 0) {
        starts.push_back(static_cast<std::uint32_t>(text.size()));
    } else {
        const std::size_t most = std::min({word.size(), last.size(), std::size_t{LongWord}});
        while (common < most && word[common] == last[common]) {
            ++common;
        }
    }
    const std::size_t rest = word.size() - common;
    text.append(word.substr(common));
    shared.push_back(static_cast<std::uint8_t>(common));
    lengths.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(rest, LongWord)));
    if (rest >= LongWord) {
        longLengths.emplace_back(index, static_cast<std::uint32_t>(rest));
    }
    last.assign(word);
}

std::size_t WordsContainer::Store::LongLength(std::uint32_t index) const {
    const auto it = std::lower_bound(longLengths.begin(), longLengths.end(), std::make_pair(index, std::uint32_t{0}));
    return it != longLengths.end() && it->first == index ? it->second : LongWord;
}

std::size_t WordsContainer::Store::Bytes() const {
    return text.capacity() + starts.capacity() * sizeof(std::uint32_t) + shared.capacity() + lengths.capacity() +
           longLengths.capacity() * sizeof(longLengths[0]) + last.capacity();
}

void WordsContainer::Cursor::Apply() {
    word.resize(store->shared[index]);
    const std::size_t bytes = store->Length(index);
    word.append(store->text, next, bytes);
    next += bytes;
}

void WordsContainer::Cursor::Seek(const Store& s, std::uint32_t at) {
    store = &s;
    index = at - at % WordGroup;
    next = s.starts[at / WordGroup];
    word.clear();
    Apply();
    while (index < at) {
        ++index;
        Apply();
    }
}

void WordsContainer::Cursor::Next() {
    ++index;
    Apply();
}

std::string_view WordsContainer::Word(std::uint32_t index, std::string& buffer) const {
    buffer.clear();
    std::size_t next = _store.starts[index / WordGroup];
    for (std::uint32_t i = index - index % WordGroup; i <= index; ++i) {
        buffer.resize(_store.shared[i]);
        const std::size_t bytes = _store.Length(i);
        buffer.append(_store.text, next, bytes);
        next += bytes;
    }
    return buffer;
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
        if (_inserted == 0) {
            _filling.Seek(_store, 0);
        } else {
            _filling.Next();
        }
        const std::string_view word = _filling.word;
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
        _filling = Cursor{};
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
    return _list.capacity() + _store.Bytes() + _slots.capacity() * sizeof(std::uint32_t) +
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
    // A word the table points at is rebuilt here to be compared; one buffer per thread keeps its
    // room, and a complete index is only read, so any number of threads may ask at once.
    thread_local std::string candidate;
    for (std::uint32_t s = _slots[slot]; s != 0; s = _slots[slot]) {
        if ((s & ~indexMask) == tag && Word((s & indexMask) - 1, candidate) == word) {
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
    // Compared as stored, without rebuilding each word: `match` is how many leading bytes the
    // word before shares with `encoded`. A word sharing more than that with the one before has
    // the same first differing byte, so it matches as far and no further; otherwise it matches
    // its shared part and then as far as its own bytes do.
    const std::string& text = _store.text;
    const std::uint32_t first = _inserted - _inserted % WordGroup;
    std::size_t next = _store.starts[first / WordGroup];
    std::size_t match = 0;
    for (std::uint32_t i = first; i < count; ++i) {
        const std::size_t shared = _store.shared[i];
        const std::size_t bytes = _store.Length(i);
        if (shared <= match) {
            match = shared;
            while (match < encoded.size() && match - shared < bytes && text[next + match - shared] == encoded[match]) {
                ++match;
            }
            if (i >= _inserted && match == encoded.size() && shared + bytes == encoded.size()) {
                return static_cast<std::int32_t>(i);
            }
        }
        next += bytes;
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
    std::string buffer;
    const std::string_view bytes = Word(static_cast<std::uint32_t>(index), buffer);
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
