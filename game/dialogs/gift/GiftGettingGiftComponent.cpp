/*
 * Carries the gift box from hidden to centred to hidden again. Init sets the start state at once,
 * while the two animation methods return sequences for the dialog to place in its own. Init has to
 * come before AnimationShow, and it also undoes what AnimationOpen leaves behind, so one box
 * serves every opening.
 */
#include "game/dialogs/gift/GiftGettingGiftComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "game/system/ClickComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs::Gift {

namespace Tw = ::Platform::Tween;

void GiftGettingGiftComponent::Construct(::Platform::DI::Injector& in) { _tweens = in.Get<Tw::TweenManager>(); }

void GiftGettingGiftComponent::Init(const ::Platform::Engine::Vector3* from) {
    // The start is a world position but the flight ends in anchored coordinates. Without a start
    // the box is already at its goal, so it only grows.
    if (from != nullptr) {
        Transform().SetPosition(*from);
    } else {
        Transform().SetAnchoredPosition({0, 0});
    }
    Transform().SetLocalScale({0, 0, 1});
    if (tapCall != nullptr) {
        tapCall->SetAlpha(1);
    }
    if (press != nullptr) {
        press->SetInteractable(true);
    }
}

Tw::Sequence GiftGettingGiftComponent::AnimationShow(float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.0f, d).SetEase(Tw::Ease::OutBack));
    sequence.Join(Tw::TweenAnchorPos(*_tweens, Transform(), {0, 0}, d));
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence GiftGettingGiftComponent::AnimationOpen(float d) {
    // Takes effect on the call itself, before the returned sequence plays.
    if (press != nullptr) {
        press->SetInteractable(false);
    }
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.0f, d).SetEase(Tw::Ease::InBack));
    if (tapCall != nullptr) {
        // Starts together with the shrink, and the minimum keeps the fade from outlasting a short
        // d.
        sequence.Insert(0, Tw::TweenFade(*_tweens, *tapCall, 0.0f, std::min(d, Tindrel::UI::Motion::FeedbackDuration)));
    }
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::Gift
