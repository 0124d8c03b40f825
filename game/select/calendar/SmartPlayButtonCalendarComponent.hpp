#pragma once
// The calendar's play area: for the selected day, the continue button when the player has a
// saved game of that day that restores found words or letters in the current language, else
// the new-game button, each opening that day's level; with no day to play in the month (every
// playable day done), the `complete` object instead. The choice is made again when the
// language changes.
#include "game/select/calendar/BaseElementCalendarComponent.hpp"

namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class PlayButtonComponent;

class SmartPlayButtonCalendarComponent final : public BaseElementCalendarComponent {
public:
    // Set by the scene.
    ::Platform::Engine::GameObject* complete = nullptr;
    PlayButtonComponent* newGame = nullptr;
    PlayButtonComponent* continueGame = nullptr;

    // The button shown, or nullptr when the area shows `complete`.
    PlayButtonComponent* ShownButton() const { return _shown; }
    // Plays the selected day as a tap on the shown button would, from the view's centre;
    // false when there is nothing to play.
    bool PlaySelected();

protected:
    void UpdateCalendarData(CalendarData& calendarData) override;

private:
    PlayButtonComponent* _shown = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
