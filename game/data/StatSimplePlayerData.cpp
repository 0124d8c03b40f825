/*
 * Counts what the player does and turns the counts into stored JSON. Calls that concern a level
 * come in with a game mode, are routed through ForMode() to one of two inner records and raise a
 * counter there. The inner record then marks itself and its owner as changed. When the owner is
 * written, it serialises again just those inner records whose mark is set and puts their nodes
 * into its own object. The owner's stored counters skip the routing and mark the owner directly.
 */
#include "game/data/StatSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"
#include "game/data/Saturating.hpp"
#include "game/online/analytics/MetricaHelper.hpp"

namespace Lantrove::Data::Player {

using Lantrove::Data::Bind;
using ::Platform::Json::Node;
using Attr = Lantrove::Data::InjectFromJSONObjectAttribute;

// The table holds member pointers rather than addresses, so one static copy, built on the first
// call, serves both the pack and the calendar record. Its keys are the stored format: renaming one
// would cut the field off from values already saved.
const Lantrove::Data::BoundProperties& LevelsStatSimplePlayerData::Properties() {
    static const Lantrove::Data::BoundProperties table{
            Bind(&LevelsStatSimplePlayerData::_countStartedLevels, Attr::Int("count_started_levels", 0)),
            Bind(&LevelsStatSimplePlayerData::_countCompletedLevels, Attr::Int("count_completed_levels", 0)),
            Bind(&LevelsStatSimplePlayerData::_countFoundExtraWords, Attr::Int("count_found_extra_words", 0)),
            Bind(&LevelsStatSimplePlayerData::_countFoundWords, Attr::Int("count_found_words", 0)),
            Bind(&LevelsStatSimplePlayerData::_countShuffles, Attr::Int("count_shuffles", 0)),
    };
    return table;
}

LevelsStatSimplePlayerData::LevelsStatSimplePlayerData(PlayerData& player, const Node& obj, StatSimplePlayerData& stat)
        : BaseSimplePlayerData(player, Properties()), _stat(&stat) {
    // Runs in the body because the in-class initialisers have been applied by then; done any
    // earlier, their zeros would overwrite the loaded counts.
    InjectPropertiesFromJSONObject(obj);
}

// Raises two marks: the inner one tells the owner's ToJSONObject() to rebuild this node, the outer
// one shows that the owner has something to write. With the inner mark alone the change would not
// show on the owner.
PlayerData& LevelsStatSimplePlayerData::SetHasUpdate() {
    BaseSimplePlayerData::SetHasUpdate();
    _stat->MarkChanged();
    return Player();
}

PlayerData& LevelsStatSimplePlayerData::AddStartedLevel() {
    // SaturatingAdd is used instead of ++ here and in the other counters because signed overflow
    // is undefined behaviour in C++.
    _countStartedLevels = SaturatingAdd(_countStartedLevels, 1);
    return SetHasUpdate();
}
PlayerData& LevelsStatSimplePlayerData::AddCompletedLevel() {
    _countCompletedLevels = SaturatingAdd(_countCompletedLevels, 1);
    return SetHasUpdate();
}
PlayerData& LevelsStatSimplePlayerData::AddFoundWord() {
    _countFoundWords = SaturatingAdd(_countFoundWords, 1);
    return SetHasUpdate();
}
PlayerData& LevelsStatSimplePlayerData::AddFoundExtraWord() {
    _countFoundExtraWords = SaturatingAdd(_countFoundExtraWords, 1);
    return SetHasUpdate();
}
PlayerData& LevelsStatSimplePlayerData::AddShuffle() {
    _countShuffles = SaturatingAdd(_countShuffles, 1);
    return SetHasUpdate();
}

const Lantrove::Data::BoundProperties& StatSimplePlayerData::Properties() {
    static const Lantrove::Data::BoundProperties table{
            Bind(&StatSimplePlayerData::_clicksOnCrossPromo, Attr::Int("clicks_on_cross_promo", 0)),
            Bind(&StatSimplePlayerData::_watchedVideo, Attr::Int("watched_video", 0)),
            Bind(&StatSimplePlayerData::_sessions, Attr::Int("sessions", 0)),
            Bind(&StatSimplePlayerData::_shownTutorial, Attr::Flag("tutorial", false)),
            Bind(&StatSimplePlayerData::_packsLevelsStatJSON, Attr::Key("packs_levels_stat")),
            Bind(&StatSimplePlayerData::_calendarLevelsStatJSON, Attr::Key("daily_levels_stat")),
            Bind(&StatSimplePlayerData::_countReceivedHints, Attr::Int("count_received_hints", 0)),
            Bind(&StatSimplePlayerData::_countSpentHints, Attr::Int("count_spent_hints", 0)),
            Bind(&StatSimplePlayerData::_countReceivedGifts, Attr::Int("count_received_gifts", 0)),
    };
    return table;
}

StatSimplePlayerData::StatSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, Properties()) {
    InjectPropertiesFromJSONObject(obj);
    // Built after the injection, which fills the two nodes they read from. Both keep the address
    // of this record for their change marks, so it must stay where it was constructed.
    _packsLevelsStat = std::make_unique<LevelsStatSimplePlayerData>(player, _packsLevelsStatJSON, *this);
    _calendarLevelsStat = std::make_unique<LevelsStatSimplePlayerData>(player, _calendarLevelsStatJSON, *this);
}

Node StatSimplePlayerData::ToJSONObject() {
    // ResetHasUpdate() answers whether the record changed and clears the mark in one go, so
    // writing has a side effect. After a completed pack level, for instance, the pack node is
    // rebuilt while an unchanged calendar node is reused as loaded or last written.
    if (_packsLevelsStat->ResetHasUpdate()) {
        _packsLevelsStatJSON = _packsLevelsStat->ToJSONObject();
    }
    if (_calendarLevelsStat->ResetHasUpdate()) {
        _calendarLevelsStatJSON = _calendarLevelsStat->ToJSONObject();
    }
    return CreateJSONObjectFromProperties();
}

PlayerData& StatSimplePlayerData::AddSession() {
    _sessions = SaturatingAdd(_sessions, 1);
    // These two counts start over with the session, while _watchedVideo keeps its running total.
    _countCompletedLevelsInSession = 0;
    _countWatchedVideoInSession = 0;
    return SetHasUpdate();
}

PlayerData& StatSimplePlayerData::AddWatchedVideo() {
    _watchedVideo = SaturatingAdd(_watchedVideo, 1);
    _countWatchedVideoInSession = SaturatingAdd(_countWatchedVideoInSession, 1);
    return SetHasUpdate();
}

PlayerData& StatSimplePlayerData::AddClickOnCrossPromo() {
    _clicksOnCrossPromo = SaturatingAdd(_clicksOnCrossPromo, 1);
    return SetHasUpdate();
}

PlayerData& StatSimplePlayerData::AddReceivedHint() {
    _countReceivedHints = SaturatingAdd(_countReceivedHints, 1);
    return SetHasUpdate();
}

PlayerData& StatSimplePlayerData::AddSpentHints() {
    _countSpentHints = SaturatingAdd(_countSpentHints, 1);
    _countSpentHintsInSession = SaturatingAdd(_countSpentHintsInSession, 1);
    return SetHasUpdate();
}

PlayerData& StatSimplePlayerData::AddReceivedGifts() {
    _countReceivedGifts = SaturatingAdd(_countReceivedGifts, 1);
    return SetHasUpdate();
}

// Answers null for a mode outside the two cases, so callers test the pointer before counting.
LevelsStatSimplePlayerData* StatSimplePlayerData::ForMode(GameMode mode) {
    switch (mode) {
        case GameMode::Pack:
            return _packsLevelsStat.get();
        case GameMode::Calendar:
            return _calendarLevelsStat.get();
    }
    return nullptr;
}

PlayerData& StatSimplePlayerData::AddStartLevel(GameMode mode) {
    if (auto* stat = ForMode(mode)) {
        stat->AddStartedLevel();
    }
    return Player();
}

PlayerData& StatSimplePlayerData::AddCompletedLevel(GameMode mode) {
    // Counted before the lookup, so a completed level adds to the session even when its mode has
    // no record.
    _countCompletedLevelsInSession = SaturatingAdd(_countCompletedLevelsInSession, 1);
    if (auto* stat = ForMode(mode)) {
        stat->AddCompletedLevel();
        using Lantrove::Helpers::MetricaHelper;
        // Only Pack and Calendar get past the null test, so the second branch means Calendar. The
        // count is read after the increment: a stored 4 is reported as 5.
        MetricaHelper::SetProfile(mode == GameMode::Pack ? MetricaHelper::ProfileFieldPassedPacksLevels
                                                         : MetricaHelper::ProfileFieldPassedCalendarLevels,
                                  static_cast<double>(stat->CountCompletedLevels()));
    }
    return Player();
}

PlayerData& StatSimplePlayerData::AddFoundWord(GameMode mode) {
    if (auto* stat = ForMode(mode)) {
        stat->AddFoundWord();
    }
    return Player();
}

PlayerData& StatSimplePlayerData::AddFoundExtraWord(GameMode mode) {
    if (auto* stat = ForMode(mode)) {
        stat->AddFoundExtraWord();
    }
    return Player();
}

PlayerData& StatSimplePlayerData::AddShuffle(GameMode mode) {
    if (auto* stat = ForMode(mode)) {
        stat->AddShuffle();
    }
    return Player();
}

std::int32_t StatSimplePlayerData::CalcStartedLevels() const {
    // The two modes are summed on demand and no total is stored: 12 pack and 3 calendar levels
    // give 15.
    return SaturatingAdd(_packsLevelsStat->CountStartedLevels(), _calendarLevelsStat->CountStartedLevels());
}
std::int32_t StatSimplePlayerData::CalcCompletedLevels() const {
    return SaturatingAdd(_packsLevelsStat->CountCompletedLevels(), _calendarLevelsStat->CountCompletedLevels());
}
std::int32_t StatSimplePlayerData::CalcFoundWords() const {
    return SaturatingAdd(_packsLevelsStat->CountFoundWords(), _calendarLevelsStat->CountFoundWords());
}
std::int32_t StatSimplePlayerData::CalcFoundExtraWords() const {
    return SaturatingAdd(_packsLevelsStat->CountFoundExtraWords(), _calendarLevelsStat->CountFoundExtraWords());
}
std::int32_t StatSimplePlayerData::CalcShuffles() const {
    return SaturatingAdd(_packsLevelsStat->CountShuffles(), _calendarLevelsStat->CountShuffles());
}

}  // namespace Lantrove::Data::Player
