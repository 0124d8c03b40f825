#pragma once
// The buttons of the pack completion dialog: home (back to the level list) and play, which opens
// the next level of the pack, or the first level of the next pack when the level finished an
// ordinary pack, and is hidden when that was the last pack.
#include "game/core/BaseGameComponent.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelData.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <optional>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::Localization {
class LocaleText;
}
namespace Lantrove::GameSystem {
class OpenGameScreenByClickComponent;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class ButtonContainerPackCompleteLevelComponent final : public BaseGameComponent {
public:
    void Reset(const SimpleCompleteLevelData& data);
    // The container rises from one own height lower while fading in over half of d, then the
    // home button fades in over the other half.
    ::Platform::Tween::Sequence AnimationShow(float d);

    // Scene parts (children).
    ::Platform::Engine::CanvasGroup* home = nullptr;
    OpenGameScreenByClickComponent* play = nullptr;
    Localization::LocaleText* playLabel = nullptr;
    // Scene setting: how far the buttons rise when the level shows no gift meter, so that no
    // gap is left where the meter would be (reference units).
    float liftWithoutGift = 0;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    std::optional<::Platform::Engine::Vector3> _rest;  // the place built in the scene
    float _lift = 0;                                   // this showing's rise above it
};

// The show animation both completion dialogs' button containers share.
::Platform::Tween::Sequence AnimationShowButtons(::Platform::Tween::TweenManager& tweens,
                                                 ::Platform::Engine::RectTransform& container,
                                                 ::Platform::Engine::Vector3 rest,
                                                 ::Platform::Engine::CanvasGroup* group,
                                                 ::Platform::Engine::CanvasGroup* home, float d);

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
