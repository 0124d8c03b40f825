/*
 * GoogleTest cases for how a level is opened, restored, saved and reported through CurrentGameData
 * on top of a Storage. Tests call Start() to build both objects over the preferences held by the
 * environment, then Init() to open a level, and check either the live word list or the JSON text
 * left in the preferences. Restart() drops both objects and reopens the environment, so only
 * stored data can carry over. Data that a new Storage must find at startup is put into the
 * preferences before Start(), while level records may be written later because Init() reads them
 * when the level opens.
 */
#include <gtest/gtest.h>

#include "game/GameTestSupport.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"

using namespace Lantrove::Data::Player;
using namespace Lantrove::GameSystem::Screens::Game::Data;
using Lantrove::GameSystem::Screens::Game::GameMode;
using Platform::Json::Node;
using Platform::Json::Parse;

namespace {

// The fixture leaves storage and game null until Start() runs, so a test has to call it before
// using either. Declaration order matters: members are destroyed in reverse, so game goes before
// the storage it was built on, and both go before env and random, which Storage was given by
// reference or pointer.
struct CurrentGameDataTest : ::testing::Test {
    GameTest::PlayerEnv env;
    Platform::Core::Random random{3};
    std::unique_ptr<Storage> storage;
    std::unique_ptr<CurrentGameData> game;

    // Can be called repeatedly. The old game is dropped first because it was built on the old
    // Storage, which the next assignment destroys. Init() on the Storage has to come before levels
    // are opened, since without it opening a level fails.
    void Start() {
        game.reset();
        storage = std::make_unique<Storage>(*env.prefs, env.resources, env.Services(), &random);
        storage->Init();
        game = std::make_unique<CurrentGameData>(*storage, &env.economy);
    }
    // Simulates an app restart. Both objects are gone before the preferences are reopened, so a
    // value that was never written cannot survive in memory and make a test pass.
    void Restart() {
        game.reset();
        storage.reset();
        env.Reopen();
        Start();
    }
};

}  // namespace

TEST_F(CurrentGameDataTest, LevelProgressRecordLayout) {
    Start();
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 3, false));  // GOD, SUN
    auto& words = game->List().Words();
    ASSERT_EQ(words.size(), 2u);
    words[0]->Select();
    words[1]->LetterAt(1)->Open();
    EXPECT_TRUE(game->Extra().AddWord(37));
    // The record is compared as exact text, so key order and omitted fields are part of the
    // format. A selected word is stored without letters, an unopened letter becomes null to keep
    // positions, and one selected word of two gives progress 50.
    EXPECT_EQ(
            game->CreateObjectForSave().ToString(),
            R"({"locale":"en","extra":{"words":[37]},"words_list":{"words":[{"selected":true},{"letters":[null,{"opened":true},null]}]},"info":{"progress":50}})");
}

TEST_F(CurrentGameDataTest, SavedProgressIsRestoredAfterARestart) {
    Start();
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 1, false));  // TEA, EAT, TEE
    EXPECT_FALSE(game->IsContinue());
    auto& words = game->List().Words();
    words[0]->StartSelecting();  // the found-word animation is still running
    words[2]->LetterAt(0)->StartOpening();
    game->Extra().AddWord(5);
    game->SaveProgress();
    EXPECT_TRUE(storage->Player().HasInfoLevelProgress(GameMode::Pack, 0, 1));
    // The word is still in its starting stage, so it does not count yet and the stored progress is
    // 0. After the restart the same word comes back as selected, and one of three words gives 33.
    EXPECT_EQ(env.Stored("info_level_progress_pack_f0_s1"), R"({"progress":0})");

    Restart();
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 1, false));
    EXPECT_TRUE(game->IsContinue());
    auto& again = game->List().Words();
    EXPECT_TRUE(again[0]->IsSelected());  // restored in both stages
    EXPECT_FALSE(again[1]->IsSelected());
    EXPECT_TRUE(again[2]->LetterAt(0)->IsOpened());
    EXPECT_FALSE(again[2]->LetterAt(1)->IsOpened());
    EXPECT_EQ(game->Extra().Words(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(game->List().Progress(), 33);
}

TEST_F(CurrentGameDataTest, RecordOfAnotherLanguageRestoresNeitherWordsNorExtraWords) {
    Start();
    const std::string key = PlayerData::GenKeyForLevelProgress(GameMode::Pack, 0, 1);
    // The first record names another language and the second names none. Both are treated alike:
    // the level still opens, but starts empty.
    for (const char* record :
         {R"({"locale":"ru","extra":{"words":[4,9]},"words_list":{"words":[{"selected":true}]},"info":{"progress":33}})",
          R"({"extra":{"words":[4,9]},"words_list":{"words":[{"selected":true}]}})"}) {
        env.prefs->SetString(key, record);
        ASSERT_TRUE(game->Init(GameMode::Pack, 0, 1, false));
        EXPECT_FALSE(game->IsContinue()) << "nothing of it is continued";
        EXPECT_TRUE(game->Extra().Words().empty()) << record;
        EXPECT_FALSE(game->Extra().Contains(4)) << record;
        EXPECT_FALSE(game->List().Words()[0]->IsSelected()) << record;
        // Restored straight over a level of this language's record, it clears what was there.
        game->Restore(Parse(R"({"locale":"en","extra":{"words":[7]},"words_list":{"words":[]}})"));
        // Makes sure 7 was really restored, otherwise its absence after the next Restore() would
        // prove nothing.
        ASSERT_TRUE(game->Extra().Contains(7));
        game->Restore(Parse(record));
        EXPECT_FALSE(game->Extra().Contains(7)) << record;
    }
}

TEST_F(CurrentGameDataTest, ShortLongAndOddArraysRestoreWhatTheyCan) {
    Start();
    const std::string key = PlayerData::GenKeyForLevelProgress(GameMode::Pack, 0, 1);
    // Entries are matched to words by position. The single letter entry opens only letter 0, the
    // string "odd" leaves word 1 untouched but keeps its place, and the fourth entry has no word
    // in this three-word level and is ignored. Among the extra words, the duplicate 1 and the
    // non-numbers are dropped, leaving {1}.
    env.prefs->SetString(
            key,
            R"({"locale":"en","extra":{"words":[1,"x",1,null]},"words_list":{"words":[{"letters":[{"opened":true}]},"odd",{"selected":true},{"selected":true}]}})");
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 1, false));
    auto& words = game->List().Words();
    EXPECT_TRUE(words[0]->LetterAt(0)->IsOpened());
    EXPECT_FALSE(words[0]->LetterAt(1)->IsOpened());
    EXPECT_FALSE(words[1]->IsSelected());
    EXPECT_TRUE(words[2]->IsSelected());
    EXPECT_EQ(game->Extra().Words(), (std::vector<std::int32_t>{1}));

    // Text that cannot be parsed does not stop the level from opening; it starts from zero.
    env.prefs->SetString(key, "not json at all");
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 1, false));
    EXPECT_FALSE(game->IsContinue());
    EXPECT_EQ(game->List().Progress(), 0);
}

TEST_F(CurrentGameDataTest, NoSavingOnceCompletionBegan) {
    Start();
    ASSERT_TRUE(game->Init(GameMode::Calendar, 13, 5, true));
    EXPECT_TRUE(game->BeforeShowInterstitial());
    for (auto& w : game->List().Words()) {
        w->Select();
    }
    // Only the first call in a completion cycle returns true, so a caller can use the result to
    // run completion once. From then on SaveProgress() writes neither the level record nor the
    // calendar day, which stays at 0 even though all words are selected.
    EXPECT_TRUE(game->SetStartedCompletingLevel());
    EXPECT_FALSE(game->SetStartedCompletingLevel());
    game->SaveProgress();
    EXPECT_FALSE(storage->Player().HasInfoLevelProgress(GameMode::Calendar, 13, 5));
    EXPECT_EQ(storage->Player().CalendarProgress().GetProgress(13, 5), 0);
    // Opening the level again starts a new completion cycle.
    ASSERT_TRUE(game->Init(GameMode::Calendar, 13, 5, false));
    EXPECT_FALSE(game->IsStartedCompletingLevel());
}

TEST_F(CurrentGameDataTest, CalendarSaveCopiesTheDayProgress) {
    Start();
    ASSERT_TRUE(game->Init(GameMode::Calendar, 13, 5, false));
    game->List().Words()[0]->Select();
    game->SaveProgress();
    // One of the two words is selected, hence 50. The stored JSON nests the day value under the
    // two numbers passed to Init(): 13, then 5.
    EXPECT_EQ(storage->Player().CalendarProgress().GetProgress(13, 5), 50);
    env.Reopen();
    EXPECT_EQ(Parse(env.Stored("calendar_progress")).ToString(), R"({"13":{"5":50}})");
}

// One row of the table: the arguments for Init() and the two flags expected afterwards.
struct ReplayCase {
    GameMode mode;
    int pack;
    int level;
    bool replay;
    bool gift;
};

class ReplayGiftTest : public CurrentGameDataTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayGiftTest, FlagsFollowPackProgress) {
    // Must be stored before Start() so that the new Storage picks it up. A pack level is a replay
    // when its index is below the pack's stored number: with 7 for pack 1, level 6 is a replay and
    // level 7 is not.
    env.prefs->SetString("packs_progress", R"({"0":40,"1":7})");
    Start();
    const auto& c = GetParam();
    ASSERT_TRUE(game->Init(c.mode, c.pack, c.level, false));
    EXPECT_EQ(game->IsReplay(), c.replay);
    EXPECT_EQ(game->WithGift(), c.gift);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayGiftTest,
                         ::testing::Values(ReplayCase{GameMode::Pack, 0, 39, true, false},
                                           ReplayCase{GameMode::Pack, 1, 6, true, false},
                                           ReplayCase{GameMode::Pack, 1, 7, false, true},
                                           ReplayCase{GameMode::Pack, 1, 12, false, true},
                                           ReplayCase{GameMode::Calendar, 13, 2, false, false}));

TEST_F(CurrentGameDataTest, NoGiftBeforeTheRemoteStartPack) {
    Start();
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 0, false));
    EXPECT_FALSE(game->IsReplay());
    EXPECT_FALSE(game->WithGift());  // pack 0 is below "economic_start_gift_from_pack_id" (1)
    EXPECT_TRUE(game->WithTutorial());
}

TEST_F(CurrentGameDataTest, BaseAnalyticsParameters) {
    env.prefs->SetString("packs_progress", R"({"0":40,"1":7})");
    env.prefs->SetString("stat", R"({"sessions":4})");
    Start();
    ASSERT_TRUE(game->Init(GameMode::Pack, 1, 7, false));
    Platform::Services::AnalyticsParams expected{{"game_mode", std::string("pack")},
                                                 {"game_mode_param1", 1},
                                                 {"game_mode_param2", 7},
                                                 {"session", 4},
                                                 {"theme", 1},
                                                 {"ab_group", std::string("test_group")},
                                                 {"game_global_level", 47}};
    EXPECT_EQ(game->BaseMetrica(), expected);
    ASSERT_TRUE(game->Init(GameMode::Calendar, 13, 2, false));
    // A calendar level has no place in the pack sequence, so the parameter is left out altogether
    // rather than sent as zero.
    EXPECT_EQ(game->BaseMetrica().Find("game_global_level"), nullptr);
    EXPECT_EQ(*game->BaseMetrica().Find("game_mode"),
              Platform::Services::AnalyticsParams::Value(std::string("calendar")));
}

TEST_F(CurrentGameDataTest, PreviousIncorrectWord) {
    Start();
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 0, false));
    EXPECT_TRUE(game->SetPrevIncorrectWord(u"XYZ"));
    EXPECT_TRUE(game->SetPrevIncorrectWord(u"ABC"));
    // False means the word equals the one just before it. Opening another level forgets that word,
    // so the same "ABC" counts as new again below.
    EXPECT_FALSE(game->SetPrevIncorrectWord(u"ABC"));
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 1, false));
    EXPECT_TRUE(game->SetPrevIncorrectWord(u"ABC"));
}

TEST_F(CurrentGameDataTest, ALevelThatCannotBeLoadedOpensNothing) {
    struct Case {
        std::int32_t pack;
        std::int32_t level;
        const char* content;
    };
    const Case cases[] = {
            {9, 0, "a pack without levels"},
            {6, 0, "no word index in the list"},
            {6, 1, "an empty word list"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // Opening a valid level first shows that a failed Init() also clears the earlier preset
        // and words instead of leaving them in place.
        ASSERT_TRUE(game->Init(GameMode::Pack, 0, 1, false));  // a good level first: nothing of it stays
        EXPECT_FALSE(game->Init(GameMode::Pack, c.pack, c.level, false));
        EXPECT_EQ(game->LevelPresetData(), nullptr);
        EXPECT_TRUE(game->List().Words().empty());
        // With no level open, saving must not create a record for the level that failed.
        game->SaveProgress();
        EXPECT_FALSE(storage->Player().HasInfoLevelProgress(GameMode::Pack, c.pack, c.level));
    }
}

TEST_F(CurrentGameDataTest, OpeningBeforeThePresetsAreLoadedOpensNothing) {
    // Storage is constructed but its Init() is deliberately not called, so there are no presets
    // and opening a level returns false.
    storage = std::make_unique<Storage>(*env.prefs, env.resources, env.Services(), &random);
    CurrentGameData early(*storage, nullptr);
    EXPECT_FALSE(early.Init(GameMode::Pack, 0, 0, false));
    EXPECT_EQ(early.LevelPresetData(), nullptr);
}

TEST_F(CurrentGameDataTest, StorageSwitchesLanguage) {
    Start();
    EXPECT_EQ(storage->Preset().Lang(), "en");
    storage->ChangeLanguage("ru");
    EXPECT_EQ(storage->Preset().Lang(), "ru");
    EXPECT_EQ(storage->Preset().Locale("PACK[0]"), "Новичок");
    EXPECT_EQ(env.signals.Count(PlayerSignal::LocaleChanged), 1);
    // Choosing the current language again is a no-op, so the signal count stays at 1.
    storage->ChangeLanguage("ru");
    EXPECT_EQ(env.signals.Count(PlayerSignal::LocaleChanged), 1);
    EXPECT_NE(std::find(env.analytics.events.begin(), env.analytics.events.end(), "change_language"),
              env.analytics.events.end());

    // A level saved in English, opened again in Russian: extra words only.
    ASSERT_TRUE(game->Init(GameMode::Pack, 0, 0, false));
    // The game object was built while the language was still "en"; the language is taken when the
    // level is opened, not at construction.
    EXPECT_EQ(game->Lang(), "ru");
    EXPECT_EQ(game->List().Words()[0]->Value(), u"\u041A\u041E\u0422");
}

TEST_F(CurrentGameDataTest, DebugDeleteAllStartsFresh) {
    Start();
    storage->Player().Hints().AddSimpleHints(10).Save();
    storage->DebugDeleteAll();
    // With nothing stored the count falls back to the starting 5, not 5 plus the 10 added. The
    // "hints" key is also absent, so the default is not written back by the reset.
    EXPECT_EQ(storage->Player().Hints().CountSimpleHints(), 5);
    EXPECT_FALSE(env.prefs->HasKey("hints"));
    EXPECT_EQ(env.signals.Count(PlayerSignal::DataRestore), 1);
}
