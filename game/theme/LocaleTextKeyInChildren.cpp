/*
 * Forwards a key or arguments to a localised text found below the object, which then refreshes
 * itself.
 */
#include "game/theme/LocaleTextKeyInChildren.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::Localization {

// Only a successful search is kept. After a failure the next call searches and logs again, so a
// text added later is still found.
LocaleText* LocaleTextKeyInChildren::Target() {
    if (_localeText == nullptr) {
        _localeText = Object().GetComponentInChildren<LocaleText>(true);
        if (_localeText == nullptr) {
            LOG_ERROR("'{}' has no localised text among its children", Object().Name());
        }
    }
    return _localeText;
}

void LocaleTextKeyInChildren::SetKey(std::string key) {
    if (LocaleText* t = Target()) {
        t->SetKey(std::move(key));
    }
}

void LocaleTextKeyInChildren::SetArgs(std::optional<LocaleText::Arguments> args) {
    if (LocaleText* t = Target()) {
        t->SetArgs(std::move(args));
    }
}

}  // namespace Lantrove::Localization
