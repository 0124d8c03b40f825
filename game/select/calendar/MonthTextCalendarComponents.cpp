/*
 * Two views split the month title. Each finds its sibling text component on construction, and on a
 * model update converts the single global month number through CalendarHelper, one into a
 * localisation key and the other into a year.
 */
#include "game/select/calendar/MonthTextCalendarComponents.hpp"

#include "game/data/CalendarHelper.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

using Data::Player::CalendarHelper;

// Calendar months count from 1 and the keys from 0, so December, month 12, gives "MONTH[11]".
std::string GlobalMonthToTextMonthComponent::MonthKey(std::int32_t globalMonth) {
    return "MONTH[" + std::to_string(CalendarHelper::CalcMonth(globalMonth) - 1) + "]";
}

void GlobalMonthToTextMonthComponent::ConstructElement(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromSibling<Localization::LocaleText>(in);
}

void GlobalMonthToTextMonthComponent::UpdateCalendarData(CalendarData& calendarData) {
    // With no month shown the former name stays, because a negative number has no month to
    // convert. The year below follows the same rule.
    if (_text != nullptr && calendarData.GlobalMonth() >= 0) {
        _text->Set(MonthKey(calendarData.GlobalMonth()), std::nullopt);
    }
}

void GlobalMonthToTextYearComponent::ConstructElement(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromSibling<::Platform::Engine::Text>(in);
}

void GlobalMonthToTextYearComponent::UpdateCalendarData(CalendarData& calendarData) {
    if (_text != nullptr && calendarData.GlobalMonth() >= 0) {
        _text->SetText(std::to_string(CalendarHelper::CalcYear(calendarData.GlobalMonth())));
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
