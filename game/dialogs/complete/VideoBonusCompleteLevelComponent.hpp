#pragma once
// The video bonus of the completion dialogs: a button offering `countHints` hints for a rewarded
// video. It shows only when a video is loaded, can be used once per showing, and grants the
// hints only when the video pays out: the hint panel fades in, each hint flies from the bonus
// into the panel's counter (stored and saved the moment the reward comes), and the panel fades
// out again. The bonus sits in the middle of the dialog; the counter, hidden until a reward,
// takes room beside it only then (the bonus moves aside as the panel fades in).
#include "game/content/GameMode.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <string>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tindrel::GameSystem {
class IAdsSplashController;
}
namespace Lantrove::GameSystem {
class BaseDialogController;
}
namespace Lantrove::GameSystem::Screens::Game::Components::Extra {
class TempHintSpawnerExtraBadgeComponent;
}

namespace Lantrove::GameSystem::Dialogs {
namespace Gift {
class GettingHintComponent;
}

namespace CompleteLevel {

class VideoBonusCompleteLevelComponent final : public BaseGameComponent {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float PanelDuration = 0.5f;
    static constexpr float HintStagger = 0.25f;

    // Not activated, not shown, the button at opacity 0 and scale 0, the bonus in the middle.
    void Reset();
    // Fades and scales the button in (OutBack) when a rewarded video is loaded; otherwise an
    // empty step.
    ::Platform::Tween::Sequence AnimationShow();
    // The button's tap: once per showing, and only while shown.
    void OnButtonClick();

    // The analytics placement of this dialog's video: "pack_level_complete_bonus_button" or
    // "calendar_level_complete_bonus_button".
    std::string PlacementName() const;
    bool Activated() const { return _activated; }
    bool Shown() const { return _shown; }

    // Scene settings and parts.
    Screens::Game::GameMode mode = Screens::Game::GameMode::Pack;
    std::int32_t countHints = 2;
    // The anchored x the bonus moves to beside the hint counter (its y stays).
    float besideX = 0;
    ::Platform::Engine::CanvasGroup* button = nullptr;      // the button's object
    Gift::GettingHintComponent* hint = nullptr;             // the hint counter panel
    ::Platform::Engine::CanvasGroup* crossPromo = nullptr;  // optional: shown after the bonus

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    void Grant();

    Tindrel::GameSystem::IAdsSplashController* _adsSplash = nullptr;
    Screens::Game::Components::Extra::TempHintSpawnerExtraBadgeComponent* _spawner = nullptr;  // among the children
    BaseDialogController* _dialog = nullptr;                                                   // among the parents
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    bool _activated = false;
    bool _shown = false;
};

}  // namespace CompleteLevel
}  // namespace Lantrove::GameSystem::Dialogs
