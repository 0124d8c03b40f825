/*
 * Swaps one shared material across all the images found at injection. _grayscaleMaterial records
 * the current grey, null meaning plain; the switches and the animation change it and then call
 * Reinit, which applies it to every image.
 */
#include "framework/animations/GrayscalableImagesComponent.hpp"

#include "framework/animations/GrayscaleMaterials.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Tindrel::Animations {

GrayscalableImagesComponent::GrayscalableImagesComponent() = default;
// Defined here, where GrayscaleMaterials is a complete type, because the unique_ptr member must be
// able to delete it.
GrayscalableImagesComponent::~GrayscalableImagesComponent() = default;

void GrayscalableImagesComponent::Construct(Platform::DI::Injector& in) {
    _tweens = in.Get<Platform::Tween::TweenManager>();
    _materials = in.TryGet<GrayscaleMaterials>();
    if (_materials == nullptr) {
        LOG_WARN("no grayscale materials bound for '{}'; using the built-in names", Object().Name());
        _ownMaterials = std::make_unique<GrayscaleMaterials>();
        _materials = _ownMaterials.get();
    }
    // Collected once, so images added below the object later are not affected.
    _images = Components::InjectArrayFromChildren<Platform::Engine::Image>(in);
}

void GrayscalableImagesComponent::Awake() { Reinit(); }

void GrayscalableImagesComponent::Reinit() {
    const std::shared_ptr<Platform::Engine::Material>& material =
            _grayscaleMaterial ? _grayscaleMaterial : _materials->Simple();
    for (Platform::Engine::Image* image : _images) {
        image->SetMaterial(material);
    }
}

// Repeating the current state does nothing. Switching off ignores which material was passed:
// SetHalfGrayscale(false) also clears a full grey.
void GrayscalableImagesComponent::Switch(bool flag, const std::shared_ptr<Platform::Engine::Material>& material) {
    if ((flag && _grayscaleMaterial == material) || (!flag && !_grayscaleMaterial)) {
        return;
    }
    _grayscaleMaterial = flag ? material : nullptr;
    Reinit();
}

void GrayscalableImagesComponent::SetGrayscale(bool flag) { Switch(flag, _materials->Grayscale()); }

void GrayscalableImagesComponent::SetHalfGrayscale(bool flag) { Switch(flag, _materials->HalfGrayscale()); }

Platform::Tween::Sequence GrayscalableImagesComponent::AnimationGrayscaleToColor(float duration) {
    // Returns before any image is touched, so the current material stays.
    if (_tweens == nullptr) {
        return {};
    }
    std::shared_ptr<Platform::Engine::Material> dynamic = _materials->DynamicGrayscale();
    // The material is shared, so its progress shows on every image that uses it, not just on this
    // component's.
    dynamic->SetFloat(GrayscaleMaterials::ProgressParameter, 1);
    _grayscaleMaterial = dynamic;
    // The images turn grey during this call, even if the returned sequence is played later.
    Reinit();
    // Bound to this component: in a sequence that outlives it, the completion does not run.
    Platform::Tween::Tween progress =
            _tweens->FromTo<float>([dynamic](float v) { dynamic->SetFloat(GrayscaleMaterials::ProgressParameter, v); },
                                   1.0f, 0.0f, duration)
                    .SetLink(this)
                    .OnComplete([this] { SetGrayscale(false); });
    return _tweens->CreateSequence().SetLink(this).Append(progress);
}

}  // namespace Tindrel::Animations
