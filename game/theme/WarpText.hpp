#pragma once
// Bends the one-line text of its own object along an arc: each character is turned to follow
// the circle and lifted by how far the circle lies from the straight baseline there. The
// radius is in the text's units; a positive radius bends the ends up (the centre of the circle
// lies above the text), a negative one bends them down. The text is re-bent whenever it changes
// or the radius changes, at most once every 0.025 s.
#include "platform/engine/Component.hpp"

namespace Platform::Engine {
class Text;
}

namespace Lantrove::Localization {

class WarpText final : public ::Platform::Engine::Component {
public:
    static constexpr float DefaultRadius = 700;
    static constexpr float MinBendInterval = 0.025f;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    ::Platform::Engine::Routine Watch();
    void Bend();

    ::Platform::Engine::Text* _text = nullptr;  // on the own object
    float _radius = DefaultRadius;
};

}  // namespace Lantrove::Localization
