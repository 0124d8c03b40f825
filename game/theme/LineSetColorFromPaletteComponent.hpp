#pragma once
// Colours the line on its own object (both ends of its gradient) from the palette.
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"

namespace Platform::Engine {
class Line;
}

namespace Lantrove::Theme {

class LineSetColorFromPaletteComponent final : public BaseSetColorFromPaletteComponent {
public:
    explicit LineSetColorFromPaletteComponent(ColorPaletteType colorType = ColorPaletteType::PrimaryElement)
            : BaseSetColorFromPaletteComponent(colorType) {}

protected:
    void Set(Color color) override;
    void ConstructTarget(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Line* _line = nullptr;
};

}  // namespace Lantrove::Theme
