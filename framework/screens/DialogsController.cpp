/*
 * Opens dialogs through a routine and keeps no list of open ones: each query asks the dialogs
 * themselves. PostOpenDialog starts OpenRoutine, which obtains the dialog, waits for an
 * interstitial if a place was given, and plays the show animation. A finished close comes back as
 * OnAnyDialogClosedSignal, handled by OnAnyDialogClosed.
 */
#include "framework/screens/DialogsController.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "framework/screens/IDialogController.hpp"
#include "framework/screens/WakeOnce.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenRoutine.hpp"

namespace Tindrel::GameSystem {

using Platform::Engine::Routine;
using Platform::Engine::Until;

void DialogsController::Construct(Platform::DI::Injector& in) {
    _dialogs = Components::InjectArrayFromChildren<IDialogController>(in);
    _adsSplash = in.TryGet<IAdsSplashController>();
}

void DialogsController::FirstInitialisation() {
    AddLocalSubscriber<OnAnyDialogClosedSignal>([this] { OnAnyDialogClosed(); });
    for (IDialogController* dialog : _dialogs) {
        WakeOnce(dialog->DialogObject());
        dialog->FastHide();
    }
}

void DialogsController::PostOpenDialog(const Platform::Engine::RectTransform* from, DialogGetter dialogGetter,
                                       std::optional<std::int32_t> placeInterstitial) {
    StartRoutine(OpenRoutine(from, std::move(dialogGetter), placeInterstitial));
}

// The getter and the place are taken by value so that they live in the coroutine's frame across
// its waits; references could dangle once PostOpenDialog has returned.
Routine DialogsController::OpenRoutine(const Platform::Engine::RectTransform* from, DialogGetter getter,
                                       std::optional<std::int32_t> place) {
    IDialogController* dialog = getter ? getter() : nullptr;
    if (dialog == nullptr) {
        LOG_ERROR("dialog open: no dialog");
        co_return;
    }
    // Shown, or still playing its hide animation: nothing opens.
    if (dialog->DialogObject().ActiveSelf()) {
        co_return;
    }
    if (place && _adsSplash != nullptr) {
        // A named awaiter: GCC destroys a temporary one holding captures twice.
        Until ended{_adsSplash->ShowInterstitial(*place, InterstitialDelay)};
        co_await ended;
    }
    dialog->DialogObject().SetActive(true);
    dialog->SetFromTo(from);
    co_await dialog->AnimationShow();
}

void DialogsController::FastCloseAll() {
    for (IDialogController* dialog : _dialogs) {
        dialog->FastHide();
    }
}

bool DialogsController::AnyShown(const IDialogController* except) const {
    for (const auto* dialog : _dialogs) {
        if (dialog != nullptr && dialog != except && dialog->Shown()) {
            return true;
        }
    }
    return false;
}

IDialogController* DialogsController::TopShown() const {
    // Walks from the back because later dialogs are drawn over earlier ones: with the first two of
    // three shown, the second is returned.
    for (auto it = _dialogs.rbegin(); it != _dialogs.rend(); ++it) {
        if (*it != nullptr && (*it)->Shown()) {
            return *it;
        }
    }
    return nullptr;
}

bool DialogsController::CloseFirstShownSimpleDialog() {
    IDialogController* top = TopShown();
    // Only the top dialog counts: one that is not simple keeps a simple dialog beneath it from
    // being closed, and the answer is false.
    if (top == nullptr || !top->SimpleDialog()) {
        return false;
    }
    top->AnimationHide();
    return true;
}

void DialogsController::OnAnyDialogClosed() {
    // With two dialogs shown, the first close still finds the other one and returns here; the
    // second close finds none and resumes the screen.
    if (AnyShown()) {
        return;
    }
    FireLocalSignal<OnScreenResumeAfterDialogSignal>();
}

}  // namespace Tindrel::GameSystem
