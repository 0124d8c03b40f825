/*
 * Lets the player open a gift box once and turns its letters into progress on the extra-word
 * meter. A click leads to OpenGift, which records the gift and plays the opening; the letters then
 * fly to the meter, and CheckExtra awards hints until the meter has no completed one left, after
 * which the dialog hides. The sequences started on the way have the dialog as their target, which
 * is how HideWhenStill can tell that one is still running.
 */
#include "game/dialogs/gift/GettingGiftDialogController.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/dialogs/gift/GiftGettingGiftComponent.hpp"
#include "game/dialogs/gift/LettersSpawnerGettingGiftComponent.hpp"
#include "game/online/RemoteConfig.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"

#include <string>

namespace Lantrove::GameSystem::Dialogs::Gift {

namespace Tw = ::Platform::Tween;
using Tindrel::Animations::TweenHelper;

void GettingGiftDialogController::Construct(::Platform::DI::Injector& in) {
    BaseDialogController::Construct(in);
    _extra =
            Tindrel::Components::InjectFromChildren<Screens::Game::Components::Extra::ExtraBadgeContainerComponent>(in);
    _hint = Tindrel::Components::InjectFromChildren<GettingHintComponent>(in);
    _gift = Tindrel::Components::InjectFromChildren<GiftGettingGiftComponent>(in);
    _spawner = Tindrel::Components::InjectFromChildren<LettersSpawnerGettingGiftComponent>(in);
    if (_extra == nullptr || _hint == nullptr || _gift == nullptr || _spawner == nullptr) {
        LOG_ERROR("gift dialog '{}' lacks its meter, hint panel, gift box or letters", Object().Name());
    }
}

Tindrel::GameSystem::IDialogController& GettingGiftDialogController::Init(
        const ::Platform::Engine::RectTransform* from) {
    // Allows one opening for each Init; without this a reused dialog would ignore the click.
    _activated = false;
    if (_gift != nullptr) {
        if (from != nullptr) {
            // The gift gets the address of a local copy, valid only during this call. A null
            // source is passed on as null.
            const auto position = from->Position();
            _gift->Init(&position);
        } else {
            _gift->Init(nullptr);
        }
    }
    return *this;
}

void GettingGiftDialogController::ModifyAnimationShow(Tw::Sequence& seq) {
    if (_gift != nullptr) {
        // Inserted at time 0 with the sequence's present length, so the gift appears alongside
        // what is already there instead of after it.
        seq.Insert(0, _gift->AnimationShow(seq.Duration()));
    }
}

void GettingGiftDialogController::ModifyAnimationHide(Tw::Sequence& seq) {
    // Read once before the inserts, so both parts hide over the same time.
    const float d = seq.Duration();
    if (_hint != nullptr) {
        seq.Insert(0, _hint->AnimationHide(d));
    }
    if (_extra != nullptr) {
        seq.Insert(0, _extra->AnimationHide(d));
    }
}

void GettingGiftDialogController::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    // Clicks are ignored until the dialog counts as shown.
    if (Shown()) {
        OpenGift();
    }
}

void GettingGiftDialogController::OpenGift() {
    if (_activated) {
        return;
    }
    // Set before anything else happens, so a second click during the opening cannot reset the gift
    // or count it again.
    _activated = true;
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (storage != nullptr) {
        auto& player = storage->Player();
        // The gift is used up, counted and saved before the animation starts, so the record does
        // not depend on the animation reaching its end.
        player.Gift().ResetValue();
        player.Stat().AddReceivedGifts();
        player.Save();
    }
    // Without a remote configuration the size is 0, and the opening still plays.
    const std::int32_t size =
            Env() != nullptr && Env()->RemoteConfig() != nullptr ? Env()->RemoteConfig()->GetSizeGift() : 0;
    _lastSize = size;
    auto& tweens = Tweens();
    Tw::Sequence sequence = TweenHelper::SpecialSequence(tweens);
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    sequence.AppendCallback([sound, clip = openGiftSound] { Tindrel::GameSystem::Sounds::Play(sound, clip); });
    if (_gift != nullptr) {
        // Taken before the first insert, which may lengthen the sequence. Using the same time
        // twice makes the letters burst out as the box opens.
        const float at = sequence.Duration();
        sequence.Insert(at, _gift->AnimationOpen(OpenDuration));
        if (_spawner != nullptr) {
            sequence.Insert(at, _spawner->AnimationSpawn(_gift->Transform().Position(), size));
        }
    }
    // The flight is built only after the opening has finished. If the letters or the meter are
    // missing there is nothing to fly, and the dialog goes straight to hiding.
    sequence.OnComplete([this] {
        if (_spawner == nullptr || _extra == nullptr) {
            HideWhenStill();
            return;
        }
        Tw::Sequence flight = _spawner->AnimationExtra(*_extra, [this] { CheckExtra(); });
        flight.OnComplete([this] { CheckExtra(); });
        flight.SetTarget(this);
    });
    sequence.SetTarget(this);
    Helpers::MetricaHelper::Event("get_gift", Helpers::MetricaParams{{"size", size}});
}

void GettingGiftDialogController::CheckExtra() {
    if (_extra == nullptr || _hint == nullptr || _hint->CountHints() == nullptr) {
        HideWhenStill();
        return;
    }
    // A meter with no maximum cannot yield a hint. Otherwise one hint is awarded per pass, and the
    // completed sequence calls this method again, so several hints are shown one after another.
    if (_extra->MaxValue() > 0 && _extra->HasCompletedHint()) {
        Tw::Sequence sequence = TweenHelper::SpecialSequence(Tweens());
        sequence.Append(_hint->AnimationShow(HintDuration));
        sequence.Join(_extra->AnimationAddHint(*_hint->CountHints()));
        sequence.OnComplete([this] { CheckExtra(); });
        sequence.SetTarget(this);
        if (auto* storage = Env() != nullptr ? Env()->Storage() : nullptr) {
            // Counted and saved as the hint's animation starts, not when it ends.
            storage->Player().Stat().AddReceivedHint().Save();
        }
        Helpers::MetricaHelper::Event("get_hint", Helpers::MetricaParams{{"source", std::string("extra_word")},
                                                                         {"place", std::string("getting_gift")}});
        return;
    }
    HideWhenStill();
}

void GettingGiftDialogController::HideWhenStill() {
    // Asked from the end of one of the dialog's own animations, which still counts as running:
    // look again on the next frame.
    RunInUpdate([this] {
        // The dialog may have been closed in the meantime, or another of its sequences may be
        // running. In either case this request is dropped without a retry.
        if (Shown() && !Tweens().IsTweening(this)) {
            AnimationHide();
        }
    });
}

}  // namespace Lantrove::GameSystem::Dialogs::Gift
