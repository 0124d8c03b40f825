#pragma once
// Colours the image on its own object from the palette; when opaque, at full opacity whatever
// the palette's colour says (a dialog's panel must hide what lies under it).
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"

namespace Platform::Engine {
class Image;
}

namespace Lantrove::Theme {

class ImageSetColorFromPaletteComponent final : public BaseSetColorFromPaletteComponent {
public:
    explicit ImageSetColorFromPaletteComponent(ColorPaletteType colorType = ColorPaletteType::PrimaryElement)
            : BaseSetColorFromPaletteComponent(colorType) {}

    void SetOpaque(bool opaque) { _opaque = opaque; }

protected:
    void Set(Color color) override;
    void ConstructTarget(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Image* _image = nullptr;
    bool _opaque = false;
};

}  // namespace Lantrove::Theme
