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

bool SharedFontSizeComponent::StillFitted() const {
    if (_fitted.size() != texts.size()) {
        return false;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (_fitted[i].text != texts[i]->GetText() || _fitted[i].size != texts[i]->Object().Transform().Size()) {
            return false;
        }
    }
    return true;
}

void SharedFontSizeComponent::LateUpdate() {
    // Without the fonts the metrics are guesses: wait for them rather than fix a wrong size.
    if (texts.empty() || _resources == nullptr || StillFitted()) {
        return;
    }
    _fitted.clear();
    float shared = fontSize;
    for (auto* text : texts) {
        _fitted.push_back({text->GetText(), text->Object().Transform().Size()});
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
