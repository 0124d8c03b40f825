#pragma once
// The gift meter of the pack completion dialog: the bar of levels towards the next gift and the
// gift's icon. The player record already counts the level just completed, so the bar starts one
// step short and its step adds that level; the meter is complete when it reaches its maximum,
// and then the icon opens the gift dialog.
#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteGame.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::Theme {
struct PaletteWave;
}
namespace Tindrel::Animations {
template <class TWave>
class WaveSpawnerComponent;
}

namespace Lantrove::GameSystem {
class DialogsOpenerComponent;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class FillProgressbarGiftCompleteComponent;

class GiftContainerCompleteLevelComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using WaveSpawner = Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>;

    static constexpr float FadeDuration = 0.5f;
    static constexpr float PunchDuration = 0.5f;
    static constexpr float OpenDuration = 0.5f;

    // Opacity 0, the bar one step short of the record's value (capped at the maximum).
    void Reset();
    Sequence AnimationShow(float d);
    // The bar's step; when it fills the meter, the complete sound and the icon's punch with a wave.
    Sequence AnimationStep();
    // The icon shrinks away and the gift dialog opens from where it was; the meter fades out.
    Sequence AnimationOpenGift();

    bool Complete() const { return _complete; }

    // Scene settings and parts.
    Theme::ColorPaletteType waveColor = Theme::ColorPaletteType::StarBackground;
    std::string completeSound;
    ::Platform::Engine::RectTransform* icon = nullptr;  // the gift's icon (a child)

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    FillProgressbarGiftCompleteComponent* _bar = nullptr;
    WaveSpawner* _waves = nullptr;
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
    DialogsOpenerComponent* _dialogs = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    bool _complete = false;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
