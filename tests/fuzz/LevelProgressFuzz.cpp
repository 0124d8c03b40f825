// The saved progress of a level in play, restored into the open level: any record restores
// what it can without a crash, and what the level then saves restores to the same record.
#include <cstdlib>

#include "FuzzPlayer.hpp"
#include "FuzzSupport.hpp"
#include "game/content/IResourceReader.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "platform/core/Random.hpp"
#include "platform/json/Json.hpp"
#include "platform/store/PreferencesStore.hpp"

using Lantrove::GameSystem::Screens::Game::GameMode;
using Lantrove::GameSystem::Screens::Game::Data::CurrentGameData;

namespace {

// The game's own English content: the record is restored into a real level.
struct World {
    Lantrove::Data::Preset::FileResourceReader resources{LANTROVE_FUZZ_RESOURCES};
    Platform::Store::PreferencesStore prefs{{}};
    Fuzz::PlayerServicesFixture fixture;
    Platform::Core::Random random{7};
    Lantrove::Data::Player::Storage storage{prefs, resources, fixture.Services(), &random};
    World() {
        storage.Player().ChangeLangAndSave("en");
        storage.Init();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = TheWorld();
    const auto record = Platform::Json::Parse(Fuzz::Text(data, size), "fuzz level progress");
    CurrentGameData game(world.storage, &world.fixture.economy);
    if (!game.Init(GameMode::Pack, 0, 5, false)) {
        std::abort();  // the shipped level must open
    }
    game.Restore(record);
    const std::string saved = game.CreateObjectForSave().ToString();

    CurrentGameData again(world.storage, &world.fixture.economy);
    again.Init(GameMode::Pack, 0, 5, false);
    again.Restore(Platform::Json::Parse(saved));
    if (again.CreateObjectForSave().ToString() != saved) {
        std::abort();
    }
    return 0;
}
