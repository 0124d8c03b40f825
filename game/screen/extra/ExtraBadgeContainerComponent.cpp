/*
 * Builds the tween sequences of a percentage meter and writes its committed changes to the
 * player's record. The shown and the committed value change at different moments: an addition
 * moves the shown value first and commits on completion, while the hint conversion commits first
 * and lets the shown value follow. Each animation method returns an empty handle without a tween
 * manager and otherwise tags its result with this component, which lets Reinitialise finish
 * running ones before it reloads the state.
 */
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/extra/ProgressbarExtraBadgeComponent.hpp"
#include "game/screen/extra/TempHintSpawnerExtraBadgeComponent.hpp"
#include "game/screen/extra/TextExtraBadgeComponent.hpp"
#include "game/theme/PaletteWave.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <cmath>
#include <memory>

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

namespace Tw = ::Platform::Tween;
using Theme::ColorPaletteType;

namespace {

constexpr float ProgressHideDuration = 0.1f;
constexpr float AddHintWaveDuration = 0.5f;
constexpr float AddHintPunchDuration = 0.5f;

}  // namespace

void ExtraBadgeContainerComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _waveSpawner = Tindrel::Components::InjectFromChildren<WaveSpawner>(in);
    _hintSpawner = Tindrel::Components::InjectFromChildren<TempHintSpawnerExtraBadgeComponent>(in);
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
    _progress = Tindrel::Components::InjectFromChildren<ProgressbarExtraBadgeComponent>(in);
    _text = Tindrel::Components::InjectFromChildren<TextExtraBadgeComponent>(in);
    // Only these two are reported; a missing wave or hint spawner just drops its effect. The later
    // uses of all of them check for null.
    if (_progress == nullptr || _text == nullptr) {
        LOG_ERROR("extra meter '{}' lacks its bar or its number", Object().Name());
    }
}

void ExtraBadgeContainerComponent::Reinitialise() {
    // What is still running ends first, so its commits land before the values are read.
    if (_tweens != nullptr) {
        Tindrel::Animations::TweenHelper::FullComplete(*_tweens, this);
    }
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (storage != nullptr) {
        auto& extra = storage->Player().Extra();
        _value = extra.CurrentValue();
        // The stored flag alone is not enough: with _autoShow off the meter starts hidden and
        // waits for AnimationShow.
        _shown = extra.Shown() && _autoShow;
    } else {
        _value = 0;
        _shown = false;
    }
    _dirtyValue = static_cast<float>(_value);
    if (_progress != nullptr) {
        // AnimationAddHint shrinks the bar to scale 0, so its scale is restored here along with
        // the fill.
        _progress->Transform().SetLocalScale({1, 1, 1});
        _progress->SetFill(0);
    }
    UpdateDirtyValue();
    SetShownState(_shown);
}

// Sets alpha and scale together, because AnimationShow and AnimationHide move both and start from
// whatever is set here.
void ExtraBadgeContainerComponent::SetShownState(bool shown) {
    const float v = shown ? 1.0f : 0.0f;
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(v);
    }
    Transform().SetLocalScale({v, v, v});
}

std::int32_t ExtraBadgeContainerComponent::MaxValue() const {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    return storage != nullptr ? storage->Player().Extra().MaxValue() : 0;
}

std::int32_t ExtraBadgeContainerComponent::Percent(float dirtyValue, std::int32_t maxValue) {
    if (maxValue <= 0) {
        return 0;
    }
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(dirtyValue));
    return static_cast<std::int32_t>(std::floor(rounded * 100.0 / static_cast<double>(maxValue)));
}

void ExtraBadgeContainerComponent::UpdateDirtyValue() {
    const std::int32_t maxValue = MaxValue();
    if (_progress != nullptr) {
        // The bar takes the unrounded value and moves smoothly, while the number steps by whole
        // units. Above the maximum the bar stays full, but the percentage passed on can exceed
        // 100.
        _progress->SetFill(maxValue > 0 ? _dirtyValue / static_cast<float>(maxValue) : 0.0f);
    }
    if (_text != nullptr) {
        _text->SetPercent(Percent(_dirtyValue, maxValue));
    }
}

::Platform::Engine::Vector3 ExtraBadgeContainerComponent::LettersTargetPosition() const {
    return Transform().Position();
}

// Tests the committed value, so additions still being animated do not count until their tween
// completes.
bool ExtraBadgeContainerComponent::HasCompletedHint() const { return _value >= MaxValue(); }

Tw::Tween ExtraBadgeContainerComponent::AnimationAddValue(std::int32_t add, float d) {
    if (_tweens == nullptr) {
        return {};
    }
    // Each step adds only its own increment, so overlapping additions sum up exactly.
    auto last = std::make_shared<float>(0.0f);
    // The tween runs from 0 to the increment, not between absolute values. For an add of 3 with
    // callbacks at 1.2 and 3, the shown value gains 1.2 and then 1.8. The shared pointer lets
    // copies of the callback go on from the same last value.
    Tw::Tween tween = _tweens->Value(0, static_cast<float>(add), d, [this, last](float v) {
        _dirtyValue += v - *last;
        *last = v;
        UpdateDirtyValue();
    });
    tween.OnComplete([this, add] {
        _value += add;
        if (Env() != nullptr && Env()->Storage() != nullptr) {
            Env()->Storage()->Player().Extra().AddValue(add).Save();
        }
    });
    tween.SetTarget(this);
    return tween;
}

Tw::Sequence ExtraBadgeContainerComponent::AnimationAdd(std::int32_t add, float d) {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    // The value tween sets the length; the wave and punches joined to it run alongside over the
    // same d.
    sequence.Append(AnimationAddValue(add, d));
    sequence.Join(AnimationWave(d));
    sequence.Join(AnimationPunch(d));
    if (_text != nullptr) {
        sequence.Join(_text->AnimationPunch(d));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ExtraBadgeContainerComponent::AnimationPunch(float d) {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    // The three shares add up to d: for d = 0.5 they last 0.1, 0.2 and 0.2. The last step ends at
    // scale 1 whatever the starting scale was.
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.9f, 0.2f * d));
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.05f, 0.4f * d));
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.0f, 0.4f * d));
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ExtraBadgeContainerComponent::AnimationWave(float d) {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    if (_waveSpawner != nullptr) {
        sequence.Append(_waveSpawner->AnimationWave(ColorPaletteType::Accent, d));
    } else {
        // A pause of the same length keeps the timing of callers unchanged when there is no wave.
        sequence.AppendInterval(d);
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ExtraBadgeContainerComponent::AnimationWarning(float d) {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    sequence.Append(AnimationPunch(d));
    if (_waveSpawner != nullptr) {
        sequence.Join(_waveSpawner->AnimationWave(ColorPaletteType::TopBackground, d));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ExtraBadgeContainerComponent::AnimationShow(float d) {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    if (_shown) {
        // Already shown, or being shown: the caller still gets a sequence of length d, so what it
        // chains afterwards starts at the usual time.
        sequence.AppendInterval(d);
    } else {
        // Set while building, not on completion, so a second call made during the animation only
        // waits and does not show the meter twice.
        _shown = true;
        if (Env() != nullptr && Env()->Storage() != nullptr) {
            Env()->Storage()->Player().Extra().SetShown().Save();
        }
        if (_canvasGroup != nullptr) {
            sequence.Append(Tw::TweenFade(*_tweens, *_canvasGroup, 1, d));
        }
        sequence.Join(Tw::TweenScale(*_tweens, Transform(), 1.0f, d).SetEase(Tw::Ease::OutBack));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ExtraBadgeContainerComponent::AnimationHide(float d) {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    if (!_shown) {
        sequence.AppendInterval(d);
    } else {
        // The stored flag is left alone, so hiding lasts only until the next Reinitialise, which
        // shows the meter again if _autoShow allows.
        _shown = false;
        if (_canvasGroup != nullptr) {
            sequence.Append(Tw::TweenFade(*_tweens, *_canvasGroup, 0, d));
        }
        sequence.Join(Tw::TweenScale(*_tweens, Transform(), 0.0f, d).SetEase(Tw::Ease::InBack));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ExtraBadgeContainerComponent::AnimationAddHint(Buttons::Hint::CountHintsComponent& countHints) {
    if (_tweens == nullptr) {
        return {};
    }
    // Read once before the record changes and captured below, so the shown value later loses
    // exactly what was committed here. With a maximum of 20, a committed 23 becomes 3 now and a
    // shown 23 becomes 3 in the callback.
    const std::int32_t maxValue = MaxValue();
    // The decision is stored at once; the animation only shows it.
    _value -= maxValue;
    if (Env() != nullptr && Env()->Storage() != nullptr) {
        Env()->Storage()->Player().Extra().SubMaxValue().Save();
    }

    Tw::Sequence sequence = _tweens->CreateSequence();
    if (_progress != nullptr) {
        sequence.Append(
                Tw::TweenScale(*_tweens, _progress->Transform(), 0.0f, ProgressHideDuration).SetEase(Tw::Ease::InBack));
    }
    sequence.AppendCallback([this, maxValue] {
        // Runs while the bar is at scale 0, so the drop is not seen as a jump. Subtracting, rather
        // than copying _value, keeps the shares of additions still in progress.
        _dirtyValue -= static_cast<float>(maxValue);
        UpdateDirtyValue();
        if (_progress != nullptr) {
            _progress->Transform().SetLocalScale({1, 1, 1});
        }
    });
    if (_waveSpawner != nullptr) {
        sequence.Append(_waveSpawner->AnimationWave(ColorPaletteType::ExtraLetterFieldBackground, AddHintWaveDuration));
    } else {
        sequence.AppendInterval(AddHintWaveDuration);
    }
    // The token grows for 0.5 s and flies for 0.5 s, longer than the 0.5 s wave, so the counter's
    // punch appended next starts after the flight has ended.
    if (_hintSpawner != nullptr) {
        sequence.Join(_hintSpawner->AnimationAddHint(countHints.Transform()));
    }
    // Made now, so the hint is granted and saved at once; only its punch waits for the token.
    sequence.Append(countHints.AnimationAddHint(AddHintPunchDuration));
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
