#pragma once
// One language button of the language dialog: its label is bold while its language is the
// player's; a click switches the game to its language (the storage saves and reports it, loads
// the language's content and tells every localised text).
#include <string>

#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Platform::Engine {
class Text;
}

namespace Lantrove::Localization {

class ChangeLanguageComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    explicit ChangeLanguageComponent(std::string lang) : _lang(std::move(lang)) {}

    const std::string& Lang() const { return _lang; }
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
    ::Platform::Engine::Text* _text = nullptr;  // the label, among the children
};

}  // namespace Lantrove::Localization
