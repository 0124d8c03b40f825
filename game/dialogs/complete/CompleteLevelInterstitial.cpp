/*
 * Builds one step of a show sequence: a callback starts the ad flow, then a pause of the same
 * length holds back whatever the caller appends next.
 */
#include "game/dialogs/complete/CompleteLevelInterstitial.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/IAdsSplashController.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

::Platform::Tween::Sequence AnimationInterstitial(::Platform::Tween::TweenManager& tweens,
                                                  Tindrel::GameSystem::IAdsSplashController* adsSplash,
                                                  Environment::Ads::PlaceInterstitial place, float duration) {
    auto sequence = Tindrel::Animations::TweenHelper::SpecialSequence(tweens);
    if (adsSplash != nullptr) {
        // The controller is captured as a plain pointer and called when playback reaches this
        // point, so it has to outlive the sequence.
        sequence.AppendCallback([adsSplash, place, duration] {
            // The flow runs on its own; the sequence only leaves it its moment.
            adsSplash->ShowInterstitial(static_cast<std::int32_t>(place), duration);
        });
    }
    sequence.AppendInterval(duration);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
