/*
 * Drives the pack badge in two phases. Reset stores the level's data, works out whether the level
 * closes the pack and puts the parts into their state before the level; the animation methods then
 * build sequences that lead from that state to the one after it. Reset must therefore run before
 * AnimationStep, which relies on the stored data and flags. Texts, icons and progress values are
 * computed while a sequence is built, but the swaps of icon and text happen in callbacks, at
 * moments when the old part has been hidden or shrunk.
 */
#include "game/dialogs/complete/BadgeContainerPackCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/dialogs/complete/CompleteLevelMotion.hpp"
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/PaletteWave.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <memory>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;
using ::Platform::Engine::CanvasGroup;
using Theme::ColorPaletteType;
using Tindrel::Animations::TweenHelper;

namespace {

std::string PackKey(std::int32_t packId) { return "PACK[" + std::to_string(packId) + "]"; }

std::string LoopText(std::int32_t loops) { return Localization::LocaleText::Format("{0}", {std::to_string(loops)}); }

}  // namespace

void BadgeContainerPackCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _icon = Tindrel::Components::InjectFromChildren<IconCompleteLevelComponent>(in);
    _bar = Tindrel::Components::InjectFromChildren<ProgressbarCompleteLevelComponent>(in);
    _waves = Tindrel::Components::InjectFromChildren<WaveSpawner>(in);
    _canvasGroup = Tindrel::Components::InjectFromSibling<CanvasGroup>(in);
    if (_icon == nullptr || _bar == nullptr) {
        LOG_ERROR("pack badge '{}' lacks its icon or its bar", Object().Name());
    }
}

// Answers an empty path for a missing configuration, an id outside the pack list or a pack without
// an icon name. AnimationStep also asks for the id after the current one, so the upper bound
// matters.
std::string BadgeContainerPackCompleteLevelComponent::IconOf(std::int32_t packId) const {
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    if (config == nullptr || packId < 0 || packId >= static_cast<std::int32_t>(config->Packs().size())) {
        return {};
    }
    const std::string& name = config->Packs()[static_cast<std::size_t>(packId)].Icon;
    return name.empty() ? std::string{} : "art/" + name + ".svg";
}

void BadgeContainerPackCompleteLevelComponent::Reset(const SimpleCompleteLevelData& data) {
    _data = data;
    // The place is recorded on the first Reset only. AnimationShow moves the badge, so reading the
    // position again on a later Reset could take a place in mid-flight for the resting one.
    if (!_rest) {
        _rest = Transform().LocalPosition();
    }
    Transform().SetLocalPosition(*_rest);
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
    }
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    Data::PackInfo pack;
    std::int32_t countPacks = 0;
    if (config != nullptr) {
        countPacks = static_cast<std::int32_t>(config->Packs().size());
        if (data.PackId >= 0 && data.PackId < countPacks) {
            pack = config->Packs()[static_cast<std::size_t>(data.PackId)];
        } else {
            LOG_WARN("pack badge: pack {} is not in the configuration of {} packs", data.PackId, countPacks);
        }
    }
    // At least 1, as the count is the divisor of the remainder below.
    const std::int32_t count = pack.CountLevels > 0 ? pack.CountLevels : 1;
    // Levels count from 0. In a pack of 20, level 19 gives 20 % 20 = 0 and closes it, while level
    // 18 gives 19. In an endless pack level 39 gives 40 % 20 = 0 too, so the end of each loop
    // counts as a last level.
    _lastLevel = (data.Level + 1) % count == 0;
    // Without a configuration the count is 0, so a pack id of 0 also counts as the last pack and
    // no next one is announced.
    _lastPack = data.PackId >= countPacks - 1;
    _infinity = pack.Infinity;
    if (_icon != nullptr) {
        _icon->Reset(IconOf(data.PackId));
    }
    if (_bar != nullptr) {
        _bar->Reset(pack.CalcProgress(data.Level, false));
    }
    if (title != nullptr) {
        title->SetKey(PackKey(data.PackId));
        if (!_titleRest) {
            _titleRest = title->Transform().LocalPosition();
        }
        // Undoes what an earlier title hide may have left behind: a raised position, a scale of 0
        // and an opacity of 0.
        title->Transform().SetLocalPosition(*_titleRest);
        title->Transform().SetLocalScale({1, 1, 1});
        if (auto* group = title->Object().GetComponent<CanvasGroup>()) {
            group->SetAlpha(1);
        }
    }
    if (loop != nullptr) {
        loop->SetActive(_infinity);
        loop->Transform().SetLocalScale({1, 1, 1});
    }
    if (loopNumber != nullptr) {
        loopNumber->SetText(LoopText(pack.CalcLoopNumber(data.Level)));
    }
}

Tw::Sequence BadgeContainerPackCompleteLevelComponent::AnimationShow(float d) {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    sequence.Append(Motion::DropIn(*_tweens, Transform(), _rest.value_or(Transform().LocalPosition()), 2.0f, d));
    if (_canvasGroup != nullptr) {
        sequence.Join(Tw::TweenFade(*_tweens, *_canvasGroup, 1, d));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence BadgeContainerPackCompleteLevelComponent::AnimationWave(ColorPaletteType color, float d) {
    if (_waves != nullptr) {
        return _waves->AnimationWave(color, d);
    }
    // An empty stretch of the same length keeps the timing of the caller's sequence when there is
    // no wave spawner.
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    sequence.AppendInterval(d);
    return sequence;
}

// Lifts, shrinks and fades the title at the same time, then sets the new key once it can no longer
// be seen. An empty nextKey keeps the present name, as for an endless pack that starts another
// loop.
Tw::Sequence BadgeContainerPackCompleteLevelComponent::AnimationTitleHide(float d, std::string nextKey) {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (title == nullptr) {
        sequence.AppendInterval(d);
        return sequence;
    }
    auto& rect = title->Transform();
    const float at = sequence.Duration();
    sequence.Insert(at, Motion::MoveUp(*_tweens, rect, _titleRest.value_or(rect.LocalPosition()), 1.0f, d)
                                .SetEase(Tw::Ease::InBack));
    sequence.Insert(at, Tw::TweenScale(*_tweens, rect, 0.0f, d).SetEase(Tw::Ease::InBack));
    if (auto* group = title->Object().GetComponent<CanvasGroup>()) {
        sequence.Insert(at, Tw::TweenFade(*_tweens, *group, 0, d));
    }
    Localization::LocaleText* text = title;
    sequence.AppendCallback([text, nextKey] {
        if (!nextKey.empty()) {
            text->SetKey(nextKey);
        }
    });
    sequence.SetTarget(this);
    return sequence;
}

// The counterpart of AnimationTitleHide: it brings the title back from wherever the hide left it,
// so it belongs after the hide in a sequence.
Tw::Sequence BadgeContainerPackCompleteLevelComponent::AnimationTitleShow(float d) {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    if (title == nullptr) {
        sequence.AppendInterval(d);
        return sequence;
    }
    auto& rect = title->Transform();
    const float at = sequence.Duration();
    sequence.Insert(
            at,
            Motion::MoveBack(*_tweens, rect, _titleRest.value_or(rect.LocalPosition()), d).SetEase(Tw::Ease::OutBack));
    sequence.Insert(at, Tw::TweenScale(*_tweens, rect, 1.0f, d).SetEase(Tw::Ease::OutBack));
    if (auto* group = title->Object().GetComponent<CanvasGroup>()) {
        sequence.Insert(at, Tw::TweenFade(*_tweens, *group, 1, d));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence BadgeContainerPackCompleteLevelComponent::AnimationStep() {
    Tw::Sequence sequence = TweenHelper::SpecialSequence(*_tweens);
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    Data::PackInfo pack;
    if (config != nullptr && _data.PackId >= 0 && _data.PackId < static_cast<std::int32_t>(config->Packs().size())) {
        pack = config->Packs()[static_cast<std::size_t>(_data.PackId)];
    }
    if (_bar != nullptr) {
        // Reset put the bar at the progress of Level; filling to Level + 1 shows the gain of the
        // level just completed.
        sequence.Append(_bar->AnimationFill(pack.CalcProgress(_data.Level + 1, true), FillDuration));
    }
    // The rest of the step is timed around the icon, so without one only the bar moves, and the
    // title and loop number stay as they are.
    if (_icon == nullptr) {
        sequence.SetTarget(this);
        return sequence;
    }
    // A level inside the pack ends here, with a punch and a wave in the simple colour.
    if (!_lastLevel) {
        sequence.Append(_icon->AnimationPunch(PunchDuration));
        sequence.Join(AnimationWave(_icon->_simpleColor, PunchDuration));
        sequence.SetTarget(this);
        return sequence;
    }
    if (_bar != nullptr) {
        sequence.Append(_bar->AnimationShrink(ShrinkDuration));
    }
    sequence.Append(_icon->AnimationComplete(PunchDuration));
    sequence.Join(AnimationWave(_icon->_completeColor, PunchDuration));
    // In the last pack the icon stays in its complete colour. Otherwise icon and title are
    // swapped; for an endless pack they hide and return with the same picture and name, and only
    // the colour goes back.
    if (!_lastPack) {
        const std::int32_t next = _data.PackId + 1;
        IconCompleteLevelComponent* icon = _icon;
        const bool ordinary = !_infinity;
        const std::string nextIcon = IconOf(next);
        Tw::Sequence iconHide = _icon->AnimationHide(SwapDuration);
        // Runs after the icon's hide, so the change of colour and picture is not seen. The
        // picture's path is captured by value because the callback outlives this method.
        iconHide.AppendCallback([icon, ordinary, nextIcon] {
            icon->SetColor(icon->_simpleColor);
            if (ordinary) {
                icon->SetSprite(nextIcon);
            }
        });
        sequence.Append(iconHide);
        // The title takes 0.5 to hide and the icon 0.25, so the longer title hide decides when the
        // icon's show, appended next, can start.
        sequence.Join(AnimationTitleHide(TitleDuration, _infinity ? std::string{} : PackKey(next)));
        sequence.Append(_icon->AnimationShow(SwapDuration));
        sequence.Join(AnimationWave(_icon->_simpleColor, TitleDuration));
        sequence.Join(AnimationTitleShow(TitleDuration));
    }
    if (_infinity && loop != nullptr && loopNumber != nullptr) {
        ::Platform::Engine::Text* number = loopNumber;
        auto& rect = loop->Transform();
        const std::string text = LoopText(pack.CalcLoopNumber(_data.Level + 1));
        // The three parts take 0.2, 0.4 and 0.4 of PunchDuration, that is 0.1, 0.2 and 0.2, and
        // together match the wave joined below. The number changes at the smallest scale, just
        // before the swing up to 1.05.
        Tw::Sequence punch = TweenHelper::SpecialSequence(*_tweens);
        punch.Append(Tw::TweenScale(*_tweens, rect, 0.9f, 0.2f * PunchDuration));
        punch.AppendCallback([number, text] { number->SetText(text); });
        punch.Append(Tw::TweenScale(*_tweens, rect, 1.05f, 0.4f * PunchDuration));
        punch.Append(Tw::TweenScale(*_tweens, rect, 1.0f, 0.4f * PunchDuration));
        sequence.Append(punch);
        sequence.Join(AnimationWave(ColorPaletteType::TopBackground, PunchDuration));
    }
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
