#include "game/select/calendar/WeekdaysCalendarComponent.hpp"

#include "game/theme/LocaleText.hpp"
#include "platform/core/Device.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/engine/Text.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace Lantrove::GameSystem::Screens::Calendar {

void WeekdaysCalendarComponent::Construct(::Platform::DI::Injector& in) {
    if (const auto* device = in.TryGet<::Platform::Core::Device>()) {
        _firstDayOfWeek = static_cast<std::int32_t>(device->FirstDayOfWeek());
    }
    _resources = in.TryGet<::Platform::Engine::ResourceCache>();
}

void WeekdaysCalendarComponent::Reinitialise() {
    std::int32_t column = 0;
    for (const auto& child : Object().Children()) {
        if (auto* text = child->GetComponent<Localization::LocaleText>()) {
            text->Set("CALENDAR.WEEKDAY[" + std::to_string((_firstDayOfWeek + column) % 7) + "]", std::nullopt);
        }
        ++column;
    }
}

void WeekdaysCalendarComponent::LateUpdate() {
    std::vector<::Platform::Engine::Text*> names;
    std::string fittedFor;
    for (const auto& child : Object().Children()) {
        if (auto* text = child->GetComponent<::Platform::Engine::Text>()) {
            names.push_back(text);
            const auto size = child->Transform().Size();
            fittedFor += text->GetText() + '|' + std::to_string(size.x) + 'x' + std::to_string(size.y) + '|';
        }
    }
    // Without the fonts the metrics are guesses: wait for them rather than fix a wrong size.
    if (names.empty() || fittedFor == _fittedFor || _resources == nullptr) {
        return;
    }
    _fittedFor = fittedFor;
    float shared = NameFontSize;
    for (auto* text : names) {
        text->SetResourceCache(_resources);
        text->SetFontSize(NameFontSize);
        shared = std::min(shared, text->EffectiveFontSize());
    }
    // A hair under it: the draw lays the names out at whole pixels, and best fit must not then
    // shrink one of them on its own.
    shared *= 0.98f;
    for (auto* text : names) {
        text->SetFontSize(shared);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
