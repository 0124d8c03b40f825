#pragma once
// Colours one end or the glow of the gradient background on its own object from the palette.
#include "framework/ui/GradientBackground.hpp"
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"

namespace Lantrove::Theme {

class GradientSetColorFromPaletteComponent final : public BaseSetColorFromPaletteComponent {
public:
    using Slot = Tindrel::UI::GradientBackground::Slot;

    GradientSetColorFromPaletteComponent(ColorPaletteType colorType, Slot slot)
            : BaseSetColorFromPaletteComponent(colorType), _slot(slot) {}

protected:
    void Set(Color color) override;
    void ConstructTarget(::Platform::DI::Injector& in) override;

private:
    Slot _slot;
    Tindrel::UI::GradientBackground* _gradient = nullptr;
};

}  // namespace Lantrove::Theme
