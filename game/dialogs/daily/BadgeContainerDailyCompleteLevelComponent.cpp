/*
 * Shows one month's progress as a picture and a bar, and animates the step that a completed day
 * adds. Reset reads the player's calendar progress into _value, _max and _monthCompleted, and
 * AnimationStep works from those fields, so Reset has to run before each showing. The animation
 * methods build sequences and return them, leaving it to the caller to place them in time.
 */
#include "game/dialogs/daily/BadgeContainerDailyCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/data/CalendarHelper.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/complete/CompleteLevelMotion.hpp"
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"
#include "game/theme/PaletteWave.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;
using Theme::ColorPaletteType;
using Tindrel::Animations::TweenHelper;

void BadgeContainerDailyCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _icon = Tindrel::Components::InjectFromChildren<IconCompleteLevelComponent>(in);
    _bar = Tindrel::Components::InjectFromChildren<ProgressbarCompleteLevelComponent>(in);
    _waves = Tindrel::Components::InjectFromChildren<WaveSpawner>(in);
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
    // A missing part is only logged. Later uses of the icon and the bar check for null, so the
    // rest of the badge still animates.
    if (_icon == nullptr || _bar == nullptr) {
        LOG_ERROR("month badge '{}' lacks its icon or its bar", Object().Name());
    }
}

std::string BadgeContainerDailyCompleteLevelComponent::ArtPath(const std::string& name) const {
    // An empty name stays empty instead of turning into the path "art/.svg".
    return name.empty() ? std::string{} : "art/" + name + ".svg";
}

void BadgeContainerDailyCompleteLevelComponent::Reset(std::int32_t globalMonth) {
    _globalMonth = globalMonth;
    // The resting place is taken once, on the first Reset. AnimationShow moves the object, so
    // reading the position again during a drop would make a displaced spot the new rest.
    if (!_rest) {
        _rest = Transform().LocalPosition();
    }
    Transform().SetLocalPosition(*_rest);
    // At least 1, because _max is the divisor of the bar's fraction.
    _max = std::max(1, Data::Player::CalendarHelper::CalcCountDaysInGlobalMonth(globalMonth));
    std::int32_t completed = 0;
    _monthCompleted = false;
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        auto& calendar = Env()->Storage()->Player().CalendarProgress();
        completed = calendar.GetCountCompleted(globalMonth);
        _monthCompleted = calendar.IsCompletedMonth(globalMonth);
    }
    // With 12 of 30 days completed the bar starts at 11/30. With none recorded the lower bound
    // gives 0 instead of -1.
    _value = std::clamp(completed - 1, 0, _max);
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    if (_icon != nullptr) {
        _icon->Reset(config != nullptr ? ArtPath(config->GetMonthAwards().hiddenMonth) : std::string{});
    }
    if (_bar != nullptr) {
        _bar->Reset(static_cast<float>(_value) / static_cast<float>(_max));
    }
}

Tw::Sequence BadgeContainerDailyCompleteLevelComponent::AnimationShow(float d) {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (_canvasGroup != nullptr) {
        // Takes effect while the sequence is being built, so the badge is already transparent
        // before the first tween runs.
        _canvasGroup->SetAlpha(0);
    }
    sequence.Append(Motion::DropIn(*_tweens, Transform(), _rest.value_or(Transform().LocalPosition()), 2.0f, d));
    if (_canvasGroup != nullptr) {
        sequence.Join(Tw::TweenFade(*_tweens, *_canvasGroup, 1, d));
    }
    return sequence.SetTarget(this);
}

Tw::Sequence BadgeContainerDailyCompleteLevelComponent::AnimationWave(ColorPaletteType color, float d) {
    if (_waves != nullptr) {
        return _waves->AnimationWave(color, d);
    }
    // Without a wave spawner an empty interval of the same length stands in, which keeps the
    // caller's timing unchanged.
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    sequence.AppendInterval(d);
    return sequence;
}

Tw::Sequence BadgeContainerDailyCompleteLevelComponent::AnimationStep() {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    // The count advances when the sequence is built, not when it plays, so Value() reports the new
    // day at once and a second call without Reset would add another day. From 11 of 30 it goes to
    // 12, and the bar fills to 0.4.
    _value = std::min(_value + 1, _max);
    if (_bar != nullptr) {
        sequence.Append(_bar->AnimationFill(static_cast<float>(_value) / static_cast<float>(_max), FillDuration));
    }
    if (_icon == nullptr) {
        return sequence.SetTarget(this);
    }
    // An unfinished month ends here: the bar fills, then the picture punches together with a wave
    // in its simple colour.
    if (!_monthCompleted) {
        sequence.Append(_icon->AnimationPunch(PunchDuration));
        sequence.Join(AnimationWave(_icon->_simpleColor, PunchDuration));
        return sequence.SetTarget(this);
    }
    if (_bar != nullptr) {
        sequence.Append(_bar->AnimationShrink(ShrinkDuration));
    }
    sequence.Append(_icon->AnimationComplete(PunchDuration));
    sequence.Join(AnimationWave(_icon->_completeColor, PunchDuration));
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    const std::string award =
            config != nullptr ? ArtPath(config->GetMonthAwards().GetMonthAward(_globalMonth).value_or(std::string{}))
                              : std::string{};
    // The callback runs after this method has returned, so it holds its own copies of the icon
    // pointer and the award path.
    IconCompleteLevelComponent* icon = _icon;
    Tw::Sequence hide = _icon->AnimationHide(SwapDuration);
    // Placed at the end of the hide sequence, so the picture changes between hiding and showing
    // again.
    hide.AppendCallback([icon, award] {
        icon->SetSprite(award);
        icon->SetColor(ColorPaletteType::White);
    });
    sequence.Append(hide);
    sequence.Append(_icon->AnimationShow(SwapDuration));
    sequence.Join(AnimationWave(_icon->_completeColor, PunchDuration));
    return sequence.SetTarget(this);
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
