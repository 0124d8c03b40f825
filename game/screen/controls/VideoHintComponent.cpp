/*
 * Runs a cycle of waiting, showing, playing a video and hiding again. StartShow launches the Wait
 * routine and _starter holds its id; when the wait ends, _needShow is set and UpdateShowHide
 * weighs it against the loaded video and the player's data. Global signals repeat that decision,
 * while local game actions can only restart a wait in progress. A paid-out video ends in
 * Reinitialise, which begins the next cycle.
 */
#include "game/screen/controls/VideoHintComponent.hpp"

#include "framework/animations/ShowHideAnimation.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/screen/IGameController.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::VideoHint {

void VideoHintComponent::Construct(::Platform::DI::Injector& in) {
    _adsSplash = in.TryGet<Tindrel::GameSystem::IAdsSplashController>();
    _animation = Tindrel::Components::InjectFromSibling<Tindrel::Animations::ShowHideAnimation>(in);
    _gameController = Tindrel::Components::InjectFromParent<IGameController>(in);
    if (_animation == nullptr) {
        LOG_ERROR("video hint '{}' has no show/hide animation on its object", Object().Name());
    }
}

void VideoHintComponent::FirstInitialisation() {
    // These signals rerun the decision at once, so a button that is already due can appear or
    // vanish without a new wait.
    AddGlobalSubscriber<Tindrel::Environment::CountHintsUpdateSignal>([this] { UpdateShowHide(); });
    AddGlobalSubscriber<Tindrel::Environment::StatusVideoUpdateSignal>([this] { UpdateShowHide(); });
    AddGlobalSubscriber<Tindrel::Environment::NotCylonUpdateSignal>([this] { UpdateShowHide(); });
    AddLocalSubscriber<Tindrel::GameSystem::SomeGameActionSignal>([this] { ResetStartShow(); });
}

void VideoHintComponent::Reinitialise() {
    if (_animation != nullptr) {
        _animation->FastHide();
    }
    // Cleared before the new wait, or a global signal arriving during it could bring the button
    // straight back.
    _needShow = false;
    StartShow();
}

void VideoHintComponent::OnDisabled() {
    // The engine stops a disabled component's routines.
    _starter.reset();
}

void VideoHintComponent::StartShow() {
    // The old wait must stop first, or two would run side by side. With an action at 5 s, the
    // button becomes due at 12 s, not at 7 s.
    if (_starter) {
        StopRoutine(*_starter);
        _starter.reset();
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    const RoutineId id = StartRoutine(Wait());
    // Wait clears _starter itself, so the id is kept only if the routine is still running; storing
    // the id of a finished one would make TimerRunning report a wait that is over.
    if (IsRoutineRunning(id)) {
        _starter = id;
    }
}

::Platform::Engine::Routine VideoHintComponent::Wait() {
    co_await ::Platform::Engine::Seconds{IdleSeconds};
    // From here ResetStartShow finds no timer and does nothing, which is why later actions leave a
    // due button alone.
    _starter.reset();
    _needShow = true;
    UpdateShowHide();
}

void VideoHintComponent::ResetStartShow() {
    if (_starter) {
        StartShow();
    }
}

void VideoHintComponent::UpdateShowHide() {
    if (_animation == nullptr) {
        return;
    }
    bool show = _needShow && _adsSplash != nullptr && _adsSplash->IsLoadedRewardedVideo();
    if (show) {
        auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
        show = storage != nullptr && storage->Player().Hints().CountSimpleHints() >= 1 &&
               storage->Player().Common().IsNotCylon();
    }
    // Acts only on a change of state, so repeated signals with the same result do not start the
    // animation again.
    if (show != _animation->IsShown()) {
        _animation->AnimationShowOrHide(show, AnimationDuration);
    }
}

void VideoHintComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) { Click(); }

void VideoHintComponent::Click() {
    if (_adsSplash == nullptr || _animation == nullptr || !_animation->IsShown()) {
        return;
    }
    // The reward comes frames later: the button may be gone by then.
    _adsSplash->ShowRewardedVideo(VideoPlace, [self = ::Platform::Engine::WeakRef<VideoHintComponent>(this)] {
        if (VideoHintComponent* video = self.Get()) {
            video->OnVideoRewarded();
        }
    });
}

void VideoHintComponent::OnVideoRewarded() {
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        auto& player = Env()->Storage()->Player();
        // Credited and saved before the Hint call below, which needs the hint to be in stock.
        player.Hints().AddSimpleHints(1);
        player.Stat().AddReceivedHint();
        player.Save();
    }
    // The controller spends the granted hint at once on a letter.
    if (_gameController != nullptr) {
        _gameController->Hint();
    }
    Helpers::MetricaHelper::Event("get_hint", Helpers::MetricaParams{{"source", "video"}, {"place", MetricaPlace}});
    // The cycle restarts even if storage or the controller was absent above.
    Reinitialise();
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::VideoHint
