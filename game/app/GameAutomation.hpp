#pragma once
// The game's automation commands (added to the driver by the program):
//   record NAME   the live record's JSON text, NAME one of common, hints, ads, settings, stat,
//                 social, platform_cache, cross_promo_cache, calendar_progress, packs_progress,
//                 extra, gift (needs the game scene)
//   now [TICKS]   sets the run's clock to TICKS (100 ns since 0001-01-01, local time); without
//                 a value answers the current ticks
//   focus         the keyboard focus: the scope the keys work in, the focused button, whether
//                 its ring shows, and the buttons Tab goes through
#include <optional>
#include <string>

namespace Platform::Host {
class AutomationDriver;
}
namespace Platform::Engine {
class Application;
}
namespace Lantrove::Data::Player {
class PlayerData;
}

namespace Lantrove::App {

class GameRoot;

// The JSON text of one record by its name; none for an unknown name.
std::optional<std::string> RecordText(Data::Player::PlayerData& player, const std::string& name);

// `root` and `app` (not owned) must outlive the driver's use of the commands.
void InstallGameAutomation(GameRoot& root, ::Platform::Host::AutomationDriver& driver,
                           ::Platform::Engine::Application& app);

}  // namespace Lantrove::App
