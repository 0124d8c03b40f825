#pragma once
// One language button of the language dialog: while its language is the player's it is marked
// as chosen (its label bold and, when the button wears palette colours, the accent fill with the
// accent's label colour instead of its own); a click switches the game to its language (the
// storage saves and reports it, loads the language's content and tells every localised text).
#include <string>

#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Platform::Engine {
class Text;
}

namespace Lantrove::Theme {
class ImageSetColorFromPaletteComponent;
class TextSetColorFromPaletteComponent;
}  // namespace Lantrove::Theme

namespace Lantrove::Localization {

class ChangeLanguageComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    explicit ChangeLanguageComponent(std::string lang) : _lang(std::move(lang)) {}

    const std::string& Lang() const { return _lang; }
    bool Chosen() const;
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    // What a click does.
    void Select();

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override { UpdateLabel(); }

private:
    void UpdateLabel();

    std::string _lang;
    ::Platform::Engine::Text* _text = nullptr;                             // the label, among the children
    Theme::ImageSetColorFromPaletteComponent* _fill = nullptr;             // optional: the button's fill
    Theme::TextSetColorFromPaletteComponent* _label = nullptr;             // optional: the label's colour
    Theme::ColorPaletteType _fillColor = Theme::ColorPaletteType::Empty;   // when not chosen
    Theme::ColorPaletteType _labelColor = Theme::ColorPaletteType::Empty;  // when not chosen
};

}  // namespace Lantrove::Localization
