#pragma once
// The services a player record needs, fixed and deterministic for fuzzing: a manual clock, the
// built-in economy, four packs of 40 levels (the last one endless), no signals or servers.
#include "game/data/PlayerData.hpp"
#include "platform/core/Clock.hpp"

namespace Fuzz {

struct PlayerServicesFixture {
    ::Platform::Core::ManualClock clock{::Platform::Core::DateTime(2021, 3, 14)};
    Lantrove::Data::Player::DefaultEconomyConfig economy;
    Lantrove::Data::Player::GameConfig config;

    PlayerServicesFixture() {
        for (int i = 0; i < 4; ++i) {
            Lantrove::Data::PackInfo pack;
            pack.CountLevels = 40;
            pack.Infinity = i == 3;
            config.Packs.push_back(pack);
        }
    }
    Lantrove::Data::Player::PlayerServices Services() {
        Lantrove::Data::Player::PlayerServices services;
        services.Remote = &economy;
        services.Config = &config;
        services.Clock = &clock;
        return services;
    }
};

// The preferences keys of the records, in the order a fuzz input carries their texts.
inline const std::vector<std::string>& RecordKeys() {
    static const std::vector<std::string> keys = {"lang",
                                                  "common",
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
    return keys;
}

}  // namespace Fuzz
