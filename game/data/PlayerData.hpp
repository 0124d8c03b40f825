#pragma once
// The root of everything the game remembers about the player: twelve records, each one JSON
// text under its own preferences key, the language, the game-server profile code and one slot
// per level in progress. It writes only the records that changed, produces and merges the
// short form that travels between devices, and keeps the level-progress slots.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/AdsSimplePlayerData.hpp"
#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/CommonSimplePlayerData.hpp"
#include "game/data/CrossPromoCacheSimplePlayerData.hpp"
#include "game/data/ExtraSimplePlayerData.hpp"
#include "game/data/GiftSimplePlayerData.hpp"
#include "game/data/HintsSimplePlayerData.hpp"
#include "game/data/InjectFromPrefsAttribute.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/data/PlatformCacheSimplePlayerData.hpp"
#include "game/data/PlayerServices.hpp"
#include "game/data/SettingsSimplePlayerData.hpp"
#include "game/data/SocialSimplePlayerData.hpp"
#include "game/data/StatSimplePlayerData.hpp"
#include "game/content/GameMode.hpp"

namespace Lantrove::Data::Player {

class PlayerData {
public:
    using GameMode = Lantrove::GameSystem::Screens::Game::GameMode;

    // Reads every record from `prefs` (which outlives the record); `services` pointers are
    // non-owning and must outlive it too. Runs Init() before returning.
    PlayerData(Preferences& prefs, PlayerServices services);
    ~PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    CommonSimplePlayerData& Common() { return *_common; }
    HintsSimplePlayerData& Hints() { return *_hints; }
    AdsSimplePlayerData& Ads() { return *_ads; }
    SettingsSimplePlayerData& Settings() { return *_settings; }
    StatSimplePlayerData& Stat() { return *_stat; }
    SocialSimplePlayerData& Social() { return *_social; }
    PlatformCacheSimplePlayerData& PlatformCache() { return *_platformCache; }
    CrossPromoCacheSimplePlayerData& CrossPromo() { return *_crossPromo; }
    CalendarProgressSimplePlayerData& CalendarProgress() { return *_calendarProgress; }
    PacksProgressSimplePlayerData& PacksProgress() { return *_packsProgress; }
    ExtraSimplePlayerData& Extra() { return *_extra; }
    GiftSimplePlayerData& Gift() { return *_gift; }

    const std::string& Lang() const { return _lang; }
    const std::optional<std::string>& SpecialCode() const { return _specialCode; }
    // True while no language is stored (the player was never asked, or the stored one was none
    // of the game's and was dropped).
    bool AskLocale() const;
    // One of the languages the game ships (its code, as stored: "en", "de", ...).
    static bool IsGameLanguage(const std::string& code);
    // Stores a language as the player's choice before any record is made (a language given on
    // the command line); false, and nothing stored, for a code that is none of the game's.
    static bool StoreLanguageChoice(Preferences& prefs, const std::string& code);

    // False (and nothing changes) for the current language once stored, and for a code that is
    // none of the game's.
    bool ChangeLangAndSave(const std::string& lang);
    void SetSpecialCodeAndSave(const std::string& specialCode);

    static std::string GenKeyForLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2);
    PlayerData& SetLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2,
                                 const ::Platform::Json::Node& levelProgress);
    // The stored record, or the missing node when the level has none.
    ::Platform::Json::Node GetLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) const;
    ::Platform::Json::Node GetInfoLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) const;
    bool HasInfoLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) const;
    PlayerData& RemoveLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2);
    PlayerData& CompleteLevel(GameMode mode, std::int32_t param1, std::int32_t param2);

    // Writes the changed records and flushes the store; when a short-form record changed, also
    // tells the game server client (if `server`) and writes the platform saved game.
    void Save(bool server = true);
    void SaveWithoutServer() { Save(false); }

    std::int32_t CalcScore(GameMode mode) const;

    ::Platform::Json::Node ShortPlayerData() { return GenShortData(); }
    ::Platform::Json::Node GenShortData();
    // `shortData` may be the missing node; fires the restore signal when anything changed.
    PlayerData& RestoreFromShortData(const ::Platform::Json::Node& shortData);
    bool ResetHasShortUpdate();
    void DebugRestoreFromShortData();

    // What the records reach through their owner.
    void Fire(PlayerSignal signal) const;
    const IEconomyConfig& Remote() const;
    std::int64_t NowTicks() const;
    const GameConfig& Config() const;
    Preferences& Prefs() const { return *_prefs; }

private:
    struct RecordProperty {
        InjectFromPrefsAttribute Attribute;
        BaseSimplePlayerData* Record;
    };

    void Init();
    std::string SystemLanguageCode() const;

    Preferences* _prefs;
    PlayerServices _services;
    DefaultEconomyConfig _defaultRemote;
    GameConfig _emptyConfig;
    ::Platform::Core::SystemClock _systemClock;

    std::string _lang;
    // The stored language was none of the game's: ask the player even if they are returning.
    bool _languageDropped = false;
    std::optional<std::string> _specialCode;

    std::unique_ptr<CommonSimplePlayerData> _common;
    std::unique_ptr<HintsSimplePlayerData> _hints;
    std::unique_ptr<AdsSimplePlayerData> _ads;
    std::unique_ptr<SettingsSimplePlayerData> _settings;
    std::unique_ptr<StatSimplePlayerData> _stat;
    std::unique_ptr<SocialSimplePlayerData> _social;
    std::unique_ptr<PlatformCacheSimplePlayerData> _platformCache;
    std::unique_ptr<CrossPromoCacheSimplePlayerData> _crossPromo;
    std::unique_ptr<CalendarProgressSimplePlayerData> _calendarProgress;
    std::unique_ptr<PacksProgressSimplePlayerData> _packsProgress;
    std::unique_ptr<ExtraSimplePlayerData> _extra;
    std::unique_ptr<GiftSimplePlayerData> _gift;

    std::vector<RecordProperty> _properties;
};

}  // namespace Lantrove::Data::Player
