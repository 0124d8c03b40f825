/*
 * Feeds each material a growing time and stores that time wrapped. Update passes the frame's step
 * to Advance, which walks two vectors in parallel: _times[i] belongs to _materials[i].
 */
#include "framework/animations/SetCurrentTimeToMaterial.hpp"

#include "platform/engine/Material.hpp"
#include "platform/engine/Time.hpp"

#include <cmath>

namespace Tindrel::Animations {

// The size is read from the member because the parameter has been moved from; this needs
// _materials declared before _times.
SetCurrentTimeToMaterial::SetCurrentTimeToMaterial(std::vector<std::shared_ptr<Platform::Engine::Material>> materials)
        : _materials(std::move(materials)), _times(_materials.size(), 0.0f) {}

void SetCurrentTimeToMaterial::Update() { Advance(GetTime().deltaTime); }

void SetCurrentTimeToMaterial::Advance(float deltaTime) {
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        Platform::Engine::Material* material = _materials[i].get();
        if (material == nullptr) {
            continue;
        }
        const float speed = material->GetFloat(SpeedParameter);
        const float a = _times[i] + deltaTime;
        material->SetFloat(CurrentTimeParameter, a);
        // A still wave (speed 0) has no period: the time then just grows.
        if (speed == 0 || !std::isfinite(speed)) {
            _times[i] = a;
            continue;
        }
        const float period = TwoPi / speed;
        // Speed 2 gives a period of about 3.1416, so 3.2 is stored as about 0.0584.
        _times[i] = a - period * std::floor(a / period);
    }
}

}  // namespace Tindrel::Animations
