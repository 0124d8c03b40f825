#pragma once
// The only way to open dialogs: hides the banner, reports the opening to analytics and starts
// the open routine with a getter that initialises the dialog when the routine needs it. It sits
// above the dialogs, each found among its children. The dialogs that are not in the scene yet
// (settings, confirm, rate us, the completion and gift dialogs) come with their
// own components; their operations are added with them on top of OpenDialog.
#include "game/core/BaseGameComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class RectTransform;
}
namespace Tindrel::GameSystem {
class DialogsController;
class IDialogController;
}  // namespace Tindrel::GameSystem
namespace Lantrove::GameSystem {

class BaseDialogController;
class ILanguageDialog;
class ISimpleDialog;

class DialogsOpenerComponent final : public BaseGameComponent {
public:
    void OpenLanguageDialog(const ::Platform::Engine::RectTransform* from);
    // The message dialog with the localised text of `textKey` and its arguments.
    void OpenSimpleDialog(const ::Platform::Engine::RectTransform* from, const std::string& textKey,
                          const std::vector<std::string>& args = {});

    // What every operation does: reports `eventName` (none when empty), hides the banner, and
    // starts the open routine; `init` (optional) initialises the dialog inside the routine,
    // just before it is checked and shown.
    void OpenDialog(const ::Platform::Engine::RectTransform* from, Tindrel::GameSystem::IDialogController* dialog,
                    const std::string& eventName, std::function<void()> init = {},
                    std::optional<Environment::Ads::PlaceInterstitial> place = std::nullopt);

    ILanguageDialog* LanguageDialog() const { return _languageDialog; }
    ISimpleDialog* SimpleDialog() const { return _simpleDialog; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    void HideBanner();

    Tindrel::GameSystem::DialogsController* _controller = nullptr;
    ILanguageDialog* _languageDialog = nullptr;
    ISimpleDialog* _simpleDialog = nullptr;
};

}  // namespace Lantrove::GameSystem
