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

    // Loads the presets of the player's language; their word list is indexed in steps by
    // ContinueLoading (the largest takes longer than a frame), answering for the whole list
    // meanwhile.
    void Init();
    // Stores the language and, when it changed, loads its presets (the word list in steps, as
    // in Init) and fires LocaleChanged.
    void ChangeLanguage(const std::string& lang);
    // Indexes more of the current word list for about `budgetSeconds`, once a frame; answers
    // whether it is complete.
    bool ContinueLoading(double budgetSeconds);
    // Deletes every stored key and starts a fresh player record; fires DataRestore.
    void DebugDeleteAll();

private:
    Preferences* _prefs;
    const Lantrove::Data::Preset::IResourceReader* _resources;
    PlayerServices _services;
    ::Platform::Core::Random* _random;
    std::unique_ptr<PlayerData> _player;
    std::unique_ptr<Lantrove::Data::Preset::PresetData> _preset;
};

}  // namespace Lantrove::Data::Player
