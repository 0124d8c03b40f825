/*
 * Keeps the player record and the content of its language, and swaps either one whole. The record
 * is built in the constructor and the presets in Init, which reads the language from that record.
 * Listeners are told only once the replacement stands.
 */
#include "game/data/Storage.hpp"

#include "game/online/analytics/MetricaHelper.hpp"

namespace Lantrove::Data::Player {

using Lantrove::Data::Preset::PresetData;

Storage::Storage(Preferences& prefs, const Lantrove::Data::Preset::IResourceReader& resources, PlayerServices services,
                 ::Platform::Core::Random* random)
        : _prefs(&prefs), _resources(&resources), _services(std::move(services)), _random(random) {
    _player = std::make_unique<PlayerData>(*_prefs, _services);
}

void Storage::Init() { _preset = std::make_unique<PresetData>(*_resources, _player->Lang(), _random, Indexing()); }

PresetData::WordsLoading Storage::Indexing() const {
    return _holdIndexing ? PresetData::WordsLoading::HeldInBackground : PresetData::WordsLoading::InBackground;
}

bool Storage::PollWords() { return _preset == nullptr || _preset->PollWords(); }

void Storage::ChangeLanguage(const std::string& lang) {
    // Choosing the current language passes this check while none is stored yet, so the presets are
    // then built again for the same language.
    if (!_player->ChangeLangAndSave(lang)) {
        return;
    }
    Lantrove::Helpers::MetricaHelper::Event("change_language", Lantrove::Helpers::MetricaParams{{"language", lang}});
    // The previous presets go first, so their worker (if still busy) stops before the next starts.
    _preset.reset();
    _preset = std::make_unique<PresetData>(*_resources, lang, _random, Indexing());
    if (_services.Signals != nullptr) {
        _services.Signals->Fire(PlayerSignal::LocaleChanged);
    }
}

void Storage::DebugDeleteAll() {
    _prefs->DeleteAll();
    _prefs->Save();
    // The new record reads the emptied store; references taken earlier from Player() end here.
    _player = std::make_unique<PlayerData>(*_prefs, _services);
    if (_services.Signals != nullptr) {
        _services.Signals->Fire(PlayerSignal::DataRestore);
    }
}

}  // namespace Lantrove::Data::Player
