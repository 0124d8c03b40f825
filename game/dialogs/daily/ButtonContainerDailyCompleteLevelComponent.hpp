#pragma once
// The buttons of the daily completion dialog: home, and play for the calendar's selected day
// while that day is not completed (hidden otherwise, and for day 0). It follows the dialog's
// calendar, so once the calendar moves on to the last playable day it offers that one.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <optional>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::GameSystem {
class OpenGameScreenByClickComponent;
}
namespace Lantrove::GameSystem::Screens::Calendar {
class CalendarData;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class ButtonContainerDailyCompleteLevelComponent final : public BaseGameComponent {
public:
    void Reset();
    ::Platform::Tween::Sequence AnimationShow(float d);
    // Play follows the calendar's month and selected day.
    void Refresh();

    // Scene parts (children).
    ::Platform::Engine::CanvasGroup* home = nullptr;
    OpenGameScreenByClickComponent* play = nullptr;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;

private:
    Screens::Calendar::CalendarData* _calendar = nullptr;  // the dialog's context's
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    std::optional<::Platform::Engine::Vector3> _rest;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
