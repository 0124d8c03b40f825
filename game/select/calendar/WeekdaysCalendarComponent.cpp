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

bool WeekdaysCalendarComponent::StillFitted() const {
    std::size_t at = 0;
    for (const auto& child : Object().Children()) {
        if (auto* text = child->GetComponent<::Platform::Engine::Text>()) {
            if (at == _fitted.size() || _fitted[at].text != text || _fitted[at].name != text->GetText() ||
                _fitted[at].size != child->Transform().Size()) {
                return false;
            }
            ++at;
        }
    }
    return at == _fitted.size();
}

void WeekdaysCalendarComponent::LateUpdate() {
    // Without the fonts the metrics are guesses: wait for them rather than fix a wrong size.
    if (_resources == nullptr || StillFitted()) {
        return;
    }
    _fitted.clear();
    for (const auto& child : Object().Children()) {
        if (auto* text = child->GetComponent<::Platform::Engine::Text>()) {
            _fitted.push_back({text, text->GetText(), child->Transform().Size()});
        }
    }
    float shared = NameFontSize;
    for (const auto& fitted : _fitted) {
        fitted.text->SetResourceCache(_resources);
        fitted.text->SetFontSize(NameFontSize);
        shared = std::min(shared, fitted.text->EffectiveFontSize());
    }
    // A hair under it: the draw lays the names out at whole pixels, and best fit must not then
    // shrink one of them on its own.
    shared *= 0.98f;
    for (const auto& fitted : _fitted) {
        fitted.text->SetFontSize(shared);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
