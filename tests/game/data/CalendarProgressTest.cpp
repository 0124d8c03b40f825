/*
 * Checks the per-day progress of the calendar: how stored JSON is read, how updates change it, and
 * how it is merged with the compact form exchanged as a short node. Progress runs to 100 per day,
 * and a month whose days are all at 100 collapses into a single "complete" mark. Two flags follow
 * the changes: one for the full record, one for the short form, which carries completed days only.
 * Months are global month numbers, so 13 is February 2020 with 29 days.
 */
#include <gtest/gtest.h>

#include "game/GameTestSupport.hpp"
#include "game/data/PlayerData.hpp"

using namespace Lantrove::Data::Player;
using Platform::Json::Node;
using Platform::Json::Parse;

namespace {

struct CalendarProgressTest : ::testing::Test {
    GameTest::PlayerEnv env;
    std::unique_ptr<PlayerData> player;

    // The stored text has to be in the preferences before the player is built, because the record
    // is read during construction. Null leaves the key as it is. Each call replaces the player, so
    // a reference from an earlier call must not be used afterwards.
    CalendarProgressSimplePlayerData& Open(const char* stored = nullptr) {
        if (stored != nullptr) {
            env.prefs->SetString("calendar_progress", stored);
        }
        player = std::make_unique<PlayerData>(*env.prefs, env.Services());
        return player->CalendarProgress();
    }
};

}  // namespace

TEST_F(CalendarProgressTest, ReadsDaysAndMonths) {
    // Month 12 is January 2020, so its "complete" mark stands for 31 days at 100. In month 13 only
    // days 1 and 2 count as completed: day 5 is at 40, and the text value of day 6 reads as 0.
    auto& cal = Open(R"({"12":{"complete":1},"13":{"1":100,"2":100,"5":40,"6":"x"}})");
    EXPECT_TRUE(cal.IsCompletedMonth(12));
    EXPECT_EQ(cal.GetProgress(12, 30), 100);
    EXPECT_TRUE(cal.IsCompletedDay(12, 30));
    EXPECT_EQ(cal.GetCountCompleted(12), 31);
    EXPECT_EQ(cal.GetProgress(13, 5), 40);
    EXPECT_EQ(cal.GetProgress(13, 6), 0);
    EXPECT_EQ(cal.GetProgress(20, 1), 0);
    EXPECT_FALSE(cal.HasMonth(20));
    EXPECT_EQ(cal.GetCountCompleted(13), 2);
    EXPECT_EQ(cal.GetCountCompleted(-1), 0);
    EXPECT_FLOAT_EQ(cal.GetMonthProgress(13), 2.0F / 29.0F);
    // A completed month is written as 1, any other as two bit masks: days 1 to 16 in the first,
    // later days from bit 0 of the second. Days 1 and 2 give 1 + 2 = 3.
    EXPECT_EQ(cal.ToShortJSONNode().ToString(), R"({"12":1,"13":[3,0]})");
}

TEST_F(CalendarProgressTest, UpdateProgressMarksOnlyRealChanges) {
    auto& cal = Open();
    cal.UpdateProgress(13, 5, 40);
    EXPECT_TRUE(cal.HasUpdate());
    // A partly done day is not in the short form, so 40 raises only the full flag; reaching 100
    // raises both.
    EXPECT_FALSE(cal.HasShortUpdate());
    cal.ResetHasUpdate();
    cal.UpdateProgress(13, 5, 40);
    EXPECT_FALSE(cal.HasUpdate());
    cal.UpdateProgress(13, 5, 100);
    EXPECT_TRUE(cal.HasUpdate());
    EXPECT_TRUE(cal.HasShortUpdate());
    EXPECT_EQ(cal.ToJSONString(), R"({"13":{"5":100}})");
}

TEST_F(CalendarProgressTest, LastDayCompletesTheMonth) {
    auto& cal = Open();
    for (int day = 1; day <= 29; ++day) {
        cal.UpdateProgress(13, day, 100);
    }
    // The 29th completed day replaces the separate day entries with the mark, and day 5 is still
    // read as 100 through it.
    EXPECT_EQ(cal.ToJSONString(), R"({"13":{"complete":1}})");
    EXPECT_EQ(cal.GetProgress(13, 5), 100);
    cal.ResetHasUpdate();
    cal.UpdateProgress(13, 5, 40);  // a completed month does not move
    EXPECT_FALSE(cal.HasUpdate());
}

TEST_F(CalendarProgressTest, ShortMasksAndMerge) {
    auto& cal = Open();
    cal.UpdateProgress(13, 1, 100);
    cal.UpdateProgress(13, 2, 100);
    cal.UpdateProgress(13, 17, 100);
    cal.UpdateProgress(14, 3, 50);
    // Day 17 is bit 0 of the second mask, hence 1. Month 14 is left out because its only day is at
    // 50.
    EXPECT_EQ(cal.ToShortJSONNode().ToString(), R"({"13":[3,1]})");

    // From here on the first player is gone and cal no longer refers to a live record. The
    // explicit "{}" makes the second one start empty.
    auto& other = Open("{}");
    EXPECT_TRUE(other.RestoreFromShortJSONNode(Parse(R"({"13":[3,1]})")));
    EXPECT_TRUE(other.IsCompletedDay(13, 1));
    EXPECT_TRUE(other.IsCompletedDay(13, 2));
    EXPECT_TRUE(other.IsCompletedDay(13, 17));
    EXPECT_EQ(other.GetCountCompleted(13), 3);
    // The same node again adds no day, so the merge reports no change.
    EXPECT_FALSE(other.RestoreFromShortJSONNode(Parse(R"({"13":[3,1]})")));
}

struct CalendarMergeCase {
    const char* stored;
    const char* node;
    bool changed;
    const char* result;
};

class CalendarMergeTest : public CalendarProgressTest, public ::testing::WithParamInterface<CalendarMergeCase> {};

TEST_P(CalendarMergeTest, UnitesCompletedDays) {
    auto& cal = Open(GetParam().stored);
    EXPECT_EQ(cal.RestoreFromShortJSONNode(Parse(GetParam().node)), GetParam().changed) << GetParam().node;
    EXPECT_EQ(cal.ToJSONString(), GetParam().result) << GetParam().node;
}

// A plain number completes a month only when it is 1; the value 2, text, objects and keys that are
// not numbers are skipped. A single mask is enough, and an empty array adds nothing. The pair
// 65535 and 16383 sets 16 + 14 = 30 bits, one more than February 2020 has days, and the surplus
// bit does not stop the month from becoming complete.
INSTANTIATE_TEST_SUITE_P(Cases, CalendarMergeTest,
                         ::testing::Values(CalendarMergeCase{R"({"13":{"4":40}})", R"({"13":1})", true,
                                                             R"({"13":{"complete":1}})"},
                                           CalendarMergeCase{R"({"13":{"complete":1}})", R"({"13":1})", false,
                                                             R"({"13":{"complete":1}})"},
                                           CalendarMergeCase{"{}", R"({"13":2})", false, "{}"},
                                           CalendarMergeCase{"{}", R"({"13":"x","x":1,"14":{}})", false, "{}"},
                                           CalendarMergeCase{"{}", R"({"13":[1]})", true, R"({"13":{"1":100}})"},
                                           CalendarMergeCase{"{}", R"({"13":[]})", false, "{}"},
                                           CalendarMergeCase{R"({"13":{"1":100}})", R"({"13":[65535,16383]})", true,
                                                             R"({"13":{"complete":1}})"},
                                           CalendarMergeCase{"{}", "[1,2]", false, "{}"}));

TEST_F(CalendarProgressTest, MissingNodeMergesNothing) { EXPECT_FALSE(Open().RestoreFromShortJSONNode(Node{})); }

TEST_F(CalendarProgressTest, TodayAndScoreFollowTheClock) {
    auto& cal = Open(R"({"9":{"complete":1},"13":{"10":100,"11":100},"14":{"1":100}})");
    env.clock.Set(Platform::Core::DateTime(2020, 2, 10, 18, 30));
    EXPECT_TRUE(cal.IsTodayCompleted());
    env.clock.Set(Platform::Core::DateTime(2020, 2, 12));
    EXPECT_FALSE(cal.IsTodayCompleted());
    // October 2019 gives 31 and February two more. March, month 14, is already stored but lies
    // after the clock's month, so its day counts only once the clock reaches March.
    EXPECT_EQ(cal.CalcScore(), 31 + 2);
    env.clock.Set(Platform::Core::DateTime(2020, 3, 1));
    EXPECT_EQ(cal.CalcScore(), 31 + 2 + 1);
}

TEST_F(CalendarProgressTest, DamagedMonthsAreDroppedAndDebugResetEmpties) {
    auto& cal = Open(R"({"13":5,"abc":{"1":100},"14":{"2":100}})");
    EXPECT_EQ(cal.ToJSONString(), R"({"14":{"2":100}})");
    cal.UpdateProgress(13, 1, 100);
    EXPECT_TRUE(cal.IsCompletedDay(13, 1));
    // Completing day 1 has just raised the short flag. Clearing it first shows that DebugReset
    // does not raise it itself.
    cal.ResetHasShortUpdate();
    cal.DebugReset();
    EXPECT_EQ(cal.ToJSONString(), "{}");
    EXPECT_TRUE(cal.HasUpdate());
    EXPECT_FALSE(cal.HasShortUpdate());
}
