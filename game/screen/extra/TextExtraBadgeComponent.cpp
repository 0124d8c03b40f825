/*
 * Writes a whole number into the text on its own object and builds a scale punch for that object.
 * Construct has to run first: without a text the number is dropped, and without a tween manager
 * the punch is an empty sequence.
 */
#include "game/screen/extra/TextExtraBadgeComponent.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <string>

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

namespace Tw = ::Platform::Tween;

void TextExtraBadgeComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _text = Tindrel::Components::InjectFromSibling<::Platform::Engine::Text>(in);
    if (_text == nullptr) {
        LOG_ERROR("extra meter number '{}' has no text", Object().Name());
    }
}

void TextExtraBadgeComponent::SetPercent(std::int32_t percent) {
    if (_text != nullptr) {
        _text->SetText(std::to_string(percent));
    }
}

Tw::Sequence TextExtraBadgeComponent::AnimationPunch(float d) {
    if (_tweens == nullptr) {
        return {};
    }
    // The steps take 0.2, 0.4 and 0.4 of `d`, so together they last `d`: 0.1, 0.2 and 0.2 s for
    // 0.5.
    Tw::Sequence sequence = _tweens->CreateSequence();
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.9f, 0.2f * d));
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.05f, 0.4f * d));
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.0f, 0.4f * d));
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
