/*
 * Checks that the economy limits are looked up when they are used: one config object gives its
 * defaults first, then whatever the fake service holds at that moment, without being rebuilt.
 */
#include <gtest/gtest.h>

#include "game/GameTestSupport.hpp"
#include "game/data/PlayerData.hpp"
#include "game/online/RemoteEconomyConfig.hpp"
#include "support/FakeRemoteConfigService.hpp"

using namespace Lantrove::Data::Player;

TEST(RemoteEconomyConfigTest, MetersReadTheRemoteValuesAtTheMomentOfUse) {
    FakeRemoteConfigService service;
    Lantrove::Environment::RemoteConfig remote(&service, nullptr, nullptr);
    RemoteEconomyConfig economy(remote);
    EXPECT_EQ(economy.MaxValueExtra(), 100);
    EXPECT_EQ(economy.CountLevels4Gift(), 8);
    EXPECT_EQ(economy.StartGiftFromPackId(), 1);
    EXPECT_EQ(economy.ABGroupName(), "none");

    service.values = {{"economic_max_value_extra", "60"}, {"economic_count_levels_for_gift", "4"}};
    GameTest::PlayerEnv env;
    auto services = env.Services();
    services.Remote = &economy;
    PlayerData player(*env.prefs, services);
    EXPECT_EQ(player.Extra().MaxValue(), 60);
    EXPECT_EQ(player.Gift().MaxValue(), 4);
    service.values["economic_count_levels_for_gift"] = "6";
    // The service already says 6 here, and after the reset the same player reports 6 where it
    // reported 4 before.
    player.Gift().ResetValue();
    EXPECT_EQ(player.Gift().MaxValue(), 6);
}
