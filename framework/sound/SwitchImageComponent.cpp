/*
 * Swaps the sprite of the image on the same object, by index into a fixed list.
 */
#include "framework/sound/SwitchImageComponent.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/engine/Image.hpp"

namespace Tindrel::Sound {

void SwitchImageComponent::Construct(Platform::DI::Injector& in) {
    _image = Components::InjectFromSibling<Platform::Engine::Image>(in);
}

void SwitchImageComponent::Switch(int index) {
    // With three sprites the indices 0 to 2 pass; an empty list rejects every index.
    if (_image == nullptr || index < 0 || static_cast<std::size_t>(index) >= _sprites.size()) {
        return;
    }
    _image->SetSprite(_sprites[static_cast<std::size_t>(index)]);
}

}  // namespace Tindrel::Sound
