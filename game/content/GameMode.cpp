/*
 * Turns a mode into its fixed name; a number outside the enum reaches the last return.
 */
#include "game/content/GameMode.hpp"

namespace Lantrove::GameSystem::Screens::Game {

std::string_view GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Pack:
            return "pack";
        case GameMode::Calendar:
            return "calendar";
    }
    return "unknown";
}

}  // namespace Lantrove::GameSystem::Screens::Game
