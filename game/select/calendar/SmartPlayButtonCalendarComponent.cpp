#include "game/select/calendar/SmartPlayButtonCalendarComponent.hpp"

#include "game/content/GameMode.hpp"
#include "game/data/CalendarHelper.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/select/calendar/PlayButtonComponent.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

void SmartPlayButtonCalendarComponent::UpdateCalendarData(CalendarData& calendarData) {
    const std::int32_t month = calendarData.GlobalMonth();
    const std::int32_t day = calendarData.SelectedDay();
    _shown = nullptr;
    const bool nothing = day <= 0 || month < Data::Player::CalendarHelper::StartGlobalMonth;
    if (complete != nullptr) {
        complete->SetActive(nothing);
    }
    if (nothing) {
        for (auto* button : {newGame, continueGame}) {
            if (button != nullptr) {
                button->Object().SetActive(false);
            }
        }
        return;
    }
    // A saved game is continued only when it shows something when restored: a record of
    // another language (the language changed since) or one where nothing was found yet opens
    // an empty field, which the new-game button announces truly.
    const bool saved = calendarData.CanContinueDay(day);
    _shown = saved ? continueGame : newGame;
    PlayButtonComponent* hidden = saved ? newGame : continueGame;
    if (hidden != nullptr) {
        hidden->Object().SetActive(false);
    }
    if (_shown != nullptr) {
        _shown->Object().SetActive(true);
        _shown->Init(Game::GameMode::Calendar, month, day);
    }
}

bool SmartPlayButtonCalendarComponent::PlaySelected() {
    // The button's own object was switched on, but a hidden parent still makes it inactive in the
    // hierarchy; then nothing opens.
    if (_shown == nullptr || _shown->Button() == nullptr || !_shown->Object().ActiveInHierarchy()) {
        return false;
    }
    _shown->Button()->OpenScreen({0.5f, 0.5f});
    return true;
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
