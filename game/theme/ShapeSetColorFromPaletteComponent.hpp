#pragma once
// Colours the shadow or the top edge of the rounded shape on its own object from the palette
// (the shape's fill is an image colour: ImageSetColorFromPaletteComponent colours it).
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"

namespace Tindrel::UI {
class RoundedShape;
}

namespace Lantrove::Theme {

class ShapeSetColorFromPaletteComponent final : public BaseSetColorFromPaletteComponent {
public:
    enum class Slot { Shadow, Edge };

    ShapeSetColorFromPaletteComponent(ColorPaletteType colorType, Slot slot)
            : BaseSetColorFromPaletteComponent(colorType), _slot(slot) {}

protected:
    void Set(Color color) override;
    void ConstructTarget(::Platform::DI::Injector& in) override;

private:
    Slot _slot;
    Tindrel::UI::RoundedShape* _shape = nullptr;
};

}  // namespace Lantrove::Theme
