/*
 * Takes the run from the first picture to the game scene through a chain of callbacks: Start leads
 * to OnFadeIn, directly or when the fade ends, and OnFadeIn starts the Loading routine. The
 * injected services are optional, and each step has a way on without them, so a missing one cannot
 * stall the load. The flag _servicesReady is the only link between the dependency check and the
 * waiting routine.
 */
#include "game/app/LoadingComponent.hpp"

#include "platform/di/Injector.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"
#include "platform/services/RemoteConfigService.hpp"
#include "platform/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>

namespace Lantrove::GameSystem {

using ::Platform::Engine::NextFrame;
using ::Platform::Engine::Routine;
using ::Platform::Engine::Until;

std::string LoadingComponent::LetterForProgress(float progress) {
    static constexpr const char* Letters = "abcdefghijklmnopqrstuvwxyz";
    // NaN is caught first because clamp would let it through and converting it to int is
    // undefined.
    const float p = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // Progress 0.5 gives 13, the letter "n"; 1.0 gives 26, one past the end, which min brings back
    // to 25, "z".
    const int index = std::min(static_cast<int>(p * 26.0f), 25);
    return std::string(1, Letters[index]);
}

void LoadingComponent::Inject(::Platform::DI::Injector& in) {
    _tweens = in.TryGet<::Platform::Tween::TweenManager>();
    _remoteService = in.TryGet<::Platform::Services::IRemoteConfigService>();
    _device = in.TryGet<DeviceHooks>();
}

void LoadingComponent::Awake() {
    // Pointer and hook are tested separately: RunProgram, for one, sets KeepScreenAwake but leaves
    // SetMultiTouch unset.
    if (_device != nullptr && _device->KeepScreenAwake) {
        _device->KeepScreenAwake();
    }
    App().SetTargetFrameRate(TargetFrameRate);
    if (_device != nullptr && _device->SetMultiTouch) {
        _device->SetMultiTouch(false);
    }
    if (_tweens != nullptr) {
        // Errors only: misuse warnings off.
        _tweens->SetWarnings(false);
        _tweens->SetCapacity(TweensCapacity, SequencesCapacity);
    }
    _container = Object().GetComponentInChildren<::Platform::Engine::CanvasGroup>(true);
    _text = Object().GetComponentInChildren<::Platform::Engine::Text>(true);
}

void LoadingComponent::Start() {
    ShowProgress(0);
    // Nothing can be faded without both the group and the tweens, so the content is shown at once
    // and the next step called by hand; otherwise it would never run.
    if (_container == nullptr || _tweens == nullptr) {
        if (_container != nullptr) {
            _container->SetAlpha(1);
        }
        OnFadeIn();
        return;
    }
    // Hidden before the tween starts, so the fade runs from 0 to 1. From here the load depends on
    // the tween reaching its end, as OnComplete alone calls OnFadeIn.
    _container->SetAlpha(0);
    ::Platform::Engine::CanvasGroup* group = _container;
    _tweens->To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                       FadeInDuration)
            .SetTarget(this)
            .OnComplete([this] { OnFadeIn(); });
}

void LoadingComponent::OnFadeIn() {
    if (_remoteService != nullptr) {
        // Completes on a later poll of the service, on the main thread; any outcome releases
        // the loading.
        _remoteService->CheckDependencies([this](::Platform::Services::DependencyStatus) { _servicesReady = true; });
    } else {
        _servicesReady = true;
    }
    // Started without waiting for the check, so ActivateAfter objects come on even while the
    // service has yet to answer.
    StartRoutine(Loading());
}

Routine LoadingComponent::Loading() {
    for (::Platform::Engine::GameObject* object : ActivateAfter) {
        if (object != nullptr) {
            object->SetActive(true);
        }
    }
    // Passes at once if the flag is already set, as it is when there is no service.
    co_await Until{[this] { return _servicesReady; }};
    auto operation = App().LoadSceneAsync(GameSceneName);
    while (!operation->IsDone()) {
        ShowProgress(operation->Progress());
        co_await NextFrame{};
    }
}

// Image and text are each optional. The fill is clamped here; the letter does its own clamping.
void LoadingComponent::ShowProgress(float progress) {
    if (ProgressImage != nullptr) {
        ProgressImage->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    }
    if (_text != nullptr) {
        _text->SetText(LetterForProgress(progress));
    }
}

}  // namespace Lantrove::GameSystem
