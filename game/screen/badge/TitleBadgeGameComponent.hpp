#pragma once
// The badge's title: the pack's name ("PACK[id]") for a pack level, the month's name
// ("MONTH[0..11]") for a calendar level, looked up by the localised text on its object.
#include "game/core/BaseGameComponent.hpp"

#include <string>

namespace Lantrove::Localization {
class LocaleText;
}
namespace Lantrove::GameSystem::Screens::Game::Data {
class CurrentGameData;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Badge {

class TitleBadgeGameComponent final : public BaseGameComponent {
public:
    // The localisation key of the open level's title.
    std::string TitleKey() const;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;

private:
    Localization::LocaleText* _text = nullptr;          // on the own object
    Data::CurrentGameData* _currentGameData = nullptr;  // the screen's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Badge
