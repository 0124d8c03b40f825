#pragma once
// The month badge of the daily completion dialog: the hidden-month picture and the bar of the
// month's completed days. The player record already counts the day just completed, so the bar
// starts one day short; its step adds that day, and the day that completes the month turns the
// picture into the month's award.
#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <optional>
#include <string>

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

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class IconCompleteLevelComponent;
class ProgressbarCompleteLevelComponent;

class BadgeContainerDailyCompleteLevelComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using WaveSpawner = Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>;

    static constexpr float FillDuration = 0.3f;
    static constexpr float PunchDuration = 0.5f;
    static constexpr float ShrinkDuration = 0.1f;
    static constexpr float SwapDuration = 0.25f;

    void Reset(std::int32_t globalMonth);
    // From 2 world units above at opacity 0 back to its place, fading in.
    Sequence AnimationShow(float d);
    Sequence AnimationStep();

    std::int32_t Value() const { return _value; }
    std::int32_t Max() const { return _max; }
    bool MonthCompleted() const { return _monthCompleted; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    Sequence AnimationWave(Theme::ColorPaletteType color, float d);
    std::string ArtPath(const std::string& name) const;

    IconCompleteLevelComponent* _icon = nullptr;
    ProgressbarCompleteLevelComponent* _bar = nullptr;
    WaveSpawner* _waves = nullptr;
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    std::optional<::Platform::Engine::Vector3> _rest;
    std::int32_t _globalMonth = 0;
    std::int32_t _value = 0;
    std::int32_t _max = 1;
    bool _monthCompleted = false;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
