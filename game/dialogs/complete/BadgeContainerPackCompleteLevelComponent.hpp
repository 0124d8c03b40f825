#pragma once
// The pack badge of the pack completion dialog: the pack's icon, its name, its progress bar and,
// for an endless pack, the number of loops done. Its step fills the bar by the level just
// completed; a level that closes the pack (or a loop) turns the icon into the complete colour
// and then, unless it was the last pack, into the next pack's icon and name.
#include "game/core/BaseGameComponent.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelData.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::Localization {
class LocaleText;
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

class BadgeContainerPackCompleteLevelComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;
    using WaveSpawner = Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>;

    static constexpr float ShowDuration = 0.5f;
    static constexpr float FillDuration = 0.3f;
    static constexpr float PunchDuration = 0.5f;
    static constexpr float ShrinkDuration = 0.1f;
    static constexpr float SwapDuration = 0.25f;
    static constexpr float TitleDuration = 0.5f;

    // Shows the pack before the level: opacity 0, the bar at the share done, the pack's icon
    // and name, the loop number only for an endless pack.
    void Reset(const SimpleCompleteLevelData& data);
    // From 2 world units above at opacity 0 back to its place, fading in.
    Sequence AnimationShow(float d);
    // The level's step (see the class comment).
    Sequence AnimationStep();

    bool LastLevel() const { return _lastLevel; }
    bool LastPack() const { return _lastPack; }
    bool Infinity() const { return _infinity; }

    // Scene parts (children of the badge).
    Localization::LocaleText* title = nullptr;       // the pack's name; its object has a CanvasGroup
    ::Platform::Engine::GameObject* loop = nullptr;  // the loop number's container, shown for endless packs
    ::Platform::Engine::Text* loopNumber = nullptr;  // the number in it

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    std::string IconOf(std::int32_t packId) const;
    Sequence AnimationTitleHide(float d, std::string nextKey);
    Sequence AnimationTitleShow(float d);
    Sequence AnimationWave(Theme::ColorPaletteType color, float d);

    IconCompleteLevelComponent* _icon = nullptr;
    ProgressbarCompleteLevelComponent* _bar = nullptr;
    WaveSpawner* _waves = nullptr;
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    std::optional<::Platform::Engine::Vector3> _rest;       // the badge's local position at rest
    std::optional<::Platform::Engine::Vector3> _titleRest;  // the title's
    SimpleCompleteLevelData _data;
    bool _lastLevel = false;
    bool _lastPack = false;
    bool _infinity = false;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
