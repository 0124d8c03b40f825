/*
 * Checks the player's data as a whole: loading its records from the preferences, saving them,
 * merging the short form, and the language, special code and level slots kept beside them. Each
 * record knows whether it has changed, and a save writes just the changed ones; the platform's
 * saved game and the server are called only when the short form changed too. The environment
 * stands in for the outside services and counts their calls, so the tests can tell what a save
 * did. Reopening it and building a new player shows what was really stored.
 */
#include <gtest/gtest.h>

#include "game/GameTestSupport.hpp"
#include "game/data/PlayerData.hpp"
#include "support/LogCapture.hpp"

using namespace Lantrove::Data::Player;
using Lantrove::GameSystem::Screens::Game::GameMode;
using Platform::Json::Node;
using Platform::Json::Parse;

namespace {

struct PlayerDataTest : ::testing::Test {
    GameTest::PlayerEnv env;
    std::unique_ptr<PlayerData> player;

    // The old player is dropped before the new one is built, so two never work on the same
    // preferences. References to the old player or its records end with this call.
    PlayerData& Open(const std::string& systemLanguage = "en") {
        player.reset();
        player = std::make_unique<PlayerData>(*env.prefs, env.Services(systemLanguage));
        return *player;
    }
    // Marks every record key with a text that only a rewrite can replace.
    void MarkAllRecords() {
        for (const char* key : RecordKeys()) {
            env.prefs->SetString(key, "marker");
        }
    }
    static std::vector<const char*> RecordKeys() {
        return {"common",
                "hints",
                "ads",
                "settings",
                "stat",
                "social",
                "platform_cache",
                "cross_promo_cache",
                "calendar_progress",
                "packs_progress",
                "extra",
                "gift"};
    }
    // Keys come back in the order of RecordKeys, which the expected lists have to follow.
    std::vector<std::string> Rewritten() const {
        std::vector<std::string> keys;
        for (const char* key : RecordKeys()) {
            if (env.prefs->GetString(key) != "marker") {
                keys.emplace_back(key);
            }
        }
        return keys;
    }
};

struct FreshText {
    const char* key;
    const char* text;
};

}  // namespace

TEST_F(PlayerDataTest, FreshInstallTextsOfEveryRecord) {
    auto& p = Open();
    // The texts are compared exactly, so member order and quoting are part of the stored format:
    // the time values are quoted text, while counts are numbers. The pairs hold pointers into p,
    // which has to outlive them.
    const std::vector<std::pair<BaseSimplePlayerData*, FreshText>> rows{
            {&p.Common(), {"common", R"({"time_rate_us":"0","human":0})"}},
            {&p.Hints(), {"hints", R"({"simple":5,"control":5})"}},
            {&p.Ads(), {"ads", R"({"noads":0,"time_video_complete":"0","time_interstitial_shown":"0"})"}},
            {&p.Settings(), {"settings", R"({"sound":true,"music":true,"theme":1})"}},
            {&p.Stat(),
             {"stat",
              R"({"clicks_on_cross_promo":0,"watched_video":0,"sessions":0,"tutorial":0,"packs_levels_stat":{},"daily_levels_stat":{},"count_received_hints":0,"count_spent_hints":0,"count_received_gifts":0})"}},
            {&p.Social(), {"social", R"({"login":false,"invite":0,"vk_join_group":0})"}},
            {&p.PlatformCache(), {"platform_cache", "{}"}},
            {&p.CrossPromo(), {"cross_promo_cache", "{}"}},
            {&p.CalendarProgress(), {"calendar_progress", "{}"}},
            {&p.PacksProgress(), {"packs_progress", R"({"0":0})"}},
            {&p.Extra(), {"extra", R"({"current":0,"max":100,"shown":0,"dialog_shown":0})"}},
            {&p.Gift(), {"gift", R"({"current":0,"max":8})"}},
    };
    for (const auto& [record, row] : rows) {
        EXPECT_EQ(record->ToJSONString(), row.text) << row.key;
    }
    // Opening pack 0 is the only change of a fresh install: saving writes that record alone.
    p.Save();
    EXPECT_EQ(env.Stored("packs_progress"), R"({"0":0})");
    // Defaults alone are not a change, so the hints are not written until something alters them.
    EXPECT_EQ(env.Stored("hints"), "<absent>");
    EXPECT_EQ(env.platform.calls, 1);  // the packs record is part of the short form
    // The noads member is missing here because it is written only once ads are switched off.
    EXPECT_EQ(p.ShortPlayerData().ToString(),
              R"({"hints":{"simple":5,"cv_simple":5},"calendar":{},"packs":{"pack_id":0,"level":0}})");
}

TEST_F(PlayerDataTest, SavesOnlyChangedRecordsAndTheSavedGameOnlyForShortChanges) {
    auto& p = Open();
    // This first save clears the change left by opening pack 0; otherwise the packs record would
    // turn up in the checks below. The call counters are then reset for the same reason.
    p.Save();
    MarkAllRecords();
    env.platform.calls = 0;
    env.server.calls = 0;

    p.Save();  // nothing changed
    EXPECT_TRUE(Rewritten().empty());
    EXPECT_EQ(env.platform.calls, 0);

    // Save on a single record saves the whole player, not just that record.
    p.Stat().AddShuffle(GameMode::Pack).Save();  // a shuffle changes the statistics only
    EXPECT_EQ(Rewritten(), (std::vector<std::string>{"stat"}));
    EXPECT_EQ(env.platform.calls, 0);
    EXPECT_EQ(env.server.calls, 0);

    MarkAllRecords();
    // Pack 0 is the last opened pack, so its count going from 0 to 1 also changes the short form.
    // That is what triggers one call to the platform and one to the server.
    p.PacksProgress().CompleteLevel(0, 0).Save();  // a new level of the last opened pack
    EXPECT_EQ(Rewritten(), (std::vector<std::string>{"packs_progress"}));
    EXPECT_EQ(env.Stored("packs_progress"), R"({"0":1})");
    EXPECT_EQ(env.platform.calls, 1);
    EXPECT_EQ(env.server.calls, 1);

    MarkAllRecords();
    p.PacksProgress().CompleteLevel(0, 0).Save();  // a replay changes nothing
    EXPECT_TRUE(Rewritten().empty());
    EXPECT_EQ(env.platform.calls, 1);

    // Hints are part of the short form, so the saved game is updated as usual; only the server
    // call is left out.
    p.Hints().AddSimpleHints(-1).SaveWithoutServer();
    EXPECT_EQ(env.platform.calls, 2);
    EXPECT_EQ(env.server.calls, 1);
}

TEST_F(PlayerDataTest, RecordsSurviveARestart) {
    auto& p = Open();
    p.Hints().AddSimpleHints(3);
    p.Settings().SetTheme(0);
    p.Stat().AddSession();
    p.CalendarProgress().UpdateProgress(13, 5, 40);
    p.Save();
    // Dropping the player and reopening the store means that q can only see what the save wrote.
    // The reference p is dead from here on.
    player.reset();
    env.Reopen();
    auto& q = Open();
    EXPECT_EQ(q.Hints().CountSimpleHints(), 8);
    // Received hints raise the control value together with the count: 5 + 3 = 8.
    EXPECT_EQ(q.Hints().ControlValueSimpleHints(), 8);
    EXPECT_EQ(q.Settings().Theme(), 0);
    EXPECT_EQ(q.Stat().Sessions(), 1);
    EXPECT_EQ(q.CalendarProgress().GetProgress(13, 5), 40);
}

TEST_F(PlayerDataTest, LanguageFromTheDeviceUntilChosen) {
    auto& p = Open("ja");  // not one of the game's languages
    // An unsupported device language falls back to English. It is no choice by the player, so the
    // question stays open and saving writes no language key.
    EXPECT_EQ(p.Lang(), "en");
    EXPECT_TRUE(p.AskLocale());
    p.Save();
    EXPECT_FALSE(env.prefs->HasKey("lang"));

    EXPECT_EQ(Open("de").Lang(), "de");
    EXPECT_TRUE(player->ChangeLangAndSave("ru"));
    EXPECT_FALSE(player->AskLocale());
    // Choosing the current language again returns false, as nothing changes.
    EXPECT_FALSE(player->ChangeLangAndSave("ru"));
    env.Reopen();
    EXPECT_EQ(env.Stored("lang"), "ru");
    // Once stored, the choice wins over the device language.
    EXPECT_EQ(Open("de").Lang(), "ru");
}

TEST_F(PlayerDataTest, ReturningPlayerWithoutLanguageKeyGetsItWritten) {
    env.prefs->SetString("stat", R"({"sessions":3})");
    env.prefs->Save();
    // Past sessions mark a returning player, who is not asked. The device language is stored
    // during loading, without a call to Save.
    auto& p = Open("fr");
    EXPECT_FALSE(p.AskLocale());
    env.Reopen();
    EXPECT_EQ(env.Stored("lang"), "fr");
}

// A stored code that the game does not support is treated as no choice: the device language is
// used, one warning is logged, and the key is gone after the save. Unlike a returning player whose
// key is simply absent, a player with such a code is asked again, sessions or not.
TEST_F(PlayerDataTest, AStoredLanguageTheGameDoesNotShipIsNotAChoice) {
    struct Case {
        const char* name;
        std::string stored;
        bool returning;  // a player with sessions behind them
        std::string lang;
        bool ask;
    };
    const Case cases[] = {
            {"unknown code", "xx", false, "fr", true},   {"unknown code, returning player", "xx", true, "fr", true},
            {"not UTF-8", "\xFF\xFE", true, "fr", true}, {"empty", "", true, "fr", true},
            {"a shipped one", "de", true, "de", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers from the previous row, above all its sessions, would change the outcome of
        // this one.
        env.prefs->DeleteAll();
        env.prefs->SetString("lang", c.stored);
        if (c.returning) {
            env.prefs->SetString("stat", R"({"sessions":3})");
        }
        env.prefs->Save();
        // The warning is logged while the player loads, so the capture has to exist before Open.
        TestSupport::LogCapture log;
        auto& p = Open("fr");
        EXPECT_EQ(p.Lang(), c.lang);
        EXPECT_EQ(p.AskLocale(), c.ask) << "the language dialog opens when asked";
        EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "language"), c.ask ? 1u : 0u);
        p.Save();
        env.Reopen();
        EXPECT_EQ(env.Stored("lang"), c.ask ? "<absent>" : c.stored);
    }
}

TEST_F(PlayerDataTest, InitReportsLanguageAndNoAdsToTheProfile) {
    env.prefs->SetString("ads", R"({"noads":1})");
    Open("pl");
    const auto& profile = env.analytics.profile;
    // The pairs are searched for rather than compared by position, so other profile entries and
    // their order do not matter.
    EXPECT_NE(std::find(profile.begin(), profile.end(), std::make_pair(std::string("lang"), std::string("pl"))),
              profile.end());
    EXPECT_NE(std::find(profile.begin(), profile.end(), std::make_pair(std::string("noads"), std::string("true"))),
              profile.end());
}

TEST_F(PlayerDataTest, SpecialCodeIsStoredWhenItChanges) {
    auto& p = Open();
    EXPECT_FALSE(p.SpecialCode().has_value());
    // The setter stores the code itself; no further save is needed before reopening.
    p.SetSpecialCodeAndSave("abc123");
    env.Reopen();
    EXPECT_EQ(env.Stored("special_code"), "abc123");
    EXPECT_EQ(Open().SpecialCode(), "abc123");
}

TEST_F(PlayerDataTest, LevelProgressSlots) {
    EXPECT_EQ(PlayerData::GenKeyForLevelProgress(GameMode::Pack, 2, 17), "level_progress_pack_f2_s17");
    EXPECT_EQ(PlayerData::GenKeyForLevelProgress(GameMode::Calendar, 13, 5), "level_progress_calendar_f13_s5");

    auto& p = Open();
    const Node record =
            Parse(R"({"locale":"en","extra":{"words":[]},"words_list":{"words":[]},"info":{"progress":40}})");
    EXPECT_FALSE(p.GetLevelProgress(GameMode::Calendar, 13, 5).IsObject());
    // One call writes two keys: the whole record, and its "info" member again under the "info_"
    // prefix. For a calendar level it also passes the progress of 40 on to the day in the calendar
    // record.
    p.SetLevelProgress(GameMode::Calendar, 13, 5, record);
    EXPECT_EQ(env.Stored("level_progress_calendar_f13_s5"), record.ToString());
    EXPECT_EQ(env.Stored("info_level_progress_calendar_f13_s5"), R"({"progress":40})");
    EXPECT_EQ(p.CalendarProgress().GetProgress(13, 5), 40);
    EXPECT_TRUE(p.HasInfoLevelProgress(GameMode::Calendar, 13, 5));
    EXPECT_EQ(p.GetLevelProgress(GameMode::Calendar, 13, 5).ToString(), record.ToString());

    p.SetLevelProgress(GameMode::Pack, 0, 3, record);
    // Completing a level deletes both keys of its slot and then moves the count to 3 + 1 = 4,
    // although levels 0 to 2 were never reported.
    p.CompleteLevel(GameMode::Pack, 0, 3);
    EXPECT_FALSE(env.prefs->HasKey("level_progress_pack_f0_s3"));
    EXPECT_FALSE(env.prefs->HasKey("info_level_progress_pack_f0_s3"));
    EXPECT_EQ(p.PacksProgress().GetCurrentLevel(0), 4);

    p.CompleteLevel(GameMode::Calendar, 13, 5);
    EXPECT_FALSE(p.HasInfoLevelProgress(GameMode::Calendar, 13, 5));
    // A completed calendar day goes to 100, whatever partial value it had.
    EXPECT_EQ(p.CalendarProgress().GetProgress(13, 5), 100);
}

TEST_F(PlayerDataTest, DamagedStoredTextsAreKeptAsideAndDefaultsUsed) {
    env.prefs->SetString("hints", R"({"simple":)");
    // This text is valid JSON but an array where an object is needed, and it is handled like one
    // that cannot be parsed.
    env.prefs->SetString("settings", R"([1,2,3])");
    env.prefs->SetString("level_progress_pack_f0_s1", "garbage{");
    env.prefs->Save();
    auto& p = Open();
    EXPECT_EQ(p.Hints().CountSimpleHints(), 5);
    EXPECT_TRUE(p.Settings().Sound());
    // A damaged slot reads as a node that is not an object, the same answer as for a slot that was
    // never written.
    EXPECT_FALSE(p.GetLevelProgress(GameMode::Pack, 0, 1).IsObject());
    p.Save();
    env.Reopen();
    EXPECT_EQ(env.Stored("hints.corrupt"), R"({"simple":)");
    EXPECT_EQ(env.Stored("settings.corrupt"), "[1,2,3]");
    EXPECT_EQ(env.Stored("level_progress_pack_f0_s1.corrupt"), "garbage{");
    // The damaged text itself stays until the record is next written.
    EXPECT_EQ(env.Stored("hints"), R"({"simple":)");
}

// Spending 4 of the 5 hints lowers the count to 1 but leaves the control value at 5. Days 1 and 2
// are bits 0 and 1 of the first mask, day 17 is bit 0 of the second, and month 14 is absent
// because a half-done day is not carried.
TEST_F(PlayerDataTest, ShortFormTextAndMerge) {
    auto& p = Open();
    p.Hints().AddSimpleHints(-4);
    p.Ads().SetNoAds();
    p.CalendarProgress().UpdateProgress(13, 1, 100);
    p.CalendarProgress().UpdateProgress(13, 2, 100);
    p.CalendarProgress().UpdateProgress(13, 17, 100);
    p.CalendarProgress().UpdateProgress(14, 3, 50);
    EXPECT_EQ(
            p.ShortPlayerData().ToString(),
            R"({"hints":{"simple":1,"cv_simple":5},"noads":1,"calendar":{"13":[3,1]},"packs":{"pack_id":0,"level":0}})");
}

TEST_F(PlayerDataTest, MergingNoAdsFiresOneRestoreSignal) {
    auto& p = Open();
    // Saving and then clearing the signals leaves only those caused by the merge to be counted.
    p.Save();
    env.signals.fired.clear();
    p.RestoreFromShortData(Parse(R"({"noads":1,"calendar":{"13":1},"hints":{"simple":9,"cv_simple":9}})"));
    EXPECT_TRUE(p.Ads().NoAds());
    EXPECT_TRUE(p.CalendarProgress().IsCompletedMonth(13));
    EXPECT_EQ(p.Hints().CountSimpleHints(), 9);
    // Three parts of the data change in this merge, yet the restore signal is fired once for the
    // whole of it.
    EXPECT_EQ(env.signals.Count(PlayerSignal::DataRestore), 1);
    EXPECT_EQ(env.signals.Count(PlayerSignal::NoAdsUpdate), 1);

    env.signals.fired.clear();
    p.RestoreFromShortData(Node{});
    p.RestoreFromShortData(Parse("{}"));
    // Ads are already off, so this merge brings nothing new and fires nothing, just like the empty
    // nodes before it.
    p.RestoreFromShortData(Parse(R"({"noads":1})"));
    EXPECT_EQ(env.signals.Count(PlayerSignal::DataRestore), 0);
}

TEST_F(PlayerDataTest, ShortFormsWithOddMembersChangeNothingBadly) {
    auto& p = Open();
    // The same player takes all the texts in turn, so a wrong effect of one would still be there
    // for the next. For noads, neither true nor the text "1" is accepted in place of the number 1.
    // The last text puts the hint values at both ends of the 32-bit range, where the merge must
    // still not leave a negative count.
    for (const char* text :
         {R"({"hints":"lots","noads":true,"calendar":[1,2],"packs":"far"})",
          R"({"hints":[],"noads":"1","calendar":{"x":1,"13":"y","14":{}},"packs":{"pack_id":"2"}})",
          R"({"packs":{"pack_id":-5,"level":-9}})", R"({"hints":{"simple":-2147483648,"cv_simple":2147483647}})"}) {
        p.RestoreFromShortData(Parse(text));
        EXPECT_FALSE(p.Ads().NoAds()) << text;
        EXPECT_EQ(p.PacksProgress().CountOpenedPacks(), 1) << text;
        EXPECT_GE(p.Hints().CountSimpleHints(), 0) << text;
    }
}

TEST_F(PlayerDataTest, DebugShortFormMerges) {
    auto& p = Open();
    env.config = GameTest::PacksOf(std::vector<std::pair<int, bool>>(40, {10, false}));
    // The player was built with the default packs, so the packs record is set up again with 40
    // packs of 10 levels. Pack 32, checked below, exists only with this longer list.
    p.PacksProgress().Init(env.config);
    p.DebugRestoreFromShortData();
    // Level 198 of a pack of 10 levels (the other device had bigger packs): pack 31 is done.
    EXPECT_EQ(p.PacksProgress().LastOpenedPackId(), 32);
    EXPECT_EQ(p.PacksProgress().GetCurrentLevel(32), 0);
    EXPECT_EQ(p.PacksProgress().GetCurrentLevel(31), 198);
    EXPECT_EQ(p.PacksProgress().GetCurrentLevel(30), 10);
    // Days 1-16 from the first mask, days 18-29 from the second (bit 0 of it, day 17, is clear).
    EXPECT_EQ(p.CalendarProgress().GetCountCompleted(13), 28);
    EXPECT_FALSE(p.CalendarProgress().IsCompletedDay(13, 17));
    // The merged form also raises the control value, from 5 to 25.
    EXPECT_EQ(p.Hints().ControlValueSimpleHints(), 25);
}

TEST_F(PlayerDataTest, ScoresByMode) {
    auto& p = Open();
    // The 40th level fills pack 0 and opens pack 1. Without that, the next call would be ignored,
    // because levels of an unopened pack do not count.
    for (int level = 0; level < 40; ++level) {
        p.PacksProgress().CompleteLevel(0, level);
    }
    p.PacksProgress().CompleteLevel(1, 4);
    // 40 from pack 0 plus 5 from pack 1, where finishing level 4 makes the count 5.
    EXPECT_EQ(p.CalcScore(GameMode::Pack), 45);
    p.CalendarProgress().UpdateProgress(9, 1, 100);
    p.CalendarProgress().UpdateProgress(13, 2, 100);
    p.CalendarProgress().UpdateProgress(14, 2, 100);  // after the clock's month (February 2020)
    EXPECT_EQ(p.CalcScore(GameMode::Calendar), 2);
}
