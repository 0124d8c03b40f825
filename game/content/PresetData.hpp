#pragma once
// The content of one language: the localisation dictionary, the word dictionary and a
// one-entry cache of the last level pack read. Turns a game mode and its two parameters into a
// level, and answers text lookups by key.
#include <cstdint>
#include <memory>
#include <string>

#include "game/content/LevelPresetData.hpp"
#include "game/content/WordsContainer.hpp"
#include "game/content/WordsIndexer.hpp"
#include "game/content/GameMode.hpp"
#include "platform/core/Random.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove::Data::Preset {

class IResourceReader;

class PresetData {
public:
    using GameMode = Lantrove::GameSystem::Screens::Game::GameMode;
    // How the word list is indexed: at once, or on a worker thread (WordsIndexer) that a frame's
    // PollWords picks up when done; the words wait for it when asked for first.
    enum class WordsLoading { AtOnce, InBackground, HeldInBackground };
    // Reads the dictionary and the word list. `resources` and `random` outlive the presets (packs
    // are read on demand; in the background, the list is read on the worker). `random` chooses
    // among the phrasings of a text; without it, a generator seeded by the device is used.
    // HeldInBackground is for tests: the worker waits, before its first slice, until the words
    // are asked for.
    PresetData(const IResourceReader& resources, const std::string& code, ::Platform::Core::Random* random = nullptr,
               WordsLoading loading = WordsLoading::AtOnce);

    // Takes the index over if the worker has finished it (never waits); answers whether the
    // presets have their index.
    bool PollWords();
    bool Loaded() const { return _indexer == nullptr; }

    const std::string& Lang() const { return _lang; }
    // The index; before the worker has finished it, these wait for it.
    const WordsContainer& Words() const { return *SharedWords(); }
    std::shared_ptr<const WordsContainer> SharedWords() const;

    // Pack: (pack id, level index); Calendar: (month, day) -> slot day + month * 32 of pack -1.
    // Nothing (logged) when the pack has no levels or the level no word of the word list.
    std::unique_ptr<LevelPresetData> LoadLevel(GameMode mode, std::int32_t param1, std::int32_t param2);
    // The level at `level` modulo the pack's level count.
    std::unique_ptr<LevelPresetData> LoadLevelFromPack(std::int32_t packId, std::int32_t level);
    // The parsed pack document; the last one is kept. A missing or unreadable pack gives {}.
    ::Platform::Json::Node LoadPack(std::int32_t packId);
    // How many times a pack resource was actually read (the cache's misses).
    std::int32_t PackReads() const { return _packReads; }

    // The text for a key such as "NOTIFICATION.DAILY.TITLE" or "MONTH[3]"; "!!!" when missing,
    // "" for the empty key. An array of phrasings answers one of them at random.
    std::string Locale(const std::string& key) const;

private:
    const IResourceReader* _resources;
    std::string _lang;
    ::Platform::Json::Node _dict;
    // Null while the worker builds it; the worker is let go once its index is taken over.
    mutable std::shared_ptr<const WordsContainer> _words;
    mutable std::unique_ptr<WordsIndexer> _indexer;
    std::int32_t _lastPackId = -2;
    ::Platform::Json::Node _lastPack;
    std::int32_t _packReads = 0;
    std::unique_ptr<::Platform::Core::Random> _ownRandom;
    ::Platform::Core::Random* _random;
};

}  // namespace Lantrove::Data::Preset
