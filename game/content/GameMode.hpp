#pragma once
// Which kind of level is open: a pack level (pack id, level index) or a calendar level (month,
// day). The lower-case name appears in analytics and in the level-progress keys.
#include <cstdint>
#include <string_view>

namespace Lantrove::GameSystem::Screens::Game {

enum class GameMode : std::int32_t {
    Pack = 0,
    Calendar = 1,
};

// "pack" or "calendar"; any other value gives "unknown".
std::string_view GameModeName(GameMode mode);

}  // namespace Lantrove::GameSystem::Screens::Game
