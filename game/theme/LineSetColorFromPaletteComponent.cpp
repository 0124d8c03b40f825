/*
 * Gives both ends of the line the same colour, so it is drawn in one flat tone; without a line
 * nothing happens.
 */
#include "game/theme/LineSetColorFromPaletteComponent.hpp"

#include "platform/engine/Line.hpp"

namespace Lantrove::Theme {

void LineSetColorFromPaletteComponent::ConstructTarget(::Platform::DI::Injector& in) {
    _line = Tindrel::Components::InjectFromSibling<::Platform::Engine::Line>(in);
}

void LineSetColorFromPaletteComponent::Set(Color color) {
    if (_line != nullptr) {
        _line->SetColors(color, color);
    }
}

}  // namespace Lantrove::Theme
