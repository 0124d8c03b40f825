/*
 * Declares a two-level set of counters: an outer record with player-wide totals, and two inner
 * records of one class that hold the same five counts for separate modes. The outer one owns the
 * inner ones, and each inner one points back to it to pass changes up. Callers add through the
 * outer record with a mode or reach an inner record directly; either way both records are marked.
 * Counts of one mode come from the inner getters, sums over the modes from the Calc methods.
 */
#pragma once
// The "stat" record: sessions, videos, hints, gifts and cross-promotion clicks, plus one
// levels-statistics record for pack levels and one for daily levels, kept inside it.
#include <cstdint>
#include <memory>

#include "game/data/BaseSimplePlayerData.hpp"
#include "game/content/GameMode.hpp"

namespace Lantrove::Data::Player {

// Declared ahead because the inner class below takes and stores its owner before the owner's class
// is complete.
class StatSimplePlayerData;

// Started and completed levels, found words, extra words and shuffles of one game mode. A
// change marks this record and the statistics record that holds it.
class LevelsStatSimplePlayerData final : public BaseSimplePlayerData {
public:
    LevelsStatSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj, StatSimplePlayerData& stat);

    ::Platform::Json::Node ToJSONObject() override { return CreateJSONObjectFromProperties(); }

    std::int32_t CountStartedLevels() const { return _countStartedLevels; }
    std::int32_t CountCompletedLevels() const { return _countCompletedLevels; }
    std::int32_t CountFoundExtraWords() const { return _countFoundExtraWords; }
    std::int32_t CountFoundWords() const { return _countFoundWords; }
    std::int32_t CountShuffles() const { return _countShuffles; }

    PlayerData& AddStartedLevel();
    PlayerData& AddCompletedLevel();
    PlayerData& AddFoundWord();
    PlayerData& AddFoundExtraWord();
    PlayerData& AddShuffle();

protected:
    // Overridden so that a change also reaches the owner; the Add methods return through it.
    PlayerData& SetHasUpdate() override;

private:
    static const Lantrove::Data::BoundProperties& Properties();

    StatSimplePlayerData* _stat;  // the owner
    std::int32_t _countStartedLevels = 0;
    std::int32_t _countCompletedLevels = 0;
    std::int32_t _countFoundExtraWords = 0;
    std::int32_t _countFoundWords = 0;
    std::int32_t _countShuffles = 0;
};

// Has to live as long as its inner records are used, since they hold a pointer to it. The
// accessors dereference them without a test because the constructor creates both.
class StatSimplePlayerData final : public BaseSimplePlayerData {
public:
    using GameMode = Lantrove::GameSystem::Screens::Game::GameMode;

    StatSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    // Folds in the inner records that changed since the last write.
    ::Platform::Json::Node ToJSONObject() override;

    std::int32_t ClicksOnCrossPromo() const { return _clicksOnCrossPromo; }
    std::int32_t WatchedVideo() const { return _watchedVideo; }
    std::int32_t Sessions() const { return _sessions; }
    bool ShownTutorial() const { return _shownTutorial; }
    std::int32_t CountReceivedHints() const { return _countReceivedHints; }
    std::int32_t CountSpentHints() const { return _countSpentHints; }
    std::int32_t CountReceivedGifts() const { return _countReceivedGifts; }
    std::int32_t CountSpentHintsInSession() const { return _countSpentHintsInSession; }
    std::int32_t CountCompletedLevelsInSession() const { return _countCompletedLevelsInSession; }
    std::int32_t CountWatchedVideoInSession() const { return _countWatchedVideoInSession; }

    LevelsStatSimplePlayerData& PacksLevelsStat() { return *_packsLevelsStat; }
    LevelsStatSimplePlayerData& CalendarLevelsStat() { return *_calendarLevelsStat; }
    const LevelsStatSimplePlayerData& PacksLevelsStat() const { return *_packsLevelsStat; }
    const LevelsStatSimplePlayerData& CalendarLevelsStat() const { return *_calendarLevelsStat; }

    PlayerData& AddSession();
    PlayerData& AddWatchedVideo();
    PlayerData& AddClickOnCrossPromo();
    PlayerData& AddReceivedHint();
    PlayerData& AddSpentHints();
    PlayerData& AddReceivedGifts();

    PlayerData& AddStartLevel(GameMode mode);
    PlayerData& AddCompletedLevel(GameMode mode);
    PlayerData& AddFoundWord(GameMode mode);
    PlayerData& AddFoundExtraWord(GameMode mode);
    PlayerData& AddShuffle(GameMode mode);

    std::int32_t CalcStartedLevels() const;
    std::int32_t CalcCompletedLevels() const;
    std::int32_t CalcFoundWords() const;
    std::int32_t CalcFoundExtraWords() const;
    std::int32_t CalcShuffles() const;

private:
    // Gives the inner record access to the private MarkChanged().
    friend class LevelsStatSimplePlayerData;
    static const Lantrove::Data::BoundProperties& Properties();
    LevelsStatSimplePlayerData* ForMode(GameMode mode);
    // Names the base class explicitly, so the mark is set without a virtual call.
    void MarkChanged() { BaseSimplePlayerData::SetHasUpdate(); }

    std::int32_t _clicksOnCrossPromo = 0;
    std::int32_t _watchedVideo = 0;
    std::int32_t _sessions = 0;
    // Filled by the injection; no method here changes it, so a loaded value is written back as it
    // was.
    bool _shownTutorial = false;
    ::Platform::Json::Node _packsLevelsStatJSON;
    ::Platform::Json::Node _calendarLevelsStatJSON;
    std::int32_t _countReceivedHints = 0;
    std::int32_t _countSpentHints = 0;
    std::int32_t _countReceivedGifts = 0;

    // Kept out of the property table, so these are not saved and start at 0 in a newly built
    // record.
    std::int32_t _countSpentHintsInSession = 0;
    std::int32_t _countCompletedLevelsInSession = 0;
    std::int32_t _countWatchedVideoInSession = 0;

    // Hold the live counts. The JSON nodes above lag behind them until ToJSONObject() runs, so
    // read counts from here.
    std::unique_ptr<LevelsStatSimplePlayerData> _packsLevelsStat;
    std::unique_ptr<LevelsStatSimplePlayerData> _calendarLevelsStat;
};

}  // namespace Lantrove::Data::Player
