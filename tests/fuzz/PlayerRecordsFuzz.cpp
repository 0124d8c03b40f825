// Every record of the player record read from whatever text the store holds (one input carries
// the texts of all records and one level-progress slot, separated by \x01): the player record
// opens, plays, saves, and what it saved reads back and is written again unchanged.
#include <cstdlib>

#include "FuzzPlayer.hpp"
#include "FuzzSupport.hpp"
#include "platform/store/PreferencesStore.hpp"

namespace {

using Lantrove::Data::Player::PlayerData;
using Lantrove::GameSystem::Screens::Game::GameMode;

std::vector<std::string> Texts(PlayerData& player) {
    return {player.Common().ToJSONString(),
            player.Hints().ToJSONString(),
            player.Ads().ToJSONString(),
            player.Settings().ToJSONString(),
            player.Stat().ToJSONString(),
            player.Social().ToJSONString(),
            player.PlatformCache().ToJSONString(),
            player.CrossPromo().ToJSONString(),
            player.CalendarProgress().ToJSONString(),
            player.PacksProgress().ToJSONString(),
            player.Extra().ToJSONString(),
            player.Gift().ToJSONString(),
            player.Lang(),
            player.ShortPlayerData().ToString()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& keys = Fuzz::RecordKeys();
    const auto pieces = Fuzz::Split(Fuzz::Text(data, size), "\x01", keys.size() + 1);
    Platform::Store::PreferencesStore prefs({});
    const std::string progressKey = PlayerData::GenKeyForLevelProgress(GameMode::Pack, 0, 1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        prefs.SetString(i < keys.size() ? keys[i] : progressKey, std::string(pieces[i]));
    }
    prefs.Save();

    Fuzz::PlayerServicesFixture fixture;
    std::vector<std::string> saved;
    {
        PlayerData player(prefs, fixture.Services());
        (void)player.CalcScore(GameMode::Pack);
        (void)player.CalcScore(GameMode::Calendar);
        (void)player.AskLocale();
        (void)player.GetLevelProgress(GameMode::Pack, 0, 1).ToString();
        (void)player.HasInfoLevelProgress(GameMode::Pack, 0, 1);
        player.CompleteLevel(GameMode::Pack, 0, 1);
        player.CompleteLevel(GameMode::Calendar, 2, 14);
        player.Hints().AddSimpleHints(3);
        player.Save();
        saved = Texts(player);
    }
    // What was saved is what the next start reads, and reading it changes nothing.
    PlayerData again(prefs, fixture.Services());
    if (Texts(again) != saved) {
        std::abort();
    }
    return 0;
}
