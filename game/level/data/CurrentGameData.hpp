#pragma once
// The level open on the game screen: which level it is, its flags (replay, continued, with
// gift, completing), its content, its target words and the extra words found so far, and the
// base parameters of its analytics events. One instance serves every level opened on the
// screen; Init re-fills it. It writes and reads the level-progress record:
//   {"locale":"en","extra":{"words":[37]},"words_list":{"words":[{"selected":true},
//    {"letters":[null,{"opened":true},null]}]},"info":{"progress":50}}
#include <cstdint>
#include <memory>
#include <string>

#include "game/content/LevelPresetData.hpp"
#include "game/data/ISavable.hpp"
#include "game/content/GameMode.hpp"
#include "game/level/data/WordsListData.hpp"
#include "platform/services/Analytics.hpp"

namespace Lantrove::Data::Player {
class Storage;
class IEconomyConfig;
}  // namespace Lantrove::Data::Player

namespace Lantrove::GameSystem::Screens::Game::Data {

class CurrentGameData final : public Lantrove::Data::Player::ISavable {
public:
    // Both outlive this object; `remote` may be null (built-in defaults).
    CurrentGameData(Lantrove::Data::Player::Storage& storage, const Lantrove::Data::Player::IEconomyConfig* remote);

    // Opens a level; false (and nothing open) when its content cannot be loaded: a missing pack
    // or level, or a level with no word of the word list (logged by the presets). The caller
    // goes back to the level list then.
    bool Init(GameMode mode, std::int32_t modeParam1, std::int32_t modeParam2, bool beforeShowInterstitial);
    void Restore(const ::Platform::Json::Node& obj) override;
    // Whether `record` was saved while the language was `lang`: only then are its word states
    // and extra words restored (the target words of another language are other words, and its
    // extra words are indices into another word list).
    static bool IsOfLanguage(const ::Platform::Json::Node& record, const std::string& lang);
    // Whether restoring `record` while the language is `lang` shows anything on the field: a
    // found word or a revealed letter. The select screen offers "continue" only for such a
    // record, so that the button and the restored level agree.
    static bool RestoresFieldProgress(const ::Platform::Json::Node& record, const std::string& lang);
    ::Platform::Json::Node CreateObjectForSave() const override;
    // Stores the level-progress record and saves the player record, unless completion began.
    void SaveProgress();
    // True the first time only: a level completes exactly once.
    bool SetStartedCompletingLevel();
    // False (and nothing changes) when the text equals the last rejected one.
    bool SetPrevIncorrectWord(const std::u16string& word);

    GameMode Mode() const { return _mode; }
    std::int32_t ModeParam1() const { return _modeParam1; }
    std::int32_t ModeParam2() const { return _modeParam2; }
    WordsListData& List() { return _wordsListData; }
    const WordsListData& List() const { return _wordsListData; }
    ExtraData& Extra() { return _extraData; }
    const ExtraData& Extra() const { return _extraData; }
    const std::string& Lang() const { return _lang; }
    const std::u16string& PrevIncorrectWord() const { return _prevIncorrectWord; }
    bool IsReplay() const { return _isReplay; }
    bool IsContinue() const { return _isContinue; }
    bool WithGift() const { return _withGift; }
    // The open level's content; null before the first successful Init.
    const Lantrove::Data::Preset::LevelPresetData* LevelPresetData() const { return _levelPresetData.get(); }
    bool IsStartedCompletingLevel() const { return _isStartedCompletingLevel; }
    bool BeforeShowInterstitial() const { return _beforeShowInterstitial; }
    const ::Platform::Services::AnalyticsParams& BaseMetrica() const { return _baseMetrica; }
    bool WithTutorial() const { return _levelPresetData != nullptr && _levelPresetData->Tutorial; }

private:
    Lantrove::Data::Player::Storage* _storage;
    const Lantrove::Data::Player::IEconomyConfig* _remote;
    GameMode _mode = GameMode::Pack;
    std::int32_t _modeParam1 = 0;
    std::int32_t _modeParam2 = 0;
    WordsListData _wordsListData;
    ExtraData _extraData;
    std::string _lang;
    std::u16string _prevIncorrectWord;
    bool _isReplay = false;
    bool _isContinue = false;
    bool _withGift = false;
    std::unique_ptr<Lantrove::Data::Preset::LevelPresetData> _levelPresetData;
    bool _isStartedCompletingLevel = false;
    bool _beforeShowInterstitial = false;
    ::Platform::Services::AnalyticsParams _baseMetrica;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Data
