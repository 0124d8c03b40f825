#include "game/theme/WarpText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Localization {

using ::Platform::Engine::NextFrame;
using ::Platform::Engine::Routine;
using ::Platform::Engine::Seconds;
using ::Platform::Engine::Text;

namespace {

constexpr float DegreesPerRadian = 57.29578f;
// A character a quarter circle away from the centre would be lifted without bound; it is held
// at this cosine instead.
constexpr float MinCosine = 1e-3f;

}  // namespace

void WarpText::Awake() {
    _text = Object().GetComponent<Text>();
    if (_text == nullptr) {
        LOG_ERROR("WarpText on '{}' finds no text on its object; nothing is bent", Object().Name());
    }
}

void WarpText::OnEnable() {
    if (_text == nullptr) {
        return;
    }
    _text->MarkChanged();
    StartRoutine(Watch());
}

Routine WarpText::Watch() {
    // The text may still be filled in during the frame it became active.
    co_await NextFrame{};
    _text->MarkChanged();
    float bentRadius = _radius;
    while (true) {
        if (_text->HavePropertiesChanged() || _radius != bentRadius) {
            bentRadius = _radius;
            Bend();
            co_await Seconds{MinBendInterval};
        } else {
            co_await NextFrame{};
        }
    }
}

void WarpText::Bend() {
    _text->ForceMeshUpdate();
    const float radius = _radius;
    const int count = _text->CharacterCount();
    if (radius == 0 || count == 0) {
        return;  // a radius of 0 has no arc: the text stays straight
    }
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (int i = 0; i < count; ++i) {
        const Text::Character& c = _text->GetCharacter(i);
        if (!c.visible) {
            continue;
        }
        for (const auto& v : c.vertices) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
        }
    }
    if (minX > maxX) {
        return;  // nothing visible
    }
    const float centreX = (minX + maxX) / 2;
    for (int i = 0; i < count; ++i) {
        const Text::Character& c = _text->GetCharacter(i);
        if (!c.visible) {
            continue;
        }
        const float midX = (c.vertices[0].x + c.vertices[2].x) / 2;
        const float theta = std::asin(std::clamp((midX - centreX) / radius, -1.0f, 1.0f));
        const float cosine = std::max(std::cos(theta), MinCosine);
        Text::CharacterTransform t;
        t.rotation = theta * DegreesPerRadian;
        t.offset = {0, radius / cosine - radius};
        _text->SetCharacterTransform(i, t);
    }
}

}  // namespace Lantrove::Localization
