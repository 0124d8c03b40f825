/*
 * Checks that RecordText gives each listed part of a player's data as the text of a JSON object,
 * and nothing for a name outside its list.
 */
#include "game/app/GameAutomation.hpp"

#include "game/data/PlayerData.hpp"
#include "platform/store/PreferencesStore.hpp"

#include <gtest/gtest.h>

namespace Lantrove::App {
namespace {

TEST(GameAutomationTest, EveryRecordNameGivesItsLiveJsonObject) {
    Platform::Store::PreferencesStore prefs("");
    Data::Player::PlayerData player(prefs, Data::Player::PlayerServices{});
    player.Stat().AddSession();
    for (const char* name : {"common", "hints", "ads", "settings", "stat", "social", "platform_cache",
                             "cross_promo_cache", "calendar_progress", "packs_progress", "extra", "gift"}) {
        auto text = RecordText(player, name);
        ASSERT_TRUE(text) << name;
        EXPECT_TRUE(Platform::Json::Parse(*text, name).IsObject()) << name << ": " << *text;
    }
    // The session added above was never saved, so reading 1 here shows that the text comes from
    // the live record and not from the store.
    EXPECT_EQ(Platform::Json::Parse(*RecordText(player, "stat"), "stat")["sessions"].AsInt(0), 1);
    EXPECT_FALSE(RecordText(player, "level_progress"));
    EXPECT_FALSE(RecordText(player, ""));
}

}  // namespace
}  // namespace Lantrove::App
