// The short form that travels between devices, merged into a player record: any document
// merges or is ignored without a crash, and merging the same document a second time changes
// nothing more (a merge is idempotent, so two devices settle instead of trading changes).
#include <cstdlib>

#include "FuzzPlayer.hpp"
#include "FuzzSupport.hpp"
#include "platform/json/Json.hpp"
#include "platform/store/PreferencesStore.hpp"

using Lantrove::Data::Player::PlayerData;
using Lantrove::GameSystem::Screens::Game::GameMode;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto shortData = Platform::Json::Parse(Fuzz::Text(data, size), "fuzz short form");
    Platform::Store::PreferencesStore prefs({});
    Fuzz::PlayerServicesFixture fixture;
    PlayerData player(prefs, fixture.Services());
    // A player with some progress of their own, so the merge has something to weigh.
    player.CompleteLevel(GameMode::Pack, 0, 0);
    player.CompleteLevel(GameMode::Calendar, 1, 3);
    player.Hints().AddSimpleHints(2);
    player.Save();

    player.RestoreFromShortData(shortData);
    const std::string once = player.GenShortData().ToString();
    player.RestoreFromShortData(shortData);
    if (player.GenShortData().ToString() != once) {
        std::abort();
    }
    player.Save();
    return 0;
}
