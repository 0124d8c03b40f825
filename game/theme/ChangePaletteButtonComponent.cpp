/*
 * A click flips the stored theme, saves the record and redraws the button. The picture is read
 * back from the settings each time, so no copy of the theme is kept here.
 */
#include "game/theme/ChangePaletteButtonComponent.hpp"

#include "game/data/Storage.hpp"
#include "game/theme/palette/ThemeType.hpp"
#include "platform/engine/Image.hpp"

namespace Lantrove::Theme {

void ChangePaletteButtonComponent::Construct(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
}

void ChangePaletteButtonComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) { Switch(); }

void ChangePaletteButtonComponent::Switch() {
    if (Env() == nullptr || Env()->Storage() == nullptr) {
        return;
    }
    auto& player = Env()->Storage()->Player();
    ThemeType next = OtherTheme(ThemeFromNumber(player.Settings().Theme()));
    // The record must change before UpdateImage reads it; in the other order the button would show
    // the picture of the theme just left.
    player.Settings().SetTheme(static_cast<std::int32_t>(next)).Save();
    UpdateImage();
}

void ChangePaletteButtonComponent::UpdateImage() {
    if (_image == nullptr || Env() == nullptr || Env()->Storage() == nullptr) {
        return;
    }
    bool dark = ThemeFromNumber(Env()->Storage()->Player().Settings().Theme()) == ThemeType::Dark;
    _image->SetSprite(dark ? _darkSprite : _lightSprite);
}

}  // namespace Lantrove::Theme
