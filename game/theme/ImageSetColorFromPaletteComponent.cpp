/*
 * Looks up the image beside it and keeps the pointer, through which palette colours then reach
 * that image.
 */
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"

#include "platform/engine/Image.hpp"

namespace Lantrove::Theme {

void ImageSetColorFromPaletteComponent::ConstructTarget(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
}

void ImageSetColorFromPaletteComponent::Set(Color color) {
    if (_image != nullptr) {
        // `color` is a copy, so raising an alpha of 0.9 to 1 here leaves the caller's colour as it
        // was.
        if (_opaque) {
            color.a = 1;
        }
        _image->SetColor(color);
    }
}

}  // namespace Lantrove::Theme
