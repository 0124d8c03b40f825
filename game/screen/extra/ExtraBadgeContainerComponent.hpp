#pragma once
// The extra-word meter. Each letter of a new extra word adds one unit; when the meter holds its
// maximum (the extra record's MaxValue) the game controller turns the maximum into a hint, shown
// as a token flying to the hint counter. Two values: `_value` is what has been committed (and
// stored in the extra record), `_dirtyValue` what is shown; it runs towards `_value` while the
// add animations play, so overlapping flights each add their own share. Hidden until the first
// extra word of the player (or from the start once that happened, if the scene allows).
#include "game/core/BaseGameComponent.hpp"
#include "game/screen/preview/IExtraLettersTarget.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::Theme {
struct PaletteWave;
}
namespace Tindrel::Animations {
template <class TWave>
class WaveSpawnerComponent;
}
namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint {
class CountHintsComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class ProgressbarExtraBadgeComponent;
class TextExtraBadgeComponent;
class TempHintSpawnerExtraBadgeComponent;

class ExtraBadgeContainerComponent final : public BaseGameComponent,
                                           public DialPanel::TempLettersSpawner::IExtraLettersTarget {
public:
    using WaveSpawner = Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>;

    bool HasCompletedHint() const;
    // Adds `add` to the shown value over d, step by step; at the end commits it to the meter
    // and the extra record and saves.
    ::Platform::Tween::Tween AnimationAddValue(std::int32_t add, float d);
    // AnimationAddValue with a wave of the accent colour, a punch of the meter and of its text.
    ::Platform::Tween::Sequence AnimationAdd(std::int32_t add, float d);
    // 0.9 in 0.2 d, 1.05 in 0.4 d, 1 in 0.4 d.
    ::Platform::Tween::Sequence AnimationPunch(float d);
    ::Platform::Tween::Sequence AnimationWarning(float d);
    ::Platform::Tween::Sequence AnimationWave(float d);
    ::Platform::Tween::Sequence AnimationShow(float d);
    ::Platform::Tween::Sequence AnimationHide(float d);
    // The full meter turns into one hint: the maximum is taken off at once (and stored, and the
    // hint granted and saved at once); the bar empties, a wave plays while the token flies to
    // `countHints`, whose number then punches up.
    ::Platform::Tween::Sequence AnimationAddHint(Buttons::Hint::CountHintsComponent& countHints);
    void UpdateDirtyValue();

    // What the extra word's letter flights see: the meter's centre, its show animation, one
    // AnimationAdd per arriving letter.
    ::Platform::Engine::Vector3 LettersTargetPosition() const override;
    ::Platform::Tween::Tween AnimationShowForLetters(float duration) override { return AnimationShow(duration); }
    ::Platform::Tween::Tween AnimationAddForLetters(std::int32_t add, float duration) override {
        return AnimationAdd(add, duration);
    }

    std::int32_t Value() const { return _value; }
    float DirtyValue() const { return _dirtyValue; }
    bool Shown() const { return _shown; }
    std::int32_t MaxValue() const;
    // The whole percentage shown for `dirtyValue` on a meter of `maxValue` (0 when the maximum
    // is not positive): floor(round-half-even(dirtyValue) * 100 / maxValue).
    static std::int32_t Percent(float dirtyValue, std::int32_t maxValue);

    // Scene setting: whether the meter may start visible (once the player has seen it).
    bool _autoShow = true;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;

private:
    void SetShownState(bool shown);

    WaveSpawner* _waveSpawner = nullptr;                         // optional
    TempHintSpawnerExtraBadgeComponent* _hintSpawner = nullptr;  // optional
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;     // on the own object
    ProgressbarExtraBadgeComponent* _progress = nullptr;
    TextExtraBadgeComponent* _text = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
    std::int32_t _value = 0;
    float _dirtyValue = 0;
    bool _shown = false;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
