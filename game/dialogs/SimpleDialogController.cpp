/*
 * Fills the dialog's text, and its optional heading, from one localisation key. The heading's key
 * is derived from the text's key, so callers pass only one.
 */
#include "game/dialogs/SimpleDialogController.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

#include <string_view>

namespace Lantrove::GameSystem::Dialogs {

Tindrel::GameSystem::IDialogController& SimpleDialogController::Init(const std::string& key,
                                                                     const std::vector<std::string>& args) {
    if (text == nullptr) {
        LOG_ERROR("simple dialog '{}' has no text to show '{}'", Object().Name(), key);
        return *this;
    }
    text->Set(key, args.empty() ? std::nullopt : std::optional<Localization::LocaleText::Arguments>(args));
    if (title != nullptr) {
        constexpr std::string_view Suffix = ".TEXT";
        // The strict size test keeps a bare ".TEXT", which has no group, from counting as headed.
        // "RATE.TEXT" gives "RATE.TITLE".
        const bool headed = key.size() > Suffix.size() && key.ends_with(Suffix);
        // Set on each call, so a heading left by an earlier message is hidden again.
        title->Object().SetActive(headed);
        if (headed) {
            title->Set(key.substr(0, key.size() - Suffix.size()) + ".TITLE", std::nullopt);
        }
    }
    return *this;
}

}  // namespace Lantrove::GameSystem::Dialogs
