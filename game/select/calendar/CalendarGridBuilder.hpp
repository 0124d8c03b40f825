#pragma once
// Builds the calendar grid for a screen or a dialog: the object "Calendar" stretched over
// `parent`, holding the weekday names ("Weekdays", in the culture's week order) above the
// grid of day cells ("Grid": CalendarComponent with its CalendarLayout and a pool of 31 day
// cells named "Element"). The grid shows the month of the CalendarData of the enclosing
// context, so install a CalendarInstaller on a context above `parent` first:
//
//   dialog.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(&CalendarInstaller::Install);
//   CalendarComponent& grid = BuildCalendarGrid(container);
//   ... later: calendarData.Set(globalMonth, day); grid.AnimationCompleteSelectedDay();
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarComponent;

// The template of one day cell (also used by tests that build a cell alone).
void BuildDayCell(::Platform::Engine::GameObject& cell);

CalendarComponent& BuildCalendarGrid(::Platform::Engine::GameObject& parent);

}  // namespace Lantrove::GameSystem::Screens::Calendar
