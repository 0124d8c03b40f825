#pragma once
// Opens and closes the dialogs drawn over the screens. Dialogs are not queued: one opened while
// another is shown is drawn with it, in hierarchy order. When created it hides every dialog at
// once. When a dialog's hide animation ends and no dialog is shown any more, the current screen
// is told to resume (OnScreenResumeAfterDialogSignal).
#include "framework/components/BaseEnvTindrelComponent.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"
#include "platform/engine/Routine.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Platform::Engine {
class RectTransform;
}

namespace Tindrel::GameSystem {

class IAdsSplashController;
class IDialogController;

class DialogsController final : public Components::BaseEnvTindrelComponent<Environment::BaseEnvironmentComponent> {
public:
    static constexpr float InterstitialDelay = 0.5f;

    // Initialises and returns the dialog to open; runs inside the open routine.
    using DialogGetter = std::function<IDialogController*()>;

    // `from` (may be null) is the rectangle the dialog opens from; it must live until the
    // routine has used it, which is within the frame unless an interstitial comes first.
    void PostOpenDialog(const Platform::Engine::RectTransform* from, DialogGetter dialogGetter,
                        std::optional<std::int32_t> placeInterstitial = std::nullopt);
    // Hides every dialog at once, without animations or the closed signal.
    void FastCloseAll();
    // Closes the topmost shown dialog if it is a simple one; answers whether it did.
    bool CloseFirstShownSimpleDialog();
    void OnAnyDialogClosed();
    // Whether a dialog other than `except` (may be null) is shown: keys and taps meant for what
    // lies under the dialogs wait while one is.
    bool AnyShown(const IDialogController* except = nullptr) const;
    // The shown dialog drawn on top (the dialogs are drawn in hierarchy order), else null.
    IDialogController* TopShown() const;

    const std::vector<IDialogController*>& Dialogs() const { return _dialogs; }

protected:
    void Construct(Platform::DI::Injector& in) override;
    void FirstInitialisation() override;

private:
    Platform::Engine::Routine OpenRoutine(const Platform::Engine::RectTransform* from, DialogGetter getter,
                                          std::optional<std::int32_t> place);

    std::vector<IDialogController*> _dialogs;
    IAdsSplashController* _adsSplash = nullptr;
};

}  // namespace Tindrel::GameSystem
