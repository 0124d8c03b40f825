#pragma once
// The icon of a completion badge (a pack's icon, a month's picture): its picture in the simple
// colour, a punch when the badge takes a step, and the complete animation that turns it into the
// complete colour with its sound when the pack or month is finished.
#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteGame.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace Platform::Engine {
class Image;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::Theme {
class ImageSetColorFromPaletteComponent;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class IconCompleteLevelComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;

    // Shows `sprite` (an asset path) in the simple colour at scale 1.
    void Reset(const std::string& sprite);
    void SetSprite(const std::string& sprite);
    void SetColor(Theme::ColorPaletteType color);
    const std::string& Sprite() const;
    Theme::ColorPaletteType Color() const;

    // 0.9 over 20 % of d, 1.05 over 40 %, 1 over 40 %.
    Sequence AnimationPunch(float d);
    // The complete sound and the punch, with the colour blending to the complete colour from
    // 20 % of d over the remaining 80 %.
    Sequence AnimationComplete(float d);
    // Shrinks to nothing (InBack) / grows back to 1 (OutBack).
    Sequence AnimationHide(float d);
    Sequence AnimationShow(float d);

    // Scene settings.
    Theme::ColorPaletteType _simpleColor = Theme::ColorPaletteType::Accent;
    Theme::ColorPaletteType _completeColor = Theme::ColorPaletteType::Positive;
    std::string completeSound;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Image* _image = nullptr;                  // on the own object
    Theme::ImageSetColorFromPaletteComponent* _setter = nullptr;  // on the own object
    ::Platform::Tween::TweenManager* _tweens = nullptr;           // the application's
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
