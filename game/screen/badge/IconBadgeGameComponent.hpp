#pragma once
// The badge's picture: the pack's icon for a pack level, the hidden-month award picture for a
// calendar level.
#include "game/core/BaseGameComponent.hpp"

#include <string>

namespace Platform::Engine {
class Image;
}
namespace Lantrove::GameSystem::Screens::Game::Data {
class CurrentGameData;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Badge {

class IconBadgeGameComponent final : public BaseGameComponent {
public:
    // The picture's asset path for the open level (empty when the configuration has none).
    std::string IconPath() const;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;

private:
    ::Platform::Engine::Image* _image = nullptr;        // on the own object
    Data::CurrentGameData* _currentGameData = nullptr;  // the screen's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Badge
