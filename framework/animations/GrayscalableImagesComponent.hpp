#pragma once
// Greys out every image below its object (inactive ones included) by swapping their material:
// grey, half grey, or back to the plain one; and animates grey back to colour through the
// shared dynamic material. With no grey material set the images get the plain ("simple") one.
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <memory>
#include <vector>

namespace Platform::Engine {
class Image;
class Material;
}  // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::Animations {

class GrayscaleMaterials;

class GrayscalableImagesComponent final : public Components::BaseTindrelComponent {
public:
    GrayscalableImagesComponent();
    ~GrayscalableImagesComponent() override;

    void SetGrayscale(bool flag);
    void SetHalfGrayscale(bool flag);
    // Dynamic material at "_Progress" 1, tweened to 0 over `duration`; on completion the plain
    // material is back. Returns a sequence holding that tween.
    Platform::Tween::Sequence AnimationGrayscaleToColor(float duration);

    // The material applied now on top of the plain one (null: none).
    const Platform::Engine::Material* GrayscaleMaterial() const { return _grayscaleMaterial.get(); }
    const std::vector<Platform::Engine::Image*>& Images() const { return _images; }

protected:
    void Construct(Platform::DI::Injector& in) override;
    void Awake() override;

private:
    void Reinit();
    void Switch(bool flag, const std::shared_ptr<Platform::Engine::Material>& material);

    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    GrayscaleMaterials* _materials = nullptr;          // the context's (or _ownMaterials)
    std::unique_ptr<GrayscaleMaterials> _ownMaterials;
    std::vector<Platform::Engine::Image*> _images;
    std::shared_ptr<Platform::Engine::Material> _grayscaleMaterial;
};

}  // namespace Tindrel::Animations
