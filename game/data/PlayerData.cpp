/*
 * Loads the player's records from preferences, then keeps them in one table that saving, the short
 * form and restoring all walk. Records change in memory and reach the store in Save, whereas level
 * slots are written to preferences directly and still need a Save to be flushed. Construction runs
 * in a fixed order: language, records, their configuration, the table, then Init, which reads
 * finished records. Save also decides, from the short-form flags, whether the server and platform
 * services are told.
 */
#include "game/data/PlayerData.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/data/CalendarHelper.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

using Lantrove::Helpers::MetricaHelper;
using ::Platform::Json::Node;

namespace {

// The presence of this key is itself the sign that a language was settled; AskLocale tests nothing
// else.
constexpr const char* KeyLang = "lang";
constexpr const char* KeySpecialCode = "special_code";
constexpr const char* DebugShortData =
        R"({"hints":{"simple":1,"cv_simple":25},"calendar":{"13":[1048575,65534]},"packs":{"pack_id":31,"level":198}})";

// The fields are searched separately: SystemLanguageCode matches the first and answers the second,
// IsGameLanguage looks only at the second.
struct Locale {
    const char* systemLanguage;  // as the device names it (ISO 639 code)
    const char* code;
};

// The device's system language to the game's language code: Russian, English, French,
// Italian, Spanish, Portuguese, Polish, German.
constexpr Locale Locales[] = {
        {"ru", "ru"}, {"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"es", "es"}, {"pt", "pt"}, {"pl", "pl"}, {"de", "de"},
};

// The text for a log line: bytes outside printable ASCII (a damaged value need not be UTF-8)
// as '?'.
std::string Printable(std::string text) {
    for (char& c : text) {
        if (c < 0x20 || c > 0x7E) {
            c = '?';
        }
    }
    return text;
}

}  // namespace

PlayerData::PlayerData(Preferences& prefs, PlayerServices services) : _prefs(&prefs), _services(std::move(services)) {
    if (_prefs->HasKey(KeySpecialCode)) {
        _specialCode = _prefs->GetString(KeySpecialCode);
    }
    // The device language is only a default held in memory; until it is stored, AskLocale stays
    // true.
    _lang = SystemLanguageCode();
    if (_prefs->HasKey(KeyLang)) {
        const std::string stored = _prefs->GetString(KeyLang);
        if (IsGameLanguage(stored)) {
            _lang = stored;
        } else {
            // Damage or an edited store: with no content for it every text would be a marker and
            // no level would load. The choice is dropped, so the player is asked again.
            LOG_WARN("player: the stored language \"{}\" is none of the game's; the player chooses again",
                     Printable(stored));
            // Without the key AskLocale answers true, and the flag keeps Init from storing the
            // device language for a returning player before they are asked.
            _prefs->DeleteKey(KeyLang);
            _languageDropped = true;
        }
    }

    // Records in declaration order: the order of loading, of saving and of the short form.
    const auto load = [this](const char* key) {
        // Reading needs no short name, so none is given. The key must equal the one in the table
        // below, or a record would be loaded from one key and saved under another.
        return InjectFromPrefsAttribute(key, std::nullopt).GetJSONObject(*_prefs);
    };
    // Each record receives this object while it is still being built, so a record's constructor
    // must not reach for records made after it.
    _common = std::make_unique<CommonSimplePlayerData>(*this, load("common"));
    _hints = std::make_unique<HintsSimplePlayerData>(*this, load("hints"));
    _ads = std::make_unique<AdsSimplePlayerData>(*this, load("ads"));
    _settings = std::make_unique<SettingsSimplePlayerData>(*this, load("settings"));
    _stat = std::make_unique<StatSimplePlayerData>(*this, load("stat"));
    _social = std::make_unique<SocialSimplePlayerData>(*this, load("social"));
    _platformCache = std::make_unique<PlatformCacheSimplePlayerData>(*this, load("platform_cache"));
    _crossPromo = std::make_unique<CrossPromoCacheSimplePlayerData>(*this, load("cross_promo_cache"));
    _calendarProgress = std::make_unique<CalendarProgressSimplePlayerData>(*this, load("calendar_progress"));
    _packsProgress = std::make_unique<PacksProgressSimplePlayerData>(*this, load("packs_progress"));
    _extra = std::make_unique<ExtraSimplePlayerData>(*this, load("extra"));
    _gift = std::make_unique<GiftSimplePlayerData>(*this, load("gift"));

    // Remote() and Config() fall back to members declared before the records, so a reference kept
    // by a record stays valid until that record is destroyed.
    _extra->Init(Remote());
    _gift->Init(Remote());
    _packsProgress->Init(Config());

    // The second name marks a record as part of the short form and is its key there; it may differ
    // from the first, as "ads" and "noads" do. The pointers do not own the records.
    _properties = {
            {{"common", std::nullopt}, _common.get()},
            {{"hints", "hints"}, _hints.get()},
            {{"ads", "noads"}, _ads.get()},
            {{"settings", std::nullopt}, _settings.get()},
            {{"stat", std::nullopt}, _stat.get()},
            {{"social", std::nullopt}, _social.get()},
            {{"platform_cache", std::nullopt}, _platformCache.get()},
            {{"cross_promo_cache", std::nullopt}, _crossPromo.get()},
            {{"calendar_progress", "calendar"}, _calendarProgress.get()},
            {{"packs_progress", "packs"}, _packsProgress.get()},
            {{"extra", std::nullopt}, _extra.get()},
            {{"gift", std::nullopt}, _gift.get()},
    };
    Init();
}

PlayerData::~PlayerData() = default;

void PlayerData::Init() {
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldLanguage, _lang);
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldNoAds, _ads->NoAds());
    // With no language stored, 3 past sessions are enough to store the device language; a player
    // with 0 sessions and 0 completed levels is still asked.
    if (AskLocale() && !_languageDropped && (_stat->Sessions() > 0 || _stat->CalcCompletedLevels() > 0)) {
        // A returning player is not asked for a language again.
        ChangeLangAndSave(_lang);
    }
}

// A device language outside the table, such as "ja", gives "en".
std::string PlayerData::SystemLanguageCode() const {
    for (const auto& locale : Locales) {
        if (_services.SystemLanguage == locale.systemLanguage) {
            return locale.code;
        }
    }
    return "en";
}

bool PlayerData::IsGameLanguage(const std::string& code) {
    return std::any_of(std::begin(Locales), std::end(Locales),
                       [&](const Locale& locale) { return code == locale.code; });
}

bool PlayerData::StoreLanguageChoice(Preferences& prefs, const std::string& code) {
    if (!IsGameLanguage(code)) {
        LOG_WARN("player: \"{}\" is none of the game's languages; not stored", Printable(code));
        return false;
    }
    prefs.SetString(KeyLang, code);
    // A valid code can still give false here, when the flush fails.
    return prefs.Save();
}

bool PlayerData::AskLocale() const { return !_prefs->HasKey(KeyLang); }

bool PlayerData::ChangeLangAndSave(const std::string& lang) {
    if (!IsGameLanguage(lang)) {
        LOG_WARN("player: \"{}\" is none of the game's languages; the language stays \"{}\"", Printable(lang), _lang);
        return false;
    }
    // Picking the language already in use must still be written the first time, otherwise the
    // player would be asked again at the next start. Init depends on this when it passes _lang
    // itself.
    if (lang == _lang && !AskLocale()) {
        return false;
    }
    _lang = lang;
    _prefs->SetString(KeyLang, lang);
    _prefs->Save();
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldLanguage, _lang);
    return true;
}

void PlayerData::SetSpecialCodeAndSave(const std::string& specialCode) {
    // An unset code differs from an empty one, so even an empty string is stored the first time.
    if (_specialCode && *_specialCode == specialCode) {
        return;
    }
    _specialCode = specialCode;
    _prefs->SetString(KeySpecialCode, specialCode);
    _prefs->Save();
}

// For 3 and 12 the key ends in "_f3_s12". The markers keep 1 and 23 ("_f1_s23") apart from 12 and
// 3 ("_f12_s3"). Changing the format would orphan the levels already stored.
std::string PlayerData::GenKeyForLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) {
    std::string key = "level_progress_";
    key += Lantrove::GameSystem::Screens::Game::GameModeName(mode);
    key += "_f";
    key += std::to_string(param1);
    key += "_s";
    key += std::to_string(param2);
    return key;
}

// Stores the whole state and, under "info_" plus the same key, a copy of its "info" part, so the
// percentage can be read without parsing the whole level.
PlayerData& PlayerData::SetLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2,
                                         const Node& levelProgress) {
    const std::string key = GenKeyForLevelProgress(mode, param1, param2);
    _prefs->SetString(key, levelProgress.ToString());
    const Node info = levelProgress["info"];
    if (!info.IsObject()) {
        LOG_WARN("level progress {} has no \"info\"; its percentage is not stored", key);
        // Drops the copy from an earlier save, which would otherwise describe a state that has
        // just been replaced. The calendar record is left as it was.
        _prefs->DeleteKey("info_" + key);
        return *this;
    }
    _prefs->SetString("info_" + key, info.ToString());
    if (mode == GameMode::Calendar) {
        _calendarProgress->UpdateProgress(param1, param2, info["progress"].AsInt(0));
    }
    return *this;
}

Node PlayerData::GetLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) const {
    const Node node = InjectFromPrefsAttribute::ReadStored(*_prefs, GenKeyForLevelProgress(mode, param1, param2));
    // Stored text that is not a JSON object counts as no progress, so callers need to check only
    // for the missing node.
    return node.IsObject() ? node : Node{};
}

Node PlayerData::GetInfoLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) const {
    const Node node =
            InjectFromPrefsAttribute::ReadStored(*_prefs, "info_" + GenKeyForLevelProgress(mode, param1, param2));
    return node.IsObject() ? node : Node{};
}

bool PlayerData::HasInfoLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) const {
    // Goes by the parsed value, not by the key's presence: a damaged entry answers false.
    return GetInfoLevelProgress(mode, param1, param2).IsObject();
}

PlayerData& PlayerData::RemoveLevelProgress(GameMode mode, std::int32_t param1, std::int32_t param2) {
    const std::string key = GenKeyForLevelProgress(mode, param1, param2);
    _prefs->DeleteKey(key);
    _prefs->DeleteKey("info_" + key);
    return *this;
}

// Drops the unfinished slot, then passes the result to the mode's record. For a pack, param1 is
// the pack id and param2 the index of the finished level. Nothing is flushed until Save.
PlayerData& PlayerData::CompleteLevel(GameMode mode, std::int32_t param1, std::int32_t param2) {
    RemoveLevelProgress(mode, param1, param2);
    if (mode == GameMode::Pack) {
        _packsProgress->CompleteLevel(param1, param2);
    } else if (mode == GameMode::Calendar) {
        _calendarProgress->UpdateProgress(param1, param2, CalendarProgressSimplePlayerData::MaxProgress);
    }
    return *this;
}

void PlayerData::Save(bool server) {
    for (auto& property : _properties) {
        property.Attribute.SetObject(*_prefs, *property.Record);
    }
    _prefs->Save();
    // Asking also clears the flags, so a second Save without new changes ends here. They are
    // cleared for Save(false) too, so a later Save does not tell the server about changes already
    // taken here.
    if (!ResetHasShortUpdate()) {
        return;
    }
    if (server && _services.Server != nullptr) {
        _services.Server->RestoreAndSaveData();
    }
    if (_services.Platform != nullptr) {
        _services.Platform->SaveData();
    }
}

bool PlayerData::ResetHasShortUpdate() {
    bool any = false;
    for (auto& property : _properties) {
        if (property.Attribute.NameForShort()) {
            // The call stands left of || so that it runs for every short-form record. The other
            // way round, once hints had changed, packs would keep its flag and the next Save would
            // report it again.
            any = property.Record->ResetHasShortUpdate() || any;
        }
    }
    return any;
}

std::int32_t PlayerData::CalcScore(GameMode mode) const {
    switch (mode) {
        case GameMode::Pack:
            return _packsProgress->CalcScore();
        case GameMode::Calendar:
            return _calendarProgress->CalcScore();
    }
    return 0;
}

Node PlayerData::GenShortData() {
    Node data = Node::Object();
    for (auto& property : _properties) {
        if (const auto& key = property.Attribute.NameForShort()) {
            Node node = property.Record->ToShortJSONNode();
            // A record with nothing to send leaves its key out; on restoring, that key reads as
            // the missing node.
            if (!node.IsMissing()) {
                data.Set(*key, node);
            }
        }
    }
    return data;
}

PlayerData& PlayerData::RestoreFromShortData(const Node& shortData) {
    if (shortData.IsMissing()) {
        return *this;
    }
    bool changed = false;
    for (auto& property : _properties) {
        if (const auto& key = property.Attribute.NameForShort()) {
            // As in ResetHasShortUpdate, the call comes first so that one changed record does not
            // stop the later ones from merging.
            changed = property.Record->RestoreFromShortJSONNode(shortData[*key]) || changed;
        }
    }
    // One signal follows the whole merge, so listeners see all records restored. Saving is left to
    // the caller.
    if (changed) {
        Fire(PlayerSignal::DataRestore);
    }
    return *this;
}

// Takes the ordinary merge path, so the records' own rules apply; packs, for one, never move back.
void PlayerData::DebugRestoreFromShortData() { RestoreFromShortData(::Platform::Json::Parse(DebugShortData)); }

void PlayerData::Fire(PlayerSignal signal) const {
    if (_services.Signals != nullptr) {
        _services.Signals->Fire(signal);
    }
}

const IEconomyConfig& PlayerData::Remote() const {
    // Looked up on each call, with the built-in defaults when no service is given.
    return _services.Remote != nullptr ? *_services.Remote : _defaultRemote;
}

std::int64_t PlayerData::NowTicks() const {
    return (_services.Clock != nullptr ? _services.Clock->Now() : _systemClock.Now()).Ticks();
}

const GameConfig& PlayerData::Config() const { return _services.Config != nullptr ? *_services.Config : _emptyConfig; }

}  // namespace Lantrove::Data::Player
