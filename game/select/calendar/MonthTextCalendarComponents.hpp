#pragma once
// The month title of the calendar: the month's localised name ("MONTH[0]" January ..
// "MONTH[11]" December) on the LocaleText of its own object, and the year as plain text on the
// Text of its own object.
#include "game/select/calendar/BaseElementCalendarComponent.hpp"

#include <string>

namespace Platform::Engine {
class Text;
}
namespace Lantrove::Localization {
class LocaleText;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class GlobalMonthToTextMonthComponent final : public BaseElementCalendarComponent {
public:
    // The localisation key of a global month's name.
    static std::string MonthKey(std::int32_t globalMonth);

protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateCalendarData(CalendarData& calendarData) override;

private:
    Localization::LocaleText* _text = nullptr;
};

class GlobalMonthToTextYearComponent final : public BaseElementCalendarComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateCalendarData(CalendarData& calendarData) override;

private:
    ::Platform::Engine::Text* _text = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
