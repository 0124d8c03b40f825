/*
 * Turns a level request into the state the screen plays from, and that state back into a stored
 * record. Init first sets the level's identity, flags and analytics base, then loads the content,
 * then applies saved progress. Restore relies on that order: it compares the record with the
 * language Init took from the player and fills the lists Init has just built. SaveProgress goes
 * the other way, through CreateObjectForSave.
 */
#include "game/level/data/CurrentGameData.hpp"

#include "game/data/Storage.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::GameSystem::Screens::Game::Data {

using Lantrove::Data::Player::DefaultEconomyConfig;
using ::Platform::Json::Node;

CurrentGameData::CurrentGameData(Lantrove::Data::Player::Storage& storage,
                                 const Lantrove::Data::Player::IEconomyConfig* remote)
        : _storage(&storage), _remote(remote) {}

bool CurrentGameData::Init(GameMode mode, std::int32_t modeParam1, std::int32_t modeParam2,
                           bool beforeShowInterstitial) {
    static const DefaultEconomyConfig defaults;
    const auto& remote =
            _remote != nullptr ? *_remote : static_cast<const Lantrove::Data::Player::IEconomyConfig&>(defaults);
    auto& player = _storage->Player();
    auto& packs = player.PacksProgress();

    _mode = mode;
    _modeParam1 = modeParam1;
    _modeParam2 = modeParam2;
    _beforeShowInterstitial = beforeShowInterstitial;
    // Cleared for each level because the object is reused: left true from a completed level, it
    // would block every SaveProgress of this one.
    _isStartedCompletingLevel = false;

    if (mode == GameMode::Calendar) {
        _isReplay = false;
        _withGift = false;
    } else if (modeParam1 < packs.LastOpenedPackId()) {
        // Any level of a pack before the last opened one is a replay, so that pack's current level
        // is not looked up.
        _isReplay = true;
        _withGift = false;
    } else {
        // With a current level of 4, level 3 is a replay without a gift; level 4 is no replay, and
        // has a gift if the pack id is at least StartGiftFromPackId.
        const std::int32_t current = packs.GetCurrentLevel(modeParam1);
        _isReplay = modeParam2 < current;
        _withGift = modeParam2 >= current && modeParam1 >= remote.StartGiftFromPackId();
    }

    // Starts from an empty set, or game_global_level of an earlier pack level would stay in the
    // events of a calendar level.
    _baseMetrica = ::Platform::Services::AnalyticsParams{};
    _baseMetrica.Set("game_mode", std::string(GameModeName(mode)));
    _baseMetrica.Set("game_mode_param1", modeParam1);
    _baseMetrica.Set("game_mode_param2", modeParam2);
    _baseMetrica.Set("session", player.Stat().Sessions());
    _baseMetrica.Set("theme", player.Settings().Theme());
    _baseMetrica.Set("ab_group", remote.ABGroupName());
    if (mode == GameMode::Pack) {
        _baseMetrica.Set("game_global_level", packs.CalcGlobalLevel(modeParam1, modeParam2));
    }

    _prevIncorrectWord.clear();
    // CreateObjectForSave labels the record with this copy, not with the player's language at the
    // time of saving.
    _lang = player.Lang();

    if (!_storage->HasPreset()) {
        LOG_ERROR("a level was opened before the presets were loaded (Storage::Init)");
        _levelPresetData.reset();
    } else {
        _levelPresetData = _storage->Preset().LoadLevel(mode, modeParam1, modeParam2);
    }
    // Emptying both lists drops the previous level's words; mode, flags and analytics already
    // describe the level that failed to load.
    if (_levelPresetData == nullptr) {
        _wordsListData.Init({});
        _extraData.Init();
        _isContinue = false;
        return false;
    }
    _wordsListData.Init(_levelPresetData->Words);
    _extraData.Init();

    // A record in the right language is enough for _isContinue, even with nothing found in it;
    // RestoresFieldProgress is stricter.
    const Node saved = player.GetLevelProgress(mode, modeParam1, modeParam2);
    // A record of another language restores nothing: the level starts anew.
    _isContinue = saved.IsObject() && IsOfLanguage(saved, _lang);
    Restore(saved);
    return true;
}

void CurrentGameData::Restore(const Node& obj) {
    if (!obj.IsObject()) {
        return;
    }
    if (!IsOfLanguage(obj, _lang)) {
        // Both halves name things of the other language: the target words are other words, and
        // the extra words are indices into the other language's word list. Kept here, an extra
        // index would mark whichever word sits at that place in this list as found, and that
        // word would then earn nothing.
        _extraData.Init();
        LOG_INFO("level progress saved in '{}' is opened in '{}': its words and extra words are not restored",
                 obj["locale"].AsString(), _lang);
        return;
    }
    _extraData.Restore(obj["extra"]);
    _wordsListData.Restore(obj["words_list"]);
}

// A record whose locale is missing or not a string counts as another language.
bool CurrentGameData::IsOfLanguage(const Node& record, const std::string& lang) {
    const Node locale = record["locale"];
    return locale.IsString() && locale.AsString() == lang;
}

// Reads the raw record, so no level has to be open. Extra words don't count: a record holding only
// extra word 37 gives false.
bool CurrentGameData::RestoresFieldProgress(const Node& record, const std::string& lang) {
    if (!record.IsObject() || !IsOfLanguage(record, lang)) {
        return false;
    }
    // The same reading as WordData::Restore and LetterData::Restore.
    for (const auto& word : record["words_list"]["words"].Elements()) {
        if (word["selected"].AsBool(false)) {
            return true;
        }
        for (const auto& letter : word["letters"].Elements()) {
            if (letter["opened"].AsBool(false)) {
                return true;
            }
        }
    }
    return false;
}

Node CurrentGameData::CreateObjectForSave() const {
    Node obj = Node::Object();
    obj.Set("locale", Node::String(_lang));
    obj.Set("extra", _extraData.CreateObjectForSave());
    obj.Set("words_list", _wordsListData.CreateObjectForSave());
    // Restore does not read this part back; progress follows from the word list.
    Node info = Node::Object();
    info.Set("progress", Node::Integer(_wordsListData.Progress()));
    obj.Set("info", info);
    return obj;
}

void CurrentGameData::SaveProgress() {
    // Without content the lists are empty, and saving them would store an empty record for the
    // level.
    if (_isStartedCompletingLevel || _levelPresetData == nullptr) {
        return;
    }
    _storage->Player().SetLevelProgress(_mode, _modeParam1, _modeParam2, CreateObjectForSave()).Save();
}

bool CurrentGameData::SetStartedCompletingLevel() {
    if (_isStartedCompletingLevel) {
        return false;
    }
    _isStartedCompletingLevel = true;
    return true;
}

// Only the latest rejected word is remembered: A, A gives true, false, while A, B, A gives true
// each time.
bool CurrentGameData::SetPrevIncorrectWord(const std::u16string& word) {
    if (word == _prevIncorrectWord) {
        return false;
    }
    _prevIncorrectWord = word;
    return true;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Data
