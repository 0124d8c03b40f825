#pragma once
// The shade behind a dialog's panel: fades in to a palette colour (and takes the new theme's
// when the theme changes while it is shown), catches pointer input while the dialog is shown,
// and on a click closes a closable dialog towards the tapped point; a click on a shade that may
// not close the dialog goes on to the parent's click handlers.
#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteGame.hpp"
#include "platform/engine/PointerEvents.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace Platform::Engine {
class Image;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem {

class BaseDialogController;

class ShadingDialogComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    ::Platform::Tween::Tween AnimationShow(float duration);
    ::Platform::Tween::Tween AnimationHide(float duration);
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

    bool _closable = true;
    Theme::ColorPaletteType _color = Theme::ColorPaletteType::ShadingBackground;
    std::string _pointerUpSound;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;

private:
    ::Platform::Engine::Color PaletteColor() const;

    ::Platform::Engine::Image* _image = nullptr;
    BaseDialogController* _dialog = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Lantrove::GameSystem
