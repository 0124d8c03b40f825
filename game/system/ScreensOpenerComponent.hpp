#pragma once
// The only way to switch screens: hides the banner, reports the switch to analytics and starts
// the switch on the screens controller. It sits above the two screens. On the frame after it
// starts it switches in the select-level screen from the centre of the view. A request made
// while a switch runs is ignored whole: nothing is reported and the banner stays as it is.
#include "game/core/BaseGameComponent.hpp"
#include "game/content/GameMode.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "platform/engine/Math.hpp"

#include <cstdint>
#include <optional>

namespace Platform::Engine {
struct PointerEventData;
}
namespace Tindrel::GameSystem {
class ScreensController;
}
namespace Lantrove::GameSystem {

class IGameScreen;
class ISelectLevelScreen;

class ScreensOpenerComponent final : public BaseGameComponent {
public:
    void OpenSelectLevel(::Platform::Engine::Vector2 viewPosition);
    void OpenGameScreen(::Platform::Engine::Vector2 viewPosition, Screens::Game::GameMode mode, std::int32_t param1,
                        std::int32_t param2,
                        std::optional<Environment::Ads::PlaceInterstitial> placeInterstitial = std::nullopt);
    // The pointer position in viewport coordinates (0 to 1 on both axes, y up).
    ::Platform::Engine::Vector2 CalcViewportPosition(const ::Platform::Engine::PointerEventData& eventData) const;

    // True while a screen switch runs (requests are then ignored).
    bool Switching() const;

    IGameScreen* Game() const { return _gameController; }
    ISelectLevelScreen* SelectLevel() const { return _selectLevelController; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void OnStart() override;

private:
    void HideBanner();

    Tindrel::GameSystem::ScreensController* _screensController = nullptr;
    IGameScreen* _gameController = nullptr;
    ISelectLevelScreen* _selectLevelController = nullptr;
};

}  // namespace Lantrove::GameSystem
