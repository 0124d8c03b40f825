#pragma once
// The interstitial step inside a completion dialog's show sequence: a callback that starts the
// interstitial flow of the placement (after the flow's own delay of `duration`), then a pause of
// `duration`. Whether an ad shows is the ads splash controller's decision; without one (or with
// the null controller) the step is only the pause.
#include "game/online/PlaceInterstitial.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}
namespace Tindrel::GameSystem {
class IAdsSplashController;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

::Platform::Tween::Sequence AnimationInterstitial(::Platform::Tween::TweenManager& tweens,
                                                  Tindrel::GameSystem::IAdsSplashController* adsSplash,
                                                  Environment::Ads::PlaceInterstitial place, float duration);

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
