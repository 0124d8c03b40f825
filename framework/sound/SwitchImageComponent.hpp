#pragma once
// Shows one of a few pictures on the image of its own object, by index (the off and on looks
// of a switch, say). An index outside the pictures leaves the image as it is.
#include "framework/components/BaseTindrelComponent.hpp"

#include <string>
#include <vector>

namespace Platform::Engine {
class Image;
}

namespace Tindrel::Sound {

class SwitchImageComponent : public Components::BaseTindrelComponent {
public:
    SwitchImageComponent() = default;
    explicit SwitchImageComponent(std::vector<std::string> sprites) : _sprites(std::move(sprites)) {}

    void Switch(int index);

    const std::vector<std::string>& Sprites() const { return _sprites; }
    Platform::Engine::Image* TargetImage() const { return _image; }

protected:
    void Construct(Platform::DI::Injector& in) override;

private:
    Platform::Engine::Image* _image = nullptr;  // on the same object
    std::vector<std::string> _sprites;          // picture paths
};

}  // namespace Tindrel::Sound
