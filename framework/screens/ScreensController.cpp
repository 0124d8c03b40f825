/*
 * Carries out a screen switch as one routine that waits in turn for the ad, the covering half and
 * the revealing half. The count in _switches guards it: PostSwitchScreen refuses a request while
 * it is above zero. The current screen is cleared before the cover starts and set again once the
 * getter has answered, so code that runs in between must expect null.
 */
#include "framework/screens/ScreensController.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/screens/ChangeScreenComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "framework/screens/IScreenController.hpp"
#include "framework/screens/WakeOnce.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenRoutine.hpp"

namespace Tindrel::GameSystem {

using Platform::Engine::Routine;
using Platform::Engine::Until;
using Platform::Engine::Vector2;

void ScreensController::Construct(Platform::DI::Injector& in) {
    _dialogs = in.Get<DialogsController>();
    _changeScreen = in.Get<ChangeScreenComponent>();
    _adsSplash = in.TryGet<IAdsSplashController>();
    _tweens = in.Get<Platform::Tween::TweenManager>();
    _screens = Components::InjectArrayFromChildren<IScreenController>(in);
}

void ScreensController::FirstInitialisation() {
    AddLocalSubscriber<OnScreenResumeAfterDialogSignal>([this] { OnResumeAfterDialog(); });
    for (IScreenController* screen : _screens) {
        WakeOnce(screen->ScreenObject());
        // WakeOnce leaves the screen active, so it is switched off here and stays off until a
        // switch shows it.
        screen->ScreenObject().SetActive(false);
    }
    App().SetTargetFrameRate(60);
    if (_changeScreen != nullptr) {
        _changeScreen->Object().SetActive(true);
        _changeScreen->Init({0.5f, 0.5f}, true).FastShow();
    }
}

bool ScreensController::PostSwitchScreen(Vector2 viewPosition, ScreenGetter screenGetter,
                                         std::optional<std::int32_t> placeInterstitial) {
    if (Switching()) {
        LOG_INFO("screen switch: ignored, another switch is running");
        return false;
    }
    StartRoutine(SwitchRoutine(viewPosition, std::move(screenGetter), placeInterstitial));
    return true;
}

void ScreensController::OnResumeAfterDialog() {
    if (_currentScreenController != nullptr) {
        _currentScreenController->OnResumeAfterDialog();
    }
}

Routine ScreensController::SwitchRoutine(Vector2 viewPosition, ScreenGetter screenGetter,
                                         std::optional<std::int32_t> place) {
    // Lowered again at the end of the routine. A routine stopped midway never gets there, which is
    // why OnDisabled resets the count to zero.
    ++_switches;
    bool interstitialShown = false;
    // Asked once and kept for the whole switch, so a placement's interstitial runs either before
    // the cover or behind it, not in both places, even if the controller's answer changes
    // meanwhile.
    const bool splash = _adsSplash != nullptr && _adsSplash->IsInterstitialWithSplash();
    if (!splash && place && _adsSplash != nullptr) {
        // A named awaiter: GCC destroys a temporary one holding captures twice.
        Until ended{_adsSplash->ShowInterstitial(*place, 0)};
        co_await ended;
    }

    IScreenController* current = _currentScreenController;
    // From here a resume signal from a closing dialog finds no screen and is dropped, so the
    // outgoing screen is not resumed while it hides.
    _currentScreenController = nullptr;
    if (_changeScreen != nullptr) {
        _changeScreen->Object().SetActive(true);
        // Having had no current screen is what marks the first switch; it selects the first-screen
        // colour and the progress bar.
        _changeScreen->Init(viewPosition, current == nullptr);
    }
    if (current != nullptr) {
        // Both tweens are inserted at time 0 and so run side by side. Covering and revealing are
        // given 0.3 s each, about 0.6 s for a switch without an ad.
        auto both = _tweens->CreateSequence().SetLink(this);
        if (_changeScreen != nullptr) {
            both.Insert(0, _changeScreen->AnimationShow(SwitchHalfDuration));
        }
        both.Insert(0, current->AnimationHide(SwitchHalfDuration));
        co_await both;
        // Switched off only after the cover has closed; any earlier and the screen would vanish in
        // plain view.
        current->ScreenObject().SetActive(false);
    } else if (_changeScreen != nullptr) {
        _changeScreen->FastShow();
    }

    if (_dialogs != nullptr) {
        _dialogs->FastCloseAll();
    }
    // A true splash implies that _adsSplash is not null, so the pointer needs no second check
    // here.
    if (splash && place) {
        // A named awaiter: GCC destroys a temporary one holding captures twice.
        Until ended{_adsSplash->ShowInterstitial(*place, 0)};
        co_await ended;
    }
    // Read only when this switch had a placement; otherwise the answer would belong to some
    // earlier flow.
    if (place && _adsSplash != nullptr) {
        interstitialShown = _adsSplash->IsInterstitialShownInLastRun();
    }

    IScreenController* screen = screenGetter ? screenGetter(interstitialShown) : nullptr;
    _currentScreenController = screen;
    // Without a screen the cover still opens and the routine runs to its end, so the count returns
    // to zero and later switches are accepted. The next one then starts with no current screen.
    if (screen == nullptr) {
        LOG_ERROR("screen switch: no screen to show");
    } else {
        screen->ScreenObject().SetActive(true);
    }
    auto both = _tweens->CreateSequence().SetLink(this);
    if (_changeScreen != nullptr) {
        both.Insert(0, _changeScreen->AnimationHide(SwitchHalfDuration));
    }
    if (screen != nullptr) {
        both.Insert(0, screen->AnimationShow(SwitchHalfDuration));
    }
    // The cover is another object's component: it may be gone when the sequence completes.
    Platform::Engine::WeakRef<ChangeScreenComponent> cover = _changeScreen;
    both.OnComplete([cover] {
        if (ChangeScreenComponent* c = cover.Get()) {
            c->Object().SetActive(false);
        }
    });
    co_await both;
    // Lowered before OnShown, so a screen may request another switch from inside that call without
    // being refused.
    --_switches;
    if (screen != nullptr && _currentScreenController == screen) {
        screen->OnShown();
    }
}

}  // namespace Tindrel::GameSystem
