#pragma once
// The base of the calendar's views: each shows one fact of the calendar's model and refreshes
// when it is shown, on every CalendarDataChangedSignal, on a language change, and after the
// player record was merged from another device (DataRestoreSignal), when the model's month facts
// are recomputed first.
#include "game/core/BaseGameComponent.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarData;

class BaseElementCalendarComponent : public BaseGameComponent {
public:
    CalendarData* Data() const { return _calendarData; }

protected:
    virtual void UpdateCalendarData(CalendarData& calendarData) = 0;

    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;
    // A subclass's own injection.
    virtual void ConstructElement(::Platform::DI::Injector& /*in*/) {}

private:
    void Refresh();

    CalendarData* _calendarData = nullptr;  // the context's
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
