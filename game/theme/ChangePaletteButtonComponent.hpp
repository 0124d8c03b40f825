#pragma once
// The theme switch of the settings: a button whose picture shows the stored theme. A click
// switches the settings record between the light and the dark theme (which reports it and
// tells every colour setter to re-colour itself) and saves the player record.
#include <string>

#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Platform::Engine {
class Image;
}

namespace Lantrove::Theme {

class ChangePaletteButtonComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    // The pictures (sprite paths) shown for the light and the dark theme.
    ChangePaletteButtonComponent(std::string lightSprite, std::string darkSprite)
            : _lightSprite(std::move(lightSprite)), _darkSprite(std::move(darkSprite)) {}

    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    // What a click does.
    void Switch();

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override { UpdateImage(); }

private:
    void UpdateImage();

    std::string _lightSprite;
    std::string _darkSprite;
    ::Platform::Engine::Image* _image = nullptr;  // on the own object
};

}  // namespace Lantrove::Theme
