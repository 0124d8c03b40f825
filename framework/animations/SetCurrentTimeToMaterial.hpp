#pragma once
// The shader clock of animated materials: each frame every material gets "_CurrentTime" grown
// by the frame's time step, while the time kept here wraps at one period of the material's
// wave (2 pi / "_Speed"), so the stored time stays small however long the game runs. A
// singleton: it lives for the rest of the run once created, and a second one removes itself.
#include "framework/components/BaseSingleton.hpp"

#include <memory>
#include <vector>

namespace Platform::Engine {
class Material;
}

namespace Tindrel::Animations {

class SetCurrentTimeToMaterial final : public Components::BaseSingleton {
public:
    static constexpr const char* SpeedParameter = "_Speed";
    static constexpr const char* CurrentTimeParameter = "_CurrentTime";
    static constexpr float TwoPi = 6.2831855f;

    explicit SetCurrentTimeToMaterial(std::vector<std::shared_ptr<Platform::Engine::Material>> materials = {});

    // One frame of `deltaTime` seconds (Update calls it with the frame's step).
    void Advance(float deltaTime);

    const std::vector<std::shared_ptr<Platform::Engine::Material>>& Materials() const { return _materials; }
    const std::vector<float>& Times() const { return _times; }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<Platform::Engine::Material>> _materials;
    std::vector<float> _times;
};

}  // namespace Tindrel::Animations
