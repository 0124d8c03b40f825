/*
 * Exercises the player's saved records through a PlayerData built on the preferences and services
 * of a test environment. A test opens a player, often from JSON text put under one preference key,
 * changes a record, then compares values, JSON text, update flags and signal counts. Update flags
 * stay set until they are reset, so tests clear them before the step they look at, while signal
 * counts are read as running totals. Stored text and economy values have to be in place before the
 * player is opened; the economy maxima are read again later, on a payout or a gift reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/GameTestSupport.hpp"
#include "game/data/PlayerData.hpp"

using namespace Lantrove::Data::Player;
using Lantrove::GameSystem::Screens::Game::GameMode;
using Platform::Json::Node;
using Platform::Json::Parse;

namespace {

// The environment is declared before the player because members are destroyed in reverse order:
// the player was built on the environment's preferences and services, so it has to go first.
struct RecordsTest : ::testing::Test {
    GameTest::PlayerEnv env;
    std::unique_ptr<PlayerData> player;

    // Destroys the old player before building the next one, so two never work on the same
    // preferences; a plain assignment would construct the new one first. References taken from an
    // earlier Open or OpenWith dangle after this call.
    PlayerData& Open() {
        player.reset();
        player = std::make_unique<PlayerData>(*env.prefs, env.Services());
        return *player;
    }
    // The text has to be stored before the player is built, since the records are read from the
    // preferences at that point. Other keys keep what they held.
    PlayerData& OpenWith(const char* key, const char* text) {
        env.prefs->SetString(key, text);
        return Open();
    }
};

}  // namespace

// Spending lowers only the held count, while a gain raises both the held count and the control
// value: 5 held becomes 4 with control 5, then 5 with control 6. A change of zero raises no signal
// and sets neither update flag.
TEST_F(RecordsTest, HintsSpendAndGain) {
    auto& hints = Open().Hints();
    hints.AddSimpleHints(-1);
    EXPECT_EQ(hints.CountSimpleHints(), 4);
    EXPECT_EQ(hints.ControlValueSimpleHints(), 5);
    hints.AddSimpleHints(1);
    EXPECT_EQ(hints.CountSimpleHints(), 5);
    EXPECT_EQ(hints.ControlValueSimpleHints(), 6);
    EXPECT_EQ(env.signals.Count(PlayerSignal::CountHintsUpdate), 2);
    hints.ResetHasUpdate();
    hints.ResetHasShortUpdate();
    hints.AddSimpleHints(0);
    EXPECT_FALSE(hints.HasUpdate());
    EXPECT_FALSE(hints.HasShortUpdate());
    EXPECT_EQ(env.signals.Count(PlayerSignal::CountHintsUpdate), 2);
}

// One merge of a local hints record with a remote short node. The last two numbers are the held
// count and control value expected afterwards, and the flag is both the expected return value and
// the expected short update flag.
struct HintsMergeCase {
    int C, V;          // local held, local control
    const char* node;  // remote short node
    bool changed;
    int held, control;
};

// RecordsTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HintsMergeTest : public RecordsTest, public ::testing::WithParamInterface<HintsMergeCase> {};

TEST_P(HintsMergeTest, KeepsTheLargerTotals) {
    const auto& c = GetParam();
    // The stored record names its control value "control", while the remote short node names it
    // "cv_simple". The joined string is a temporary, but it lives until the whole expression ends,
    // which covers the SetString call inside OpenWith.
    auto& hints =
            OpenWith("hints",
                     (R"({"simple":)" + std::to_string(c.C) + R"(,"control":)" + std::to_string(c.V) + "}").c_str())
                    .Hints();
    EXPECT_EQ(hints.RestoreFromShortJSONNode(Parse(c.node)), c.changed) << c.node;
    EXPECT_EQ(hints.CountSimpleHints(), c.held) << c.node;
    EXPECT_EQ(hints.ControlValueSimpleHints(), c.control) << c.node;
    EXPECT_EQ(hints.HasShortUpdate(), c.changed) << c.node;
}

// Control minus held is what was spent, and the larger spending is kept along with the larger
// control. In the first row 10 - 3 = 7 were spent locally and 12 - 8 = 4 remotely, so 12 - 7 = 5
// are held; the gain of 2 over the local 3 is added to the control as well, 12 + 2 = 14. In the
// fourth, 10 - 7 = 3. Equal totals still report a change, a number or an empty object does not,
// and the last row stops at 0 instead of 5 - 105 = -100.
INSTANTIATE_TEST_SUITE_P(Cases, HintsMergeTest,
                         ::testing::Values(HintsMergeCase{3, 10, R"({"simple":8,"cv_simple":12})", true, 5, 14},
                                           HintsMergeCase{5, 5, R"({"simple":5,"cv_simple":5})", true, 5, 5},
                                           HintsMergeCase{5, 10, R"({"simple":5,"cv_simple":8})", false, 5, 10},
                                           HintsMergeCase{5, 10, R"({"simple":1,"cv_simple":8})", true, 3, 10},
                                           HintsMergeCase{5, 10, "5", false, 5, 10},
                                           HintsMergeCase{5, 10, "{}", false, 5, 10},
                                           HintsMergeCase{2, 5, R"({"simple":-100,"cv_simple":5})", true, 0, 5}));

TEST_F(RecordsTest, HintsMissingNodeChangesNothing) {
    auto& hints = Open().Hints();
    EXPECT_FALSE(hints.RestoreFromShortJSONNode(Node{}));
}

// The flag moves one way. Unset, it is written as a missing node, and only the number 1 sets it:
// the JSON value true is ignored. A second 1 reports no change and raises no signal, and a later 0
// cannot clear it.
TEST_F(RecordsTest, NoAdsIsOnlyEverSet) {
    auto& ads = Open().Ads();
    EXPECT_TRUE(ads.ToShortJSONNode().IsMissing());
    EXPECT_FALSE(ads.RestoreFromShortJSONNode(Node{}));
    EXPECT_FALSE(ads.RestoreFromShortJSONNode(Parse("0")));
    EXPECT_FALSE(ads.RestoreFromShortJSONNode(Parse("true")));
    EXPECT_TRUE(ads.RestoreFromShortJSONNode(Parse("1")));
    EXPECT_TRUE(ads.NoAds());
    EXPECT_EQ(ads.ToShortJSONNode().ToString(), "1");
    EXPECT_FALSE(ads.RestoreFromShortJSONNode(Parse("1")));
    EXPECT_FALSE(ads.RestoreFromShortJSONNode(Parse("0")));
    EXPECT_TRUE(ads.NoAds());
    EXPECT_EQ(env.signals.Count(PlayerSignal::NoAdsUpdate), 1);
}

// The comparisons need the test clock to read the same in the call and in the check. Passing false
// stores a moment 48 hours ahead, with 10,000,000 ticks to the second: 48 * 3600 * 10,000,000 =
// 1,728,000,000,000, which is too large for 32 bits, hence the LL. Passing true stores -1 in place
// of a time. The time is written to JSON as a string.
TEST_F(RecordsTest, TimeStampsComeFromTheClock) {
    auto& p = Open();
    p.Ads().UpdateTimeInterstitialShown();
    EXPECT_EQ(p.Ads().TimeInterstitialShown(), env.clock.Now().Ticks());
    p.Common().SetTimeRateUs(false);
    EXPECT_EQ(p.Common().TimeRateUs(), env.clock.Now().Ticks() + 48LL * 3600 * 10000000);
    p.Common().SetTimeRateUs(true);
    EXPECT_EQ(p.Common().ToJSONString(), R"({"time_rate_us":"-1","human":0})");
}

// The second call finds the flag already set and raises no further signal. The flag is written as
// the number 1 under "human".
TEST_F(RecordsTest, NotCylonFiresOnce) {
    auto& common = Open().Common();
    common.SetNotCylon();
    common.SetNotCylon();
    EXPECT_TRUE(common.IsNotCylon());
    EXPECT_EQ(env.signals.Count(PlayerSignal::NotCylonUpdate), 1);
    EXPECT_EQ(common.ToJSONString(), R"({"time_rate_us":"0","human":1})");
}

// The gift meter stops at its maximum, so the third AddValue changes nothing and leaves the update
// flag clear. A new remote maximum does not reach a running meter: the gift goes from 2 to 5 only
// when ResetValue starts it over.
TEST_F(RecordsTest, MetersTakeTheirMaximaFromTheRemoteConfiguration) {
    env.economy.maxExtra = 30;
    env.economy.levelsForGift = 2;
    auto& p = Open();
    EXPECT_EQ(p.Extra().MaxValue(), 30);
    EXPECT_EQ(p.Gift().MaxValue(), 2);
    p.Gift().AddValue();
    p.Gift().AddValue();
    p.Gift().ResetHasUpdate();
    p.Gift().AddValue();  // at the maximum
    EXPECT_EQ(p.Gift().CurrentValue(), 2);
    EXPECT_FALSE(p.Gift().HasUpdate());
    env.economy.levelsForGift = 5;
    p.Gift().ResetValue();
    EXPECT_EQ(p.Gift().CurrentValue(), 0);
    EXPECT_EQ(p.Gift().MaxValue(), 5);

    // The extra meter may pass its maximum. The payout subtracts the maximum in force until then,
    // 34 - 30 = 4, and only afterwards takes the new remote value 50; subtracting 50 would leave
    // -16.
    p.Extra().AddValue(34);
    env.economy.maxExtra = 50;
    p.Extra().SubMaxValue();
    EXPECT_EQ(p.Extra().CurrentValue(), 4);
    EXPECT_EQ(p.Extra().MaxValue(), 50);
    p.Extra().ResetHasUpdate();
    // Only the first SetShown counts as a change; repeating it leaves the flag clear.
    p.Extra().SetShown();
    EXPECT_TRUE(p.Extra().HasUpdate());
    p.Extra().ResetHasUpdate();
    p.Extra().SetShown();
    EXPECT_FALSE(p.Extra().HasUpdate());
}

// A positive stored maximum is kept as it is. Zero or a negative number is replaced on reading: 0
// becomes 100 for the extra meter and -4 becomes 8 for the gift.
TEST_F(RecordsTest, StoredMaximaAreKeptAndUnusableOnesReplaced) {
    EXPECT_EQ(OpenWith("extra", R"({"current":3,"max":70})").Extra().MaxValue(), 70);
    EXPECT_EQ(OpenWith("extra", R"({"max":0})").Extra().MaxValue(), 100);
    EXPECT_EQ(OpenWith("gift", R"({"max":-4})").Gift().MaxValue(), 8);
}

TEST_F(RecordsTest, UnusableRemoteMaximaAreNeverStored) {
    struct Case {
        int remoteExtra, remoteGift;
        int extra, gift;
    };
    // Zero and negative remote values fall back to 100 and 8, and 1 is the smallest value taken as
    // given.
    const Case cases[] = {{0, -3, 100, 8}, {-1, 0, 100, 8}, {1, 1, 1, 1}, {30, 2, 30, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.remoteExtra) + " / " + std::to_string(c.remoteGift));
        env.economy.maxExtra = c.remoteExtra;
        env.economy.levelsForGift = c.remoteGift;
        // A stored maximum takes precedence on opening, so the preferences are emptied to keep one
        // row's maxima from reaching the next.
        env.prefs->DeleteAll();
        auto& p = Open();
        EXPECT_EQ(p.Extra().MaxValue(), c.extra);
        EXPECT_EQ(p.Gift().MaxValue(), c.gift);
        // The payout and the gift reset each read the remote maximum again, so the fallback has to
        // hold on this path as well as on opening.
        p.Extra().SubMaxValue();
        p.Gift().ResetValue();
        EXPECT_EQ(p.Extra().MaxValue(), c.extra) << "read anew after a payout";
        EXPECT_EQ(p.Gift().MaxValue(), c.gift) << "read anew after a gift";
    }
}

TEST_F(RecordsTest, SettingsChangesAndSignals) {
    auto& p = Open();
    auto& settings = p.Settings();
    // Theme 1 is already in force, so the record is not marked for saving, yet the signal and the
    // analytics event still go out. Sound behaves alike for analytics, which is why five calls
    // give five events although two of them change nothing.
    settings.SetTheme(1);
    EXPECT_FALSE(settings.HasUpdate());
    EXPECT_EQ(env.signals.Count(PlayerSignal::ThemeUpdate), 1);
    settings.SetTheme(0);
    EXPECT_TRUE(settings.HasUpdate());
    settings.ResetHasUpdate();
    settings.SetSound(true);
    EXPECT_FALSE(settings.HasUpdate());
    settings.SetSound(false);
    settings.SetMusic(false);
    EXPECT_EQ(settings.ToJSONString(), R"({"sound":false,"music":false,"theme":0})");
    EXPECT_EQ(env.analytics.events,
              (std::vector<std::string>{"set_theme", "set_theme", "set_sound", "set_sound", "set_music"}));
}

TEST_F(RecordsTest, SettingsReadWhatIsStored) {
    // Keys absent from the stored text keep their defaults: music stays on here, and the missing
    // group counter of the social record below is written out as 0.
    auto& s = OpenWith("settings", R"({"sound":false,"theme":0})").Settings();
    EXPECT_FALSE(s.Sound());
    EXPECT_TRUE(s.Music());
    EXPECT_EQ(s.Theme(), 0);
    // This replaces the player, so the settings reference above must not be used from here on.
    EXPECT_EQ(OpenWith("social", R"({"login":true,"invite":3})").Social().ToJSONString(),
              R"({"login":true,"invite":3,"vk_join_group":0})");
}

// Scores and achievement progress keep the larger number, and a lower one does not even mark the
// record as changed. Achievement counts add up instead, 2 + 3 = 5, until they are taken out.
TEST_F(RecordsTest, PlatformCacheKeepsTheBest) {
    auto& cache = Open().PlatformCache();
    EXPECT_FALSE(cache.Logined());
    cache.SetLogined();
    EXPECT_TRUE(cache.Logined());
    cache.SetScore("lb", 120);
    cache.ResetHasUpdate();
    cache.SetScore("lb", 90);
    EXPECT_EQ(cache.GetScore("lb"), 120);
    EXPECT_FALSE(cache.HasUpdate());
    cache.SetScore("lb", 150);
    EXPECT_EQ(cache.GetScore("lb"), 150);
    EXPECT_TRUE(cache.HasUpdate());

    cache.SetProgressAchievment("a", 0.5F);
    cache.SetProgressAchievment("a", 0.25F);
    EXPECT_FLOAT_EQ(cache.GetProgressAchievment("a"), 0.5F);
    cache.AddCountAchievment("inc", 2);
    cache.AddCountAchievment("inc", 3);
    // Taking out the count returns it and removes its key, so reading the key afterwards gives 0.
    // The save it triggers writes the whole record, which is how the score of 150 reaches the
    // store without a Save call here.
    EXPECT_EQ(cache.ResetCountAchievmentAndSave("inc"), 5);
    EXPECT_EQ(cache.GetScore("inc"), 0);
    env.Reopen();  // the take-out was saved at once
    EXPECT_EQ(Parse(env.Stored("platform_cache"))["lb"].AsInt(), 150);
    EXPECT_FALSE(Parse(env.Stored("platform_cache")).HasKey("inc"));
}

// The promotion node is kept as received and written back unchanged.
TEST_F(RecordsTest, CrossPromoCache) {
    auto& promo = Open().CrossPromo();
    EXPECT_FALSE(promo.HasValue());
    promo.Update(Parse(R"({"apps":[1]})"));
    EXPECT_TRUE(promo.HasValue());
    EXPECT_EQ(promo.ToJSONString(), R"({"apps":[1]})");
    EXPECT_EQ(env.signals.Count(PlayerSignal::CrossPromoUpdate), 1);
}

TEST_F(RecordsTest, StatisticsCountersAndInnerRecords) {
    auto& p = Open();
    auto& stat = p.Stat();
    stat.AddSession();
    stat.AddWatchedVideo();
    stat.AddWatchedVideo();
    stat.AddSpentHints();
    stat.AddCompletedLevel(GameMode::Pack);
    EXPECT_EQ(stat.CountWatchedVideoInSession(), 2);
    EXPECT_EQ(stat.CountCompletedLevelsInSession(), 1);
    // A new session zeroes the watched videos and completed levels of the session; the spent hints
    // count still reads 1. The lifetime totals go on, as the JSON below shows with 2 videos and 2
    // sessions.
    stat.AddSession();
    EXPECT_EQ(stat.CountWatchedVideoInSession(), 0);
    EXPECT_EQ(stat.CountCompletedLevelsInSession(), 0);
    EXPECT_EQ(stat.CountSpentHintsInSession(), 1);
    p.Save();

    // Clearing the flag first shows that a change in an inner record also marks the outer one,
    // while the inner record of the other mode stays unmarked.
    stat.ResetHasUpdate();
    stat.AddShuffle(GameMode::Calendar);
    EXPECT_TRUE(stat.HasUpdate());
    EXPECT_TRUE(stat.CalendarLevelsStat().HasUpdate());
    EXPECT_FALSE(stat.PacksLevelsStat().HasUpdate());
    // A mode that is neither Pack nor Calendar is counted nowhere, so the total stays 1.
    stat.AddShuffle(static_cast<GameMode>(7));
    EXPECT_EQ(stat.CalcShuffles(), 1);
    EXPECT_EQ(
            stat.ToJSONString(),
            R"({"clicks_on_cross_promo":0,"watched_video":2,"sessions":2,"tutorial":0,"packs_levels_stat":{"count_started_levels":0,"count_completed_levels":1,"count_found_extra_words":0,"count_found_words":0,"count_shuffles":0},"daily_levels_stat":{"count_started_levels":0,"count_completed_levels":0,"count_found_extra_words":0,"count_found_words":0,"count_shuffles":1},"count_received_hints":0,"count_spent_hints":1,"count_received_gifts":0})");
    // Producing the JSON text clears the inner record's flag, so a call to ToJSONString is not
    // free of side effects.
    EXPECT_FALSE(stat.CalendarLevelsStat().HasUpdate());
}

// An inner record that was not changed is written back just as it was read: an unknown key
// survives and an empty object is not filled up with zero counters. Changing the outer record with
// AddSession does not alter that. An inner value that is no object reads as zero counters.
TEST_F(RecordsTest, UnchangedLevelStatisticsStayAsRead) {
    auto& stat =
            OpenWith("stat",
                     R"({"sessions":12,"packs_levels_stat":{"count_shuffles":5,"extra_key":1},"daily_levels_stat":{}})")
                    .Stat();
    EXPECT_EQ(stat.PacksLevelsStat().CountShuffles(), 5);
    stat.AddSession();
    EXPECT_EQ(Parse(stat.ToJSONString())["packs_levels_stat"].ToString(), R"({"count_shuffles":5,"extra_key":1})");
    EXPECT_EQ(Parse(stat.ToJSONString())["daily_levels_stat"].ToString(), "{}");
    EXPECT_EQ(OpenWith("stat", R"({"packs_levels_stat":7})").Stat().PacksLevelsStat().CountShuffles(), 0);
}

// Signed overflow is undefined in C++, so counters have to stop at the 32-bit limits instead of
// wrapping. Each row stores a record at its limit, applies one change and reads the value back.
TEST_F(RecordsTest, CountersAtTheirLimitsStayThere) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* key;
        const char* stored;
        std::function<void(PlayerData&)> change;
        std::function<std::int32_t(PlayerData&)> read;
        std::int32_t expected;
    };
    const std::string inner = R"({"count_started_levels":2147483647,"count_completed_levels":2147483647,)"
                              R"("count_found_extra_words":2147483647,"count_found_words":2147483647,)"
                              R"("count_shuffles":2147483647})";
    // Both modes hold 2147483647 in each counter, so any total over them would overflow if added
    // plainly. The rows keep pointers into this string, so it has to outlive the table.
    const std::string both = R"({"packs_levels_stat":)" + inner + R"(,"daily_levels_stat":)" + inner + "}";
    const Case cases[] = {
            {"stat", R"({"sessions":2147483647})", [](PlayerData& p) { p.Stat().AddSession(); },
             [](PlayerData& p) { return p.Stat().Sessions(); }, Max},
            {"stat", R"({"watched_video":2147483647})", [](PlayerData& p) { p.Stat().AddWatchedVideo(); },
             [](PlayerData& p) { return p.Stat().WatchedVideo(); }, Max},
            {"stat", R"({"clicks_on_cross_promo":2147483647})", [](PlayerData& p) { p.Stat().AddClickOnCrossPromo(); },
             [](PlayerData& p) { return p.Stat().ClicksOnCrossPromo(); }, Max},
            {"stat", R"({"count_received_hints":2147483647})", [](PlayerData& p) { p.Stat().AddReceivedHint(); },
             [](PlayerData& p) { return p.Stat().CountReceivedHints(); }, Max},
            {"stat", R"({"count_spent_hints":2147483647})", [](PlayerData& p) { p.Stat().AddSpentHints(); },
             [](PlayerData& p) { return p.Stat().CountSpentHints(); }, Max},
            {"stat", R"({"count_received_gifts":2147483647})", [](PlayerData& p) { p.Stat().AddReceivedGifts(); },
             [](PlayerData& p) { return p.Stat().CountReceivedGifts(); }, Max},
            {"stat", both.c_str(), [](PlayerData& p) { p.Stat().AddStartLevel(GameMode::Pack); },
             [](PlayerData& p) { return p.Stat().PacksLevelsStat().CountStartedLevels(); }, Max},
            {"stat", both.c_str(), [](PlayerData& p) { p.Stat().AddCompletedLevel(GameMode::Calendar); },
             [](PlayerData& p) { return p.Stat().CalendarLevelsStat().CountCompletedLevels(); }, Max},
            {"stat", both.c_str(), [](PlayerData& p) { p.Stat().AddFoundWord(GameMode::Pack); },
             [](PlayerData& p) { return p.Stat().PacksLevelsStat().CountFoundWords(); }, Max},
            {"stat", both.c_str(), [](PlayerData& p) { p.Stat().AddFoundExtraWord(GameMode::Calendar); },
             [](PlayerData& p) { return p.Stat().CalendarLevelsStat().CountFoundExtraWords(); }, Max},
            {"stat", both.c_str(), [](PlayerData& p) { p.Stat().AddShuffle(GameMode::Pack); },
             [](PlayerData& p) { return p.Stat().PacksLevelsStat().CountShuffles(); }, Max},
            // The totals over both modes.
            {"stat", both.c_str(), [](PlayerData&) {}, [](PlayerData& p) { return p.Stat().CalcStartedLevels(); }, Max},
            {"stat", both.c_str(), [](PlayerData&) {}, [](PlayerData& p) { return p.Stat().CalcCompletedLevels(); },
             Max},
            {"stat", both.c_str(), [](PlayerData&) {}, [](PlayerData& p) { return p.Stat().CalcFoundWords(); }, Max},
            {"stat", both.c_str(), [](PlayerData&) {}, [](PlayerData& p) { return p.Stat().CalcFoundExtraWords(); },
             Max},
            {"stat", both.c_str(), [](PlayerData&) {}, [](PlayerData& p) { return p.Stat().CalcShuffles(); }, Max},
            // The extra meter, both ways.
            {"extra", R"({"current":2147483647,"max":100})", [](PlayerData& p) { p.Extra().AddValue(5); },
             [](PlayerData& p) { return p.Extra().CurrentValue(); }, Max},
            {"extra", R"({"current":-2147483648,"max":100})", [](PlayerData& p) { p.Extra().SubMaxValue(); },
             [](PlayerData& p) { return p.Extra().CurrentValue(); }, Min},
            {"extra", R"({"current":-2147483648,"max":100})", [](PlayerData& p) { p.Extra().AddValue(-1); },
             [](PlayerData& p) { return p.Extra().CurrentValue(); }, Min},
    };
    // The player is opened anew for each row, so the row's text is read from the preferences and
    // nothing held in the previous player carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        auto& p = OpenWith(c.key, c.stored);
        c.change(p);
        EXPECT_EQ(c.read(p), c.expected);
    }
}
