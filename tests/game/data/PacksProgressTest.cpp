/*
 * Checks the progress through the packs, kept as one number per opened pack: how many of its
 * levels are done, which is also the index of the next level. Opened packs form an unbroken run
 * from pack 0, and filling the last one opens the next unless the pack is infinite. That rule is
 * tried for completed levels, merged data and stored data alike. The short form names only the
 * last opened pack and its count, so a change in an earlier pack does not touch it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/GameTestSupport.hpp"
#include "game/data/PlayerData.hpp"

using namespace Lantrove::Data::Player;
using Platform::Json::Node;
using Platform::Json::Parse;

namespace {

struct PacksProgressTest : ::testing::Test {
    GameTest::PlayerEnv env;
    std::unique_ptr<PlayerData> player;

    // The pack sizes go into the config before the player is built, because loading already uses
    // them to repair the run of packs and to open the next one. Each pair is the level count and
    // the infinity mark. Null leaves the stored key untouched, and references from an earlier call
    // end here.
    PacksProgressSimplePlayerData& Open(const char* stored = nullptr,
                                        std::vector<std::pair<int, bool>> packs = {
                                                {40, false}, {40, false}, {40, false}, {40, false}, {40, false}}) {
        env.config = GameTest::PacksOf(std::move(packs));
        if (stored != nullptr) {
            env.prefs->SetString("packs_progress", stored);
        }
        player = std::make_unique<PlayerData>(*env.prefs, env.Services());
        return player->PacksProgress();
    }
};

}  // namespace

TEST_F(PacksProgressTest, FreshInstall) {
    auto& packs = Open();
    EXPECT_EQ(packs.CountOpenedPacks(), 1);
    EXPECT_EQ(packs.LastOpenedPackId(), 0);
    EXPECT_EQ(packs.GetCurrentLevel(0), 0);
    EXPECT_FALSE(packs.IsCompletedPack(0));
    EXPECT_EQ(packs.CalcScore(), 0);
    // Pack 0 is opened during loading, which already counts as a change to the short form.
    EXPECT_TRUE(packs.HasShortUpdate());
}

TEST_F(PacksProgressTest, CompletingTheLastLevelOpensTheNextPack) {
    auto& packs = Open(R"({"0":39})");
    // Level indexes start at 0, so finishing level 39 makes the count 40. This equals the pack
    // size and opens pack 1 at 0.
    packs.CompleteLevel(0, 39);
    EXPECT_EQ(packs.ToJSONString(), R"({"0":40,"1":0})");
    EXPECT_TRUE(packs.IsCompletedPack(0));
    EXPECT_TRUE(packs.IsOpenedPack(1));
    EXPECT_EQ(packs.CalcScore(), 40);
}

TEST_F(PacksProgressTest, InfinitePackKeepsCounting) {
    auto& packs = Open(R"({"0":39})", {{40, true}, {40, false}});
    packs.CompleteLevel(0, 39);
    EXPECT_EQ(packs.ToJSONString(), R"({"0":40})");
    // Level 40 lies past the size of 40, yet an infinite pack just counts on to 41 and never opens
    // pack 1.
    packs.CompleteLevel(0, 40);
    EXPECT_EQ(packs.ToJSONString(), R"({"0":41})");
}

TEST_F(PacksProgressTest, ReplayChangesNothing) {
    auto& packs = Open(R"({"0":40,"1":7})");
    // Level 3 would give a count of 4 against the 7 already stored, and level 10 would give 11
    // against 40. A count only grows here, so neither flag is raised.
    packs.CompleteLevel(1, 3);
    packs.CompleteLevel(0, 10);
    EXPECT_FALSE(packs.HasUpdate());
    EXPECT_FALSE(packs.HasShortUpdate());
    packs.CompleteLevel(0, 45);  // an earlier pack: changed, but not the short form
    EXPECT_TRUE(packs.HasUpdate());
    EXPECT_FALSE(packs.HasShortUpdate());
}

TEST_F(PacksProgressTest, StartAndRestartPacks) {
    auto& packs = Open(R"({"0":40,"1":40,"2":40})");
    // Pack 2 is full, so loading has already opened pack 3, and starting it again leaves four
    // packs.
    packs.StartPack(3);
    EXPECT_EQ(packs.CountOpenedPacks(), 4);
    // Pack 5 is outside the five configured packs, whose ids run from 0 to 4.
    packs.StartPack(5);
    EXPECT_EQ(packs.CountOpenedPacks(), 4);
    packs.RestartPack(1);
    EXPECT_EQ(packs.GetCurrentLevel(1), 0);
    // Restarting sets the count back to 0 without taking the completion away; the packs after it
    // stay open.
    EXPECT_TRUE(packs.IsCompletedPack(1));
    packs.RestartPack(4);  // not opened
    EXPECT_EQ(packs.CountOpenedPacks(), 4);
    // Pack 3 is still at 0 and pack 4 opens all the same: starting a pack does not require the one
    // before it to be finished.
    packs.StartPack(4);
    packs.StartPack(5);  // beyond the configured packs
    EXPECT_EQ(packs.CountOpenedPacks(), 5);
}

struct MergeCase {
    const char* stored;
    const char* node;
    const char* result;
    bool changed;
};

class PacksMergeTest : public PacksProgressTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(PacksMergeTest, MovesOnlyForward) {
    auto& packs = Open(GetParam().stored);
    EXPECT_EQ(packs.RestoreFromShortJSONNode(Parse(GetParam().node)), GetParam().changed) << GetParam().node;
    EXPECT_EQ(packs.ToJSONString(), GetParam().result) << GetParam().node;
}

// A node with a later pack fills the packs before it to their size: 12 becomes 40, pack 1 gets 40
// and pack 2 gets 5. For the same last pack the larger count stays, and the merge returns true
// even when the incoming level is lower. An earlier pack changes nothing. Pack 99 is beyond the
// five configured ones, so all five are filled and its level is dropped.
INSTANTIATE_TEST_SUITE_P(
        Cases, PacksMergeTest,
        ::testing::Values(MergeCase{R"({"0":12})", R"({"pack_id":2,"level":5})", R"({"0":40,"1":40,"2":5})", true},
                          MergeCase{R"({"0":40,"1":7})", R"({"pack_id":0,"level":3})", R"({"0":40,"1":7})", false},
                          MergeCase{R"({"0":40,"1":7})", R"({"pack_id":1,"level":3})", R"({"0":40,"1":7})", true},
                          MergeCase{R"({"0":40,"1":7})", R"({"pack_id":1,"level":9})", R"({"0":40,"1":9})", true},
                          MergeCase{R"({"0":12})", "5", R"({"0":12})", false},
                          MergeCase{R"({"0":12})", "\"x\"", R"({"0":12})", false},
                          MergeCase{R"({"0":12})", R"({"pack_id":99,"level":1})",
                                    R"({"0":40,"1":40,"2":40,"3":40,"4":40})", true}));

TEST_F(PacksProgressTest, MissingShortNodeIsIgnored) {
    auto& packs = Open(R"({"0":12})");
    EXPECT_FALSE(packs.RestoreFromShortJSONNode(Node{}));
}

TEST_F(PacksProgressTest, GlobalLevel) {
    auto& packs = Open(nullptr, {{40, false}, {60, false}, {10, false}});
    // The sizes of the earlier packs are added to the level: 40 + 60 + 5 = 105. An id of 0 or
    // below has no earlier packs, so the level comes back alone.
    EXPECT_EQ(packs.CalcGlobalLevel(2, 5), 105);
    EXPECT_EQ(packs.CalcGlobalLevel(0, 5), 5);
    EXPECT_EQ(packs.CalcGlobalLevel(-3, 5), 5);
    EXPECT_EQ(packs.ToShortJSONNode().ToString(), R"({"pack_id":0,"level":0})");
}

TEST_F(PacksProgressTest, DamagedProgressKeepsTheRunOfOpenedPacks) {
    // The run cannot continue past the gap at pack 2, so the entry for pack 3 is dropped. Pack 1
    // has no usable number and ends up open at 0, as the full pack 0 requires.
    EXPECT_EQ(Open(R"({"0":40,"1":"x","3":4,"b":1})").ToJSONString(), R"({"0":40,"1":0})");
    // Without an entry for pack 0 there is no run at all, and the record starts as on a fresh
    // install. The negative count further down is raised to 0.
    EXPECT_EQ(Open(R"({"1":4})").ToJSONString(), R"({"0":0})");
    EXPECT_EQ(Open(R"([1,2])").ToJSONString(), R"({"0":0})");
    EXPECT_EQ(Open(R"({"0":-5})").ToJSONString(), R"({"0":0})");
}

TEST_F(PacksProgressTest, LevelsOfUnknownPacksAreNotCompleted) {
    auto& packs = Open(R"({"0":3})");
    packs.CompleteLevel(4, 1);  // not opened
    packs.CompleteLevel(9, 1);  // not configured
    packs.CompleteLevel(-1, 1);
    EXPECT_EQ(packs.ToJSONString(), R"({"0":3})");
}

TEST_F(PacksProgressTest, ACountAtOrAboveThePackSizeIsDone) {
    // The count may reach or pass the size: a merge with a device that had bigger packs, an
    // update that added packs after the last one was finished, or damaged data.
    struct Case {
        const char* name;
        const char* stored;
        std::vector<std::pair<int, bool>> packs;
        std::function<void(PacksProgressSimplePlayerData&)> change;
        const char* result;
        // With -1 the comparison id <= completed below is false for every pack.
        int completed;  // the highest pack id that counts as completed, -1 for none
    };
    const std::vector<std::pair<int, bool>> three = {{40, false}, {40, false}, {40, false}};
    const auto nothing = [](PacksProgressSimplePlayerData&) {};
    // Counts above the size are kept, not cut to 40: 50 stays 50, level 45 becomes 46 and the
    // merged 55 stays 55, and each opens pack 1. After the last configured pack there is nothing
    // to open, yet it still counts as completed. The infinite pack is never completed, and 39 is
    // one short.
    const Case cases[] = {
            {"above the size at start", R"({"0":50})", three, nothing, R"({"0":50,"1":0})", 0},
            {"at the size at start", R"({"0":40,"1":40})", three, nothing, R"({"0":40,"1":40,"2":0})", 1},
            {"the last configured pack", R"({"0":40,"1":40,"2":41})", three, nothing, R"({"0":40,"1":40,"2":41})", 2},
            {"an infinite pack never ends", R"({"0":50})", {{40, true}, {40, false}}, nothing, R"({"0":50})", -1},
            {"a level beyond the size", R"({"0":39})", three,
             [](PacksProgressSimplePlayerData& p) { p.CompleteLevel(0, 45); }, R"({"0":46,"1":0})", 0},
            {"a merge beyond the size", R"({"0":12})", three,
             [](PacksProgressSimplePlayerData& p) { p.RestoreFromShortJSONNode(Parse(R"({"pack_id":0,"level":55})")); },
             R"({"0":55,"1":0})", 0},
            {"below the size", R"({"0":39})", three, nothing, R"({"0":39})", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored text is set anew for each row, so rows do not affect each other. Open takes
        // the pack list by value, which leaves c.packs intact for the loop below.
        auto& packs = Open(c.stored, c.packs);
        c.change(packs);
        EXPECT_EQ(packs.ToJSONString(), c.result);
        for (int id = 0; id < static_cast<int>(c.packs.size()); ++id) {
            EXPECT_EQ(packs.IsCompletedPack(id), id <= c.completed) << "pack " << id;
        }
    }
}
