#pragma once
// The month badge of the calendar: the award picture of a completed month (in the palette's
// White, so its own colours show), else the hidden-month picture in its configured colour, with
// a ring filling with the month's progress around it. A tap on the badge punches its icon.
#include "game/select/calendar/BaseElementCalendarComponent.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/engine/PointerEvents.hpp"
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

namespace Lantrove::GameSystem::Screens::Calendar {

class IconBadgeDailyLevelComponent final : public BaseElementCalendarComponent {
public:
    // The colour of the hidden-month picture.
    Theme::ColorPaletteType hiddenColor = Theme::ColorPaletteType::SecondaryElement;

    // The picture's asset path for the model's month.
    std::string IconPath() const;
    // Scale 0.9 over 20 % of `duration`, 1.05 over the next 40 %, back to 1 over the last 40 %.
    ::Platform::Tween::Sequence AnimationPunch(float duration);

protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateCalendarData(CalendarData& calendarData) override;

private:
    ::Platform::Engine::Image* _image = nullptr;
    Theme::ImageSetColorFromPaletteComponent* _color = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

class ProgressBadgeDailyLevelComponent final : public BaseElementCalendarComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateCalendarData(CalendarData& calendarData) override;

private:
    ::Platform::Engine::Image* _image = nullptr;  // filled, on the own object
};

// On the badge's button object (under its ClickComponent).
class BadgeDailyLevelComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    IconBadgeDailyLevelComponent* icon = nullptr;  // set by the scene
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
