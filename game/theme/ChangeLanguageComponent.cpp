/*
 * Keeps one language button's look in step with the language held in the storage. A click only
 * asks the storage for the change and does not touch the look itself. The redraw comes through
 * UpdateLabel, run on the locale signal and on reinitialisation.
 */
#include "game/theme/ChangeLanguageComponent.hpp"

#include "game/data/Storage.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Localization {

void ChangeLanguageComponent::Construct(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromChildren<::Platform::Engine::Text>(in);
    _fill = Tindrel::Components::InjectFromSibling<Theme::ImageSetColorFromPaletteComponent>(in);
    _label = Tindrel::Components::InjectFromChildren<Theme::TextSetColorFromPaletteComponent>(in);
    // The button's own colours are read here, before UpdateLabel can replace them with the accent
    // ones; read later, the accent could be taken for the normal colour.
    if (_fill != nullptr) {
        _fillColor = _fill->ColorType();
    }
    if (_label != nullptr) {
        _labelColor = _label->ColorType();
    }
}

bool ChangeLanguageComponent::Chosen() const {
    return Env() != nullptr && Env()->Storage() != nullptr && Env()->Storage()->Player().Lang() == _lang;
}

void ChangeLanguageComponent::FirstInitialisation() {
    // The dialog stays open after a choice: the bold label follows the new language.
    AddGlobalSubscriber<Tindrel::Environment::LocaleChangedSignal>([this] { UpdateLabel(); });
}

void ChangeLanguageComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) { Select(); }

void ChangeLanguageComponent::Select() {
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        Env()->Storage()->ChangeLanguage(_lang);
    }
}

void ChangeLanguageComponent::UpdateLabel() {
    if (_text == nullptr || Env() == nullptr || Env()->Storage() == nullptr) {
        return;
    }
    const bool chosen = Chosen();
    _text->SetBold(chosen);
    if (_fill != nullptr) {
        // Each button compares for itself, so after a switch the newly chosen one turns Accent
        // while the former one returns to its saved _fillColor.
        _fill->SetColorType(chosen ? Theme::ColorPaletteType::Accent : _fillColor);
    }
    if (_label != nullptr) {
        _label->SetColorType(chosen ? Theme::ColorPaletteType::AccentElement : _labelColor);
    }
}

}  // namespace Lantrove::Localization
