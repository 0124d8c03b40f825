#pragma once
// Colours the text on its own object from the palette.
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"

namespace Platform::Engine {
class Text;
}

namespace Lantrove::Theme {

class TextSetColorFromPaletteComponent final : public BaseSetColorFromPaletteComponent {
public:
    explicit TextSetColorFromPaletteComponent(ColorPaletteType colorType = ColorPaletteType::PrimaryElement)
            : BaseSetColorFromPaletteComponent(colorType) {}

protected:
    void Set(Color color) override;
    void ConstructTarget(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Text* _text = nullptr;
};

}  // namespace Lantrove::Theme
