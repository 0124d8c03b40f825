/*
 * Gives each child that has a LocaleText the weekday name for its position in the row.
 */
#include "game/select/calendar/WeekdaysCalendarComponent.hpp"

#include "game/theme/LocaleText.hpp"
#include "platform/core/Device.hpp"
#include "platform/engine/GameObject.hpp"

#include <string>

namespace Lantrove::GameSystem::Screens::Calendar {

void WeekdaysCalendarComponent::Construct(::Platform::DI::Injector& in) {
    if (const auto* device = in.TryGet<::Platform::Core::Device>()) {
        _firstDayOfWeek = static_cast<std::int32_t>(device->FirstDayOfWeek());
    }
}

void WeekdaysCalendarComponent::Reinitialise() {
    std::int32_t column = 0;
    for (const auto& child : Object().Children()) {
        if (auto* text = child->GetComponent<Localization::LocaleText>()) {
            // With first weekday 1, column 0 reads [1] and column 6 wraps to (1 + 6) % 7 = 0,
            // Sunday.
            text->Set("CALENDAR.WEEKDAY[" + std::to_string((_firstDayOfWeek + column) % 7) + "]", std::nullopt);
        }
        // Counted for a child without text too, so later names stay over their own columns.
        ++column;
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
