/*
 * Passes a fraction to the image beside it as the fill amount; without an image, setting does
 * nothing and reading gives 0.
 */
#include "game/screen/extra/ProgressbarExtraBadgeComponent.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

void ProgressbarExtraBadgeComponent::Construct(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
    if (_image == nullptr) {
        LOG_ERROR("extra meter bar '{}' has no image", Object().Name());
    }
}

void ProgressbarExtraBadgeComponent::SetFill(float fraction) {
    if (_image != nullptr) {
        // The shown value may pass the maximum: 23 of 20 arrives as 1.15 and fills the bar
        // completely.
        _image->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    }
}

float ProgressbarExtraBadgeComponent::Fill() const { return _image != nullptr ? _image->FillAmount() : 0.0f; }

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
