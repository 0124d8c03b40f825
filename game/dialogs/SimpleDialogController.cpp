/*
 * Hands a message key and its arguments to the text component wired in by the scene, and answers
 * the dialog even when that component is unset, so a caller can go on chaining.
 */
#include "game/dialogs/SimpleDialogController.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Dialogs {

Tindrel::GameSystem::IDialogController& SimpleDialogController::Init(const std::string& key,
                                                                     const std::vector<std::string>& args) {
    if (text == nullptr) {
        LOG_ERROR("simple dialog '{}' has no text to show '{}'", Object().Name(), key);
        return *this;
    }
    text->Set(key, args.empty() ? std::nullopt : std::optional<Localization::LocaleText::Arguments>(args));
    return *this;
}

}  // namespace Lantrove::GameSystem::Dialogs
