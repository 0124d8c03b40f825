/*
 * Routes a click to the game controller's Hint or to a rewarded video, depending on the hint
 * counter, and keeps the tutorial hand in step with the player's progress. Click counts nothing
 * itself: _used rises in AnimationSubHint, and a paid-out video comes back through
 * OnVideoRewarded. ResetTutorial runs on Reinitialise and on the local game action signal, and
 * takes its answer from NeedTutorialClick. Until Construct has filled the pointers, both Click and
 * ResetTutorial return without effect.
 */
#include "game/screen/controls/HintGameButtonComponent.hpp"

#include "framework/screens/IAdsSplashController.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/screen/IGameController.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint {

namespace Tw = ::Platform::Tween;

void HintGameButtonComponent::Construct(::Platform::DI::Injector& in) {
    _adsSplash = in.TryGet<Tindrel::GameSystem::IAdsSplashController>();
    _gameController = Tindrel::Components::InjectFromParent<IGameController>(in);
    _countHints = Tindrel::Components::InjectFromChildren<CountHintsComponent>(in);
    _currentGameData = in.TryGet<Data::CurrentGameData>();
    // Logged but not fatal: Click and OnVideoRewarded return early and NeedTutorialClick answers
    // false when the counter is null.
    if (_countHints == nullptr) {
        LOG_ERROR("hint button '{}' has no hint counter among its children", Object().Name());
    }
}

void HintGameButtonComponent::FirstInitialisation() {
    AddLocalSubscriber<Tindrel::GameSystem::SomeGameActionSignal>([this] { ResetTutorial(); });
}

void HintGameButtonComponent::Reinitialise() {
    // Cleared before ResetTutorial, which reads it through NeedTutorialClick: a count left at 1
    // would keep the hand away.
    _used = 0;
    ResetTutorial();
}

Tw::Sequence HintGameButtonComponent::AnimationSubHint(float d) {
    // Counted even when there is no counter to animate, so one call is enough to keep
    // NeedTutorialClick false until Reinitialise.
    ++_used;
    return _countHints != nullptr ? _countHints->AnimationSubHint(d) : Tw::Sequence{};
}

bool HintGameButtonComponent::NeedTutorialClick() const {
    if (_used > 0 || _countHints == nullptr || !_countHints->HasHints()) {
        return false;
    }
    // Without storage the number of spent hints is unknown, and the hand is then left out.
    if (Env() == nullptr || Env()->Storage() == nullptr) {
        return false;
    }
    return Env()->Storage()->Player().Stat().CountSpentHints() <= 0;
}

void HintGameButtonComponent::ResetTutorial() {
    // Levels with the dial's tutorial keep the hand over the dial; a completing level needs none.
    if (_tutorial == nullptr || _currentGameData == nullptr || _currentGameData->WithTutorial() ||
        _currentGameData->IsStartedCompletingLevel()) {
        return;
    }
    // Every game action restarts the tap, so the hand shows only after a pause of the player.
    if (NeedTutorialClick()) {
        _tutorial->StartTutorialClick();
    } else {
        _tutorial->StopTutorial();
    }
}

void HintGameButtonComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) { Click(); }

void HintGameButtonComponent::Click() {
    if (_countHints == nullptr) {
        return;
    }
    if (_countHints->HasHints()) {
        if (_gameController != nullptr) {
            _gameController->Hint();
        }
        return;
    }
    // With no hints left, both conditions must hold for a video to start; if either fails, the
    // click ends here.
    if (_countHints->CanShowAd() && _adsSplash != nullptr) {
        // The reward comes frames later: the button may be gone by then.
        _adsSplash->ShowRewardedVideo(VideoPlace, [self = ::Platform::Engine::WeakRef<HintGameButtonComponent>(this)] {
            if (HintGameButtonComponent* button = self.Get()) {
                button->OnVideoRewarded();
            }
        });
    }
}

void HintGameButtonComponent::OnVideoRewarded() {
    if (_countHints == nullptr) {
        return;
    }
    // Granted only: the player taps again to use it.
    _countHints->AnimationAddHint(0.5f);
    // The statistics need storage, but the analytics event below is sent with or without it.
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        Env()->Storage()->Player().Stat().AddReceivedHint().Save();
    }
    Helpers::MetricaHelper::Event("get_hint", Helpers::MetricaParams{{"source", "video"}, {"place", MetricaPlace}});
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint
