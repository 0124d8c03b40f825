/*
 * Keeps the hint number in step with the stored count. A grant or spend made here moves the raw
 * stage, builds a punch and then writes the store; a change made elsewhere arrives as a signal,
 * and the gap between the store and the raw stage becomes one more punch. Each of these punches
 * carries the callback that moves the prepared stage and redraws the text. Reinitialise finishes
 * running punches and reloads the count from the store.
 */
#include "game/screen/controls/CountHintsComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/animations/TweenHelper.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/theme/PaletteWave.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"
#include "platform/core/Log.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>
#include <string>

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint {

namespace Tw = ::Platform::Tween;

void CountHintsComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _text = Tindrel::Components::InjectFromChildren<Theme::TextSetColorFromPaletteComponent>(in);
    _spawner = Tindrel::Components::InjectFromChildren<WaveSpawner>(in);
    // The label is reached through the palette component, so a text without one is not found.
    if (_text != nullptr) {
        _label = _text->Object().GetComponent<::Platform::Engine::Text>();
    }
    if (_label == nullptr) {
        LOG_ERROR("hint counter '{}' has no text to show its number", Object().Name());
    }
}

void CountHintsComponent::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::CountHintsUpdateSignal>([this] { OnHintsUpdate(); });
    AddGlobalSubscriber<Tindrel::Environment::StatusVideoUpdateSignal>([this] { UpdateText(); });
    AddGlobalSubscriber<Tindrel::Environment::NotCylonUpdateSignal>([this] { UpdateText(); });
}

void CountHintsComponent::Reinitialise() {
    // Must come before the count is set: a punch callback running later would add its change on
    // top of the freshly loaded number.
    CompleteOwnTweens();
    Transform().SetLocalScale({1, 1, 1});
    const std::int32_t stored = StoredHints();
    _countHints.Set(stored, true, true);
    UpdateText();
}

void CountHintsComponent::CompleteOwnTweens() {
    if (_tweens != nullptr) {
        Tindrel::Animations::TweenHelper::FullComplete(*_tweens, this);
    }
}

std::int32_t CountHintsComponent::StoredHints() const {
    if (Env() == nullptr || Env()->Storage() == nullptr) {
        return 0;
    }
    return Env()->Storage()->Player().Hints().CountSimpleHints();
}

void CountHintsComponent::SaveStoredHints(std::int32_t add) {
    if (Env() == nullptr || Env()->Storage() == nullptr) {
        return;
    }
    Env()->Storage()->Player().Hints().AddSimpleHints(add).Save();
}

// During a spend raw 0 and prepared 1 give false; during a grant raw 1 and prepared 0 also give
// false until the callback runs.
bool CountHintsComponent::HasHints() const { return std::min(_countHints.RawValue(), _countHints.PreparedValue()) > 0; }

bool CountHintsComponent::CanShowAd() const {
    // A true answer also proves Env() is set, which UpdateText relies on when it asks for
    // Advertising.
    if (!showAd || Env() == nullptr || Env()->Storage() == nullptr) {
        return false;
    }
    return Env()->Storage()->Player().Common().IsNotCylon();
}

void CountHintsComponent::UpdateText() {
    const std::int32_t shown = _countHints.PreparedValue();
    if (shown > 0) {
        _shownText = std::to_string(shown);
    } else if (CanShowAd() && Env()->Advertising() != nullptr && Env()->Advertising()->IsLoadedRewardedVideo()) {
        _shownText = AdText;
    } else {
        _shownText = "0";
    }
    if (_label != nullptr) {
        _label->SetText(_shownText);
    }
}

std::function<void()> CountHintsComponent::AddHints(std::int32_t add) {
    _countHints.SetRawValue(_countHints.RawValue() + add);
    // The prepared value is read when the callback runs, not captured now, so overlapping punches
    // add up.
    return [this, add] {
        _countHints.SetPreparedValue(_countHints.PreparedValue() + add);
        UpdateText();
    };
}

Tw::Sequence CountHintsComponent::AnimationPunch(float d, std::function<void()> action) {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.9f, 0.2f * d));
    sequence.AppendCallback(std::move(action));
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.05f, 0.4f * d));
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.0f, 0.4f * d));
    // This target is how CompleteOwnTweens finds the punch.
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence CountHintsComponent::AnimationAddHint(float d) {
    Tw::Sequence sequence = AnimationPunch(d, AddHints(+1));
    if (!addHintSound.empty() && Env() != nullptr && Env()->Sound() != nullptr) {
        auto* sound = Env()->Sound();
        // The offset equals the length of the punch's first tween; change both together.
        sequence.InsertCallback(0.2f * d, sound->PlayForTween(sound->Clip(addHintSound)));
    }
    if (_spawner != nullptr && _text != nullptr) {
        sequence.Insert(0, _spawner->AnimationWave(_text->ColorType(), d));
    }
    // Saved after AddHints has raised the raw stage, so an update signal finds no difference. The
    // other order would show store 4 against raw 3 and count the hint twice.
    SaveStoredHints(+1);
    return sequence;
}

Tw::Sequence CountHintsComponent::AnimationSubHint(float d) {
    Tw::Sequence sequence = AnimationPunch(d, AddHints(-1));
    SaveStoredHints(-1);
    return sequence;
}

void CountHintsComponent::OnHintsUpdate() {
    // Measured against the raw stage, so changes still in flight are not added again: with store
    // 5, raw 3 and prepared 2, the difference is 2, and the pending +1 brings the number to 5.
    const std::int32_t difference = StoredHints() - _countHints.RawValue();
    if (difference != 0) {
        AnimationPunch(0.5f, AddHints(difference));
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint
