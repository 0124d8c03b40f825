/*
 * Resets the calendar model whenever the tab is shown and, on each update, turns the arrow and
 * Enter keys into a month change or a play request. Views learn of a paged month through the
 * model's signal, not from here. Keys are first only looked at, and are used up only after
 * KeyboardFree allows it.
 */
#include "game/select/calendar/DailyTabContentComponent.hpp"

#include "framework/screens/DialogsController.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/select/calendar/SmartPlayButtonCalendarComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Input.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

using ::Platform::Engine::Key;

void DailyTabContentComponent::Construct(::Platform::DI::Injector& in) {
    _calendarData = in.TryGet<CalendarData>();
    _dialogs = in.TryGet<Tindrel::GameSystem::DialogsController>();
    _screens = in.TryGet<ScreensOpenerComponent>();
}

void DailyTabContentComponent::Reinitialise() {
    // Every view of the tab sits below this object and refreshes from the model as it becomes
    // active right after it, so the reset needs no signal (none of them would hear it yet).
    if (_calendarData != nullptr) {
        _calendarData->Reset(false);
    }
}

// A missing dialogs controller or screen opener counts as free, so the keys also work where
// neither is installed.
bool DailyTabContentComponent::KeyboardFree() const {
    if (_screens != nullptr && _screens->Switching()) {
        return false;
    }
    return _dialogs == nullptr || !_dialogs->AnyShown();
}

void DailyTabContentComponent::Update() {
    if (_calendarData == nullptr) {
        return;
    }
    auto& input = App().GetInput();
    const bool left = input.GetKeyDown(Key::Left);
    const bool right = input.GetKeyDown(Key::Right);
    const bool enter = input.GetKeyDown(Key::Enter);
    if (!(left || right || enter) || !KeyboardFree()) {
        return;
    }
    if (left && input.UseKeyDown(Key::Left)) {
        // At the first month SetGlobalMonth clamps the value back, finds the month unchanged and
        // fires nothing.
        _calendarData->SetGlobalMonth(_calendarData->GlobalMonth() - 1);
    }
    if (right && input.UseKeyDown(Key::Right)) {
        _calendarData->SetGlobalMonth(_calendarData->GlobalMonth() + 1);
    }
    // Enter is used up only when a play button is shown; otherwise the key press is left alone.
    if (enter && playButton != nullptr && playButton->ShownButton() != nullptr) {
        input.UseKeyDown(Key::Enter);
        playButton->PlaySelected();
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
