#pragma once
// The service that holds the player record and the content of the player's language for the
// whole run, and switches the language.
#include <memory>
#include <string>

#include "game/content/PresetData.hpp"
#include "game/data/PlayerData.hpp"

namespace Lantrove::Data::Preset {
class IResourceReader;
}

namespace Lantrove::Data::Player {

class Storage {
public:
    // Builds the player record at once; Init() then loads the presets. The references and the
    // services' pointers are non-owning and must outlive the storage.
    Storage(Preferences& prefs, const Lantrove::Data::Preset::IResourceReader& resources, PlayerServices services,
            ::Platform::Core::Random* random = nullptr);

    PlayerData& Player() { return *_player; }
    // Valid after Init().
    Lantrove::Data::Preset::PresetData& Preset() { return *_preset; }
    bool HasPreset() const { return _preset != nullptr; }

    // Loads the presets of the player's language; their word list is indexed on a worker thread
    // (the largest takes longer than a frame), which PollWords looks at once a frame; the words
    // wait for it when needed before.
    void Init();
    // Stores the language and, when it changed, loads its presets (the word list on a worker, as
    // in Init; the previous language's worker, if still busy, is stopped) and fires LocaleChanged.
    void ChangeLanguage(const std::string& lang);
    // Takes over the current word list's index if its worker is done; answers whether the
    // presets have it.
    bool PollWords();
    // For tests: the index workers started from now on wait before their first slice until the
    // words are asked for, so a test sees the game while an index is incomplete.
    void HoldWordsIndexing(bool held) { _holdIndexing = held; }
    // Deletes every stored key and starts a fresh player record; fires DataRestore.
    void DebugDeleteAll();

private:
    Lantrove::Data::Preset::PresetData::WordsLoading Indexing() const;

    Preferences* _prefs;
    const Lantrove::Data::Preset::IResourceReader* _resources;
    PlayerServices _services;
    ::Platform::Core::Random* _random;
    std::unique_ptr<PlayerData> _player;
    std::unique_ptr<Lantrove::Data::Preset::PresetData> _preset;
    bool _holdIndexing = false;
};

}  // namespace Lantrove::Data::Player
