#pragma once
// Sets the key and arguments of the localised text among its object's children (a button that
// passes its caption on, a list item with a label).
#include "game/theme/LocaleText.hpp"
#include "platform/engine/Component.hpp"

namespace Lantrove::Localization {

class LocaleTextKeyInChildren final : public ::Platform::Engine::Component {
public:
    void SetKey(std::string key);
    void SetArgs(std::optional<LocaleText::Arguments> args);

private:
    LocaleText* Target();
    LocaleText* _localeText = nullptr;  // looked up on first use and kept
};

}  // namespace Lantrove::Localization
