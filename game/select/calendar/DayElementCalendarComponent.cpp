/*
 * Keeps one pooled calendar cell in step with the day it stands for. A spawn assigns the day, and
 * each calendar update derives the cached progress and flags from CalendarData before passing them
 * to whichever optional parts are set. A press asks CalendarData afresh and writes back only the
 * selected day; it does not repaint the cell itself. Despawning sets the day to 0, which turns
 * later updates and presses into no-ops.
 */
#include "game/select/calendar/DayElementCalendarComponent.hpp"

#include "framework/screens/ScreenSounds.hpp"
#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/select/calendar/ProgressbarDayElementCalendarComponent.hpp"
#include "game/select/calendar/StarDayElementCalendarComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

using Data::Player::CalendarProgressSimplePlayerData;
using Theme::ColorPaletteType;

void DayElementCalendarComponent::OnSpawned(const std::int32_t& day) {
    _day = day;
    // "Day<n>": a path a script can tap (a waiting cell is "Element" again).
    Object().SetName("Day" + std::to_string(day));
    if (text != nullptr) {
        text->SetText(std::to_string(day));
    }
    // A reused cell still carries its last day's look and flags, so it is repainted at once when
    // calendar data is present.
    if (Data() != nullptr) {
        UpdateCalendarData(*Data());
    }
}

void DayElementCalendarComponent::UpdateCalendarData(CalendarData& calendarData) {
    if (_day <= 0) {
        return;
    }
    _progress = calendarData.GetProgressDay(_day);
    // Decided from the stored progress, before the reset below can change it, so a completed day
    // is never turned into a new game.
    _completed = _progress >= CalendarProgressSimplePlayerData::MaxProgress;
    if (!_completed && _progress > 0 && !calendarData.CanContinueDay(_day)) {
        // The saved game opens empty (it was played in another language): the cell shows
        // what the play button offers, a new game.
        _progress = 0;
    }
    _enabled = calendarData.IsEnableDay(_day);
    _selected = _enabled && calendarData.SelectedDay() == _day;
    if (progressbar != nullptr) {
        const bool shown = _enabled && !_completed && _progress > 0;
        progressbar->Show(shown, static_cast<float>(_progress) /
                                         static_cast<float>(CalendarProgressSimplePlayerData::MaxProgress));
    }
    // Acts only on a change, so a repeated update does not call FastShow on a star that is already
    // active.
    if (star != nullptr && star->Object().ActiveSelf() != _completed) {
        star->Object().SetActive(_completed);
        if (_completed) {
            star->FastShow();
        }
    }
    if (textColor != nullptr) {
        textColor->SetEnableElement(_enabled);
        textColor->SetColorType(_selected ? ColorPaletteType::AccentElement : ColorPaletteType::PrimaryElement);
    }
    if (selected != nullptr) {
        selected->SetActive(_selected);
    }
}

void DayElementCalendarComponent::OnDespawned() {
    _day = 0;
    Object().SetName("Element");
}

std::string DayElementCalendarComponent::AutomationState() const {
    std::string state = "day " + std::to_string(_day);
    // The order of the checks sets the wording: a future day reports nothing else, while a
    // selected day at progress 40 reads "day 5 selected progress 40".
    if (!_enabled) {
        return state + " future";
    }
    if (_completed) {
        return state + " completed";
    }
    if (_selected) {
        state += " selected";
    }
    if (_progress > 0) {
        return state + " progress " + std::to_string(_progress);
    }
    return _selected ? state : state + " open";
}

void DayElementCalendarComponent::OnPointerDown(::Platform::Engine::PointerEventData& /*e*/) {
    CalendarData* calendar = Data();
    // Refused presses return before the sound, so they stay silent.
    if (calendar == nullptr || _day <= 0 || !calendar->IsEnableDay(_day) || calendar->IsCompletedDay(_day)) {
        return;
    }
    Tindrel::GameSystem::Sounds::PlayDefaultPointerDown(Env() != nullptr ? Env()->Sound() : nullptr);
    calendar->SetSelectedDay(_day);
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
