/*
 * Hands the colour it receives from the base class to the part of the shape chosen at
 * construction; Set leaves the other part alone.
 */
#include "game/theme/ShapeSetColorFromPaletteComponent.hpp"

#include "framework/ui/RoundedShape.hpp"

namespace Lantrove::Theme {

void ShapeSetColorFromPaletteComponent::ConstructTarget(::Platform::DI::Injector& in) {
    _shape = Tindrel::Components::InjectFromSibling<Tindrel::UI::RoundedShape>(in);
}

void ShapeSetColorFromPaletteComponent::Set(Color color) {
    if (_shape == nullptr) {
        return;
    }
    if (_slot == Slot::Shadow) {
        _shape->SetShadowColor(color);
    } else {
        _shape->SetEdgeColor(color);
    }
}

}  // namespace Lantrove::Theme
