#pragma once
// Colours the image on its own object from the palette.
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"

namespace Platform::Engine {
class Image;
}

namespace Lantrove::Theme {

class ImageSetColorFromPaletteComponent final : public BaseSetColorFromPaletteComponent {
public:
    explicit ImageSetColorFromPaletteComponent(ColorPaletteType colorType = ColorPaletteType::PrimaryElement)
            : BaseSetColorFromPaletteComponent(colorType) {}

protected:
    void Set(Color color) override;
    void ConstructTarget(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Image* _image = nullptr;
};

}  // namespace Lantrove::Theme
