#include "game/system/DialogsOpenerComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "game/online/MetricaHelper.hpp"
#include "game/theme/LanguageDialogController.hpp"

namespace Lantrove::GameSystem {

void DialogsOpenerComponent::Construct(Platform::DI::Injector& in) {
    _controller = in.Get<Tindrel::GameSystem::DialogsController>();
    _languageDialog = Tindrel::Components::InjectFromChildren<Lantrove::Theme::LanguageDialogController>(in);
}

void DialogsOpenerComponent::HideBanner() {
    if (Env() != nullptr && Env()->Advertising() != nullptr) {
        Env()->Advertising()->HideBanner();
    }
}

void DialogsOpenerComponent::OpenLanguageDialog(const Platform::Engine::RectTransform* from) {
    Helpers::MetricaHelper::Event("open_language_dialog");
    HideBanner();
    if (_controller == nullptr || _languageDialog == nullptr) {
        return;
    }
    auto* dialog = _languageDialog;
    _controller->PostOpenDialog(from, [dialog]() -> Tindrel::GameSystem::IDialogController* { return dialog; });
}

}  // namespace Lantrove::GameSystem
