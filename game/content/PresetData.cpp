/*
 * Opens levels and answers text lookups for one language. A level request becomes a pack id and an
 * index, the pack comes through a one-entry cache, and the chosen entry is built against the
 * shared word index. That index is held either by the worker or by the presets: the first poll
 * that finds it done, or the first call that needs it, moves it over.
 */
#include "game/content/PresetData.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "game/content/IResourceReader.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Preset {

using ::Platform::Json::Node;

namespace {

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// _ownRandom is declared before _random in the class, so it is already built when _random takes
// its pointer; the two fields must keep that order.
PresetData::PresetData(const IResourceReader& resources, const std::string& code, ::Platform::Core::Random* random,
                       WordsLoading loading)
        : _resources(&resources),
          _lang(ToLower(code)),
          _ownRandom(random == nullptr ? std::make_unique<::Platform::Core::Random>() : nullptr),
          _random(random == nullptr ? _ownRandom.get() : random) {
    // The word list is read with the lower-case code too: resource paths are case-sensitive.
    if (loading != WordsLoading::AtOnce) {
        _indexer = std::make_unique<WordsIndexer>(resources, _lang, loading == WordsLoading::HeldInBackground);
    } else {
        _words = std::make_shared<const WordsContainer>(resources, _lang);
    }
    const std::string path = "Locale/" + _lang + "/lang";
    if (const auto text = resources.ReadText(path)) {
        _dict = ::Platform::Json::Parse(*text, path);
    }
    if (!_dict.IsObject()) {
        LOG_ERROR("localisation dictionary {} is missing or not a JSON object; every text reads \"!!!\"", path);
        _dict = Node::Object();
    }
}

bool PresetData::PollWords() {
    if (_indexer != nullptr && _indexer->Done()) {
        _words = _indexer->Take();
        _indexer.reset();
    }
    return Loaded();
}

std::shared_ptr<const WordsContainer> PresetData::SharedWords() const {
    if (_indexer != nullptr) {
        _words = _indexer->Take();
        _indexer.reset();
    }
    return _words;
}

std::unique_ptr<LevelPresetData> PresetData::LoadLevel(GameMode mode, std::int32_t param1, std::int32_t param2) {
    switch (mode) {
        case GameMode::Pack:
            return LoadLevelFromPack(param1, param2);
        case GameMode::Calendar:
            // With 32 slots a month, days 1 to 31 of different months never share a slot: month 3,
            // day 5 gives 5 + 96 = 101. The pack's level count then wraps the slot like any other
            // level.
            return LoadLevelFromPack(-1, static_cast<std::int32_t>(static_cast<std::int64_t>(param2) + param1 * 32LL));
    }
    return nullptr;
}

std::unique_ptr<LevelPresetData> PresetData::LoadLevelFromPack(std::int32_t packId, std::int32_t level) {
    const Node levels = LoadPack(packId)["levels"];
    // Signed, so that the remainder of a negative level stays negative and can be corrected: with
    // 10 levels, -1 leaves -1, which becomes 9.
    const auto count = static_cast<std::int64_t>(levels.Count());
    if (count == 0) {
        LOG_ERROR("pack {} of \"{}\" has no levels; level {} cannot be opened", packId, _lang, level);
        return nullptr;
    }
    // Wrap round; a negative index wraps from the end.
    std::int64_t index = level % count;
    if (index < 0) {
        index += count;
    }
    // SharedWords may wait here for the worker; a pack without levels has already returned by
    // then.
    auto preset = std::make_unique<LevelPresetData>(SharedWords(), levels[static_cast<std::size_t>(index)]);
    if (preset->Words.empty()) {
        // Nothing to find: opened, it would count as complete at once.
        LOG_ERROR("level {} of pack {} of \"{}\" has no usable word; it cannot be opened", index, packId, _lang);
        return nullptr;
    }
    return preset;
}

Node PresetData::LoadPack(std::int32_t packId) {
    if (packId == _lastPackId) {
        return _lastPack;
    }
    const std::string path = "Locale/" + _lang + "/Levels/pack_" + std::to_string(packId);
    ++_packReads;
    Node pack;
    if (const auto text = _resources->ReadText(path)) {
        pack = ::Platform::Json::Parse(*text, path);
    }
    if (!pack.IsObject()) {
        LOG_ERROR("level pack {} is missing or not a JSON object", path);
        pack = Node::Object();
    }
    // A failed read is kept too, as an empty object, so asking again for the same pack does not
    // read it again.
    _lastPack = pack;
    _lastPackId = packId;
    return _lastPack;
}

// Walks down the dictionary, cutting the key at '.', '[' and ']'. The loop goes one step past the
// last character to close the final piece. "MONTH[3]" yields MONTH at '[' and 3 at ']'; the empty
// piece left at the end is skipped.
std::string PresetData::Locale(const std::string& key) const {
    Node node = _dict;
    std::size_t start = 0;
    const std::size_t n = key.size();
    for (std::size_t i = 0; i <= n && !node.IsMissing(); ++i) {
        if (i < n && key[i] != '.' && key[i] != '[' && key[i] != ']') {
            continue;
        }
        if (i > start) {
            const std::string_view piece(key.data() + start, i - start);
            if (node.IsArray()) {
                std::size_t index = 0;
                // Parsing stops at the first non-digit, so "3x" would read as 3; the check of the
                // end pointer turns it down.
                const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
                // A piece that is not a whole number names no element.
                node = (ec == std::errc{} && end == piece.data() + piece.size()) ? node[index] : Node{};
            } else {
                node = node[piece];
            }
        }
        start = i + 1;
    }
    if (node.IsMissing()) {
        return key.empty() ? std::string() : std::string("!!!");
    }
    if (node.IsArray()) {
        const auto count = static_cast<std::int32_t>(node.Count());
        if (count == 0) {
            return {};
        }
        node = node[static_cast<std::size_t>(std::clamp(_random->Range(0, count), 0, count - 1))];
    }
    // A key that stops at an object or a null, or a chosen phrasing that is itself a container,
    // gives an empty text, not "!!!".
    if (node.IsArray() || node.IsObject() || node.IsNull()) {
        return {};
    }
    return node.AsString();
}

}  // namespace Lantrove::Data::Preset
