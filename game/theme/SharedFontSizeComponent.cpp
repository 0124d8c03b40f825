#include "game/theme/SharedFontSizeComponent.hpp"

#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/engine/Text.hpp"

#include <algorithm>

namespace Lantrove::Localization {

void SharedFontSizeComponent::Construct(::Platform::DI::Injector& in) {
    _resources = in.TryGet<::Platform::Engine::ResourceCache>();
}

void SharedFontSizeComponent::LateUpdate() {
    std::string fittedFor;
    for (auto* text : texts) {
        const auto size = text->Object().Transform().Size();
        fittedFor += text->GetText() + '|' + std::to_string(size.x) + 'x' + std::to_string(size.y) + '|';
    }
    // Without the fonts the metrics are guesses: wait for them rather than fix a wrong size.
    if (texts.empty() || fittedFor == _fittedFor || _resources == nullptr) {
        return;
    }
    _fittedFor = fittedFor;
    float shared = fontSize;
    for (auto* text : texts) {
        text->SetResourceCache(_resources);
        text->SetFontSize(fontSize);
        shared = std::min(shared, text->EffectiveFontSize());
    }
    // A hair under it: the draw lays the texts out at whole pixels, and best fit must not then
    // shrink one of them on its own.
    shared *= 0.98f;
    for (auto* text : texts) {
        text->SetFontSize(shared);
    }
}

}  // namespace Lantrove::Localization
