/*
 * Hands the colour it receives from the base class to the text beside it; without a text the call
 * does nothing.
 */
#include "game/theme/TextSetColorFromPaletteComponent.hpp"

#include "platform/engine/Text.hpp"

namespace Lantrove::Theme {

void TextSetColorFromPaletteComponent::ConstructTarget(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromSibling<::Platform::Engine::Text>(in);
}

void TextSetColorFromPaletteComponent::Set(Color color) {
    if (_text != nullptr) {
        _text->SetColor(color);
    }
}

}  // namespace Lantrove::Theme
