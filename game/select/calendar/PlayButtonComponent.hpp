#pragma once
// A play button that opens one level: it sets the level of the open-game-screen button among
// its children. For a calendar level the optional `border` is shown only when the level's
// month is the current month.
#include "game/content/GameMode.hpp"
#include "game/core/BaseGameComponent.hpp"

#include <cstdint>

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Core {
class IClock;
}
namespace Lantrove::GameSystem {
class OpenGameScreenByClickComponent;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class PlayButtonComponent final : public BaseGameComponent {
public:
    // Set by the scene (optional).
    ::Platform::Engine::GameObject* border = nullptr;

    PlayButtonComponent& Init(Game::GameMode mode, std::int32_t param1, std::int32_t param2);
    OpenGameScreenByClickComponent* Button() const { return _button; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    OpenGameScreenByClickComponent* _button = nullptr;  // among the children
    const ::Platform::Core::IClock* _clock = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
