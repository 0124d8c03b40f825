/*
 * A click only hands the button's language to the storage. The label is redrawn when the locale
 * signal arrives or the component is reinitialised, both through UpdateLabel.
 */
#include "game/theme/ChangeLanguageComponent.hpp"

#include "game/data/Storage.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Localization {

void ChangeLanguageComponent::Construct(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromChildren<::Platform::Engine::Text>(in);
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
    // Bold is switched off as well as on, so the button of the previous language loses it on the
    // same signal.
    _text->SetBold(Env()->Storage()->Player().Lang() == _lang);
}

}  // namespace Lantrove::Localization
