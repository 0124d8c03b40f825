#pragma once
// The month's progress as "completed/length" (for example 9/29) on the Text of its own object;
// empty while no month is shown. AnimationAdd counts one more completed day in front of the
// player (the daily completion dialog).
#include "game/select/calendar/BaseElementCalendarComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace Platform::Engine {
class Text;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class MonthProgressCalendarComponent final : public BaseElementCalendarComponent {
public:
    std::string addSound = "sounds/coin.ogg";

    // One less than the completed count at once, the add sound, a swell to 1.2 (InOutBack, 0.3 s),
    // the full count, and back to 1 (0.3 s).
    ::Platform::Tween::Sequence AnimationAdd();

    static std::string ProgressText(std::int32_t completed, std::int32_t days);

protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateCalendarData(CalendarData& calendarData) override;

private:
    void Show(std::int32_t completedOffset);

    ::Platform::Engine::Text* _text = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
