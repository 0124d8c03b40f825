/*
 * Switches both bar images together and keeps the share that was last shown.
 */
#include "game/select/calendar/ProgressbarDayElementCalendarComponent.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Calendar {

void ProgressbarDayElementCalendarComponent::Show(bool shown, float amount) {
    _shown = shown;
    // An amount of 1.4 is kept as 1, and a hidden bar stores and fills 0 whatever was passed in.
    _amount = shown ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (background != nullptr) {
        background->Object().SetActive(shown);
    }
    if (fill != nullptr) {
        fill->Object().SetActive(shown);
        fill->SetFillAmount(_amount);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
