/*
 * Hands the colour it receives from the base class to one slot of the gradient; without a gradient
 * the colour is dropped.
 */
#include "game/theme/GradientSetColorFromPaletteComponent.hpp"

namespace Lantrove::Theme {

void GradientSetColorFromPaletteComponent::ConstructTarget(::Platform::DI::Injector& in) {
    _gradient = Tindrel::Components::InjectFromSibling<Tindrel::UI::GradientBackground>(in);
}

void GradientSetColorFromPaletteComponent::Set(Color color) {
    if (_gradient != nullptr) {
        _gradient->SetSlotColor(_slot, color);
    }
}

}  // namespace Lantrove::Theme
