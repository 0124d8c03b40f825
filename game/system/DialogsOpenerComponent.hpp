#pragma once
// The only way to open dialogs: hides the banner, reports the opening to analytics and starts
// the open routine with a getter that initialises the dialog when the routine needs it. It sits
// above the dialogs, each found among its children. The dialogs that are not in the scene yet
// (settings, simple message, confirm, rate us, the completion and gift dialogs) come with their
// own components; their openers are added with them.
#include "game/app/BaseGameComponent.hpp"

namespace Platform::Engine {
class RectTransform;
}
namespace Tindrel::GameSystem {
class DialogsController;
}
namespace Lantrove::Theme {
class LanguageDialogController;
}

namespace Lantrove::GameSystem {

class BaseDialogController;

class DialogsOpenerComponent final : public BaseGameComponent {
public:
    void OpenLanguageDialog(const Platform::Engine::RectTransform* from);

    Lantrove::Theme::LanguageDialogController* LanguageDialog() const { return _languageDialog; }

protected:
    void Construct(Platform::DI::Injector& in) override;

private:
    void HideBanner();

    Tindrel::GameSystem::DialogsController* _controller = nullptr;
    Lantrove::Theme::LanguageDialogController* _languageDialog = nullptr;
};

}  // namespace Lantrove::GameSystem
