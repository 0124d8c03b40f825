#include "game/system/DialogsOpenerComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/system/ILanguageDialog.hpp"
#include "game/system/ISimpleDialog.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::GameSystem {

void DialogsOpenerComponent::Construct(::Platform::DI::Injector& in) {
    _controller = in.Get<Tindrel::GameSystem::DialogsController>();
    _languageDialog = Tindrel::Components::InjectFromChildren<ILanguageDialog>(in);
    _simpleDialog = Tindrel::Components::InjectFromChildren<ISimpleDialog>(in);
}

void DialogsOpenerComponent::HideBanner() {
    if (Env() != nullptr && Env()->Advertising() != nullptr) {
        Env()->Advertising()->HideBanner();
    }
}

void DialogsOpenerComponent::OpenDialog(const ::Platform::Engine::RectTransform* from,
                                        Tindrel::GameSystem::IDialogController* dialog, const std::string& eventName,
                                        std::function<void()> init,
                                        std::optional<Environment::Ads::PlaceInterstitial> place) {
    if (!eventName.empty()) {
        Helpers::MetricaHelper::Event(eventName);
    }
    HideBanner();
    if (_controller == nullptr || dialog == nullptr) {
        LOG_ERROR("dialog opener: the dialog or its controller is missing from the scene");
        return;
    }
    std::optional<std::int32_t> placeNumber;
    if (place) {
        placeNumber = static_cast<std::int32_t>(*place);
    }
    _controller->PostOpenDialog(
            from,
            [dialog, init = std::move(init)]() -> Tindrel::GameSystem::IDialogController* {
                if (init) {
                    init();
                }
                return dialog;
            },
            placeNumber);
}

void DialogsOpenerComponent::OpenLanguageDialog(const ::Platform::Engine::RectTransform* from) {
    OpenDialog(from, _languageDialog != nullptr ? &_languageDialog->Dialog() : nullptr, "open_language_dialog");
}

void DialogsOpenerComponent::OpenSimpleDialog(const ::Platform::Engine::RectTransform* from, const std::string& textKey,
                                              const std::vector<std::string>& args) {
    Helpers::MetricaHelper::Event("open_simple_dialog", Helpers::MetricaParams{{"text", textKey}});
    if (_simpleDialog == nullptr) {
        OpenDialog(from, nullptr, {});
        return;
    }
    // The text is set inside the open routine, so a dialog still showing keeps its own text.
    ISimpleDialog* dialog = _simpleDialog;
    OpenDialog(from, &dialog->Dialog(), {}, [dialog, textKey, args] { dialog->Init(textKey, args); });
}

}  // namespace Lantrove::GameSystem
