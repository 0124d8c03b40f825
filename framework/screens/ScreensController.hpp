#pragma once
// Switches the full screens behind the animated cover. At most one screen is current; during a
// switch there is none from the moment the cover starts until the new screen is switched on.
// When created it raises the frame rate to 60 and shows the cover fully as the first screen,
// so the first switch only reveals, from the centre of the view.
//
// A switch (one routine, resuming each frame): an interstitial first unless it goes with the
// splash; the cover closes over the current screen from the tapped viewport point while the
// screen hides; every dialog closes at once; a splash interstitial plays behind the cover; the
// new screen is obtained (told whether an interstitial was shown) and switched on; the cover
// opens while the screen shows, then is switched off; the new screen is then told it is shown.
// A request made while a switch runs is ignored: a second switch would find no current screen
// and take the first-screen path, flashing the cover.
#include "framework/components/BaseEnvTindrelComponent.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::GameSystem {

class ChangeScreenComponent;
class DialogsController;
class IAdsSplashController;
class IScreenController;

class ScreensController final : public Components::BaseEnvTindrelComponent<Environment::BaseEnvironmentComponent> {
public:
    static constexpr float SwitchHalfDuration = 0.3f;

    // Gets the screen to show; the argument tells whether an interstitial was shown just before.
    using ScreenGetter = std::function<IScreenController*(bool interstitialShown)>;

    // Returns false (and does nothing) while another switch runs.
    bool PostSwitchScreen(Platform::Engine::Vector2 viewPosition, ScreenGetter screenGetter,
                          std::optional<std::int32_t> placeInterstitial = std::nullopt);
    void OnResumeAfterDialog();

    IScreenController* CurrentScreen() const { return _currentScreenController; }
    const std::vector<IScreenController*>& Screens() const { return _screens; }
    // True while a switch routine runs.
    bool Switching() const { return _switches > 0; }

protected:
    void Construct(Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    // Disabling stops the switch routine wherever it is.
    void OnDisabled() override { _switches = 0; }

private:
    Platform::Engine::Routine SwitchRoutine(Platform::Engine::Vector2 viewPosition, ScreenGetter screenGetter,
                                            std::optional<std::int32_t> place);

    DialogsController* _dialogs = nullptr;
    ChangeScreenComponent* _changeScreen = nullptr;
    IAdsSplashController* _adsSplash = nullptr;
    Platform::Tween::TweenManager* _tweens = nullptr;
    std::vector<IScreenController*> _screens;
    IScreenController* _currentScreenController = nullptr;
    int _switches = 0;
};

}  // namespace Tindrel::GameSystem
