#pragma once
// The daily tab's content: each time it is shown the calendar goes back to the current month
// with its last playable day selected. While it is shown the keyboard pages the months (left
// and right arrows) and Enter plays the selected day, unless a dialog is open over the screen
// or a screen switch runs.
#include "game/core/BaseGameComponent.hpp"

namespace Tindrel::GameSystem {
class DialogsController;
}
namespace Lantrove::GameSystem {
class ScreensOpenerComponent;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarData;
class SmartPlayButtonCalendarComponent;

class DailyTabContentComponent final : public BaseGameComponent {
public:
    SmartPlayButtonCalendarComponent* playButton = nullptr;  // set by the scene

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    void Update() override;

private:
    bool KeyboardFree() const;

    CalendarData* _calendarData = nullptr;
    Tindrel::GameSystem::DialogsController* _dialogs = nullptr;
    ScreensOpenerComponent* _screens = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
