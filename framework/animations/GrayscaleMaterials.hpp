#pragma once
// The four shared materials of the grayscale components, made once from the names the game
// configuration gives (the renderer knows them as effect names). One instance per scene
// context: the dynamic material is shared, so overlapping grey-to-colour animations share its
// "_Progress" (1 fully grey, 0 full colour). The game binds it from its configuration asset:
//
//   c.Bind<GrayscaleMaterials>().FromMethod([](Platform::DI::Injector& in) {
//       const auto& m = in.Get<GameConfigAsset>()->GetMaterials();
//       return std::make_unique<GrayscaleMaterials>(
//           GrayscaleMaterialNames{m.simple, m.grayscale, m.halfGrayscale, m.dynamicGrayscale});
//   });
#include "platform/engine/Material.hpp"

#include <memory>
#include <string>

namespace Tindrel::Animations {

struct GrayscaleMaterialNames {
    std::string simple = "simple";
    std::string grayscale = "grayscale";
    std::string halfGrayscale = "halfGrayscale";
    std::string dynamicGrayscale = "dynamicGrayscale";
};

class GrayscaleMaterials {
public:
    static constexpr const char* ProgressParameter = "_Progress";

    GrayscaleMaterials() : GrayscaleMaterials(GrayscaleMaterialNames{}) {}
    explicit GrayscaleMaterials(const GrayscaleMaterialNames& names)
            : _simple(std::make_shared<Platform::Engine::Material>(names.simple)),
              _grayscale(std::make_shared<Platform::Engine::Material>(names.grayscale)),
              _halfGrayscale(std::make_shared<Platform::Engine::Material>(names.halfGrayscale)),
              _dynamicGrayscale(std::make_shared<Platform::Engine::Material>(names.dynamicGrayscale)) {}

    const std::shared_ptr<Platform::Engine::Material>& Simple() const { return _simple; }
    const std::shared_ptr<Platform::Engine::Material>& Grayscale() const { return _grayscale; }
    const std::shared_ptr<Platform::Engine::Material>& HalfGrayscale() const { return _halfGrayscale; }
    const std::shared_ptr<Platform::Engine::Material>& DynamicGrayscale() const { return _dynamicGrayscale; }

private:
    std::shared_ptr<Platform::Engine::Material> _simple;
    std::shared_ptr<Platform::Engine::Material> _grayscale;
    std::shared_ptr<Platform::Engine::Material> _halfGrayscale;
    std::shared_ptr<Platform::Engine::Material> _dynamicGrayscale;
};

}  // namespace Tindrel::Animations
