#pragma once
// Builders of the game screen's controls, for the screen's scene builder. Each makes one
// control under `parent`, sized for the 1080x1920 reference canvas and centred on its
// anchors; the caller places it (anchors, anchored position) or stretches it over a region
// of any size: the parts sit on a Body that keeps the control's shape (square for the round
// controls, a 640:150 pill for the badge) centred in whatever rectangle the control gets, and
// follow its size. The caller wires the answers into the game controller. Colours come from
// palette types, texts from the dictionaries.
//
//   Hint           HintGameButtonComponent; Body: Disc, Image (ClickComponent), Icon,
//                  Badge (CountHintsComponent: Waves, Disc, Count)
//   VideoHint      VideoHintComponent (ShowHideAnimation, hidden until due); Body: Disc, Image, Icon
//   Shuffle        ShuffleGameButtonComponent; Body: Disc, Image, Icon
//   DebugCheat     DebugCheatGameButtonComponent; Body: Disc, Image, Icon
//   Extra          ExtraBadgeContainerComponent (the hint-token context on it, ExtraInfoComponent);
//                  Body: Waves, Disc, Track, Bar (ProgressbarExtraBadgeComponent), Inner,
//                  Text (TextExtraBadgeComponent), Spawner (TempHintSpawnerExtraBadgeComponent),
//                  Info (the tap area)
//   Badge          BadgeContainerGameComponent; Body: Panel, Left, Right, Icon, Title, Track,
//                  Progress
//
// The hint tokens fly in `flights`, which should be drawn above the hint button (a late child
// of the screen). Hide animations: the bottom controls move down, the badge and the extra
// meter shrink (MoveYHideAnimationGameComponent / ScaleHideAnimationGameComponent on each
// control's root; collect them with GetComponent<BaseHideAnimationGameComponent>()).
#include <vector>

namespace Platform::Engine {
class GameObject;
}
namespace Lantrove::GameSystem::Screens::Game::Components {
namespace Buttons {
class ShuffleGameButtonComponent;
class DebugCheatGameButtonComponent;
namespace Hint {
class HintGameButtonComponent;
}
namespace VideoHint {
class VideoHintComponent;
}
}  // namespace Buttons
namespace Extra {
class ExtraBadgeContainerComponent;
}
namespace Badge {
class BadgeContainerGameComponent;
}
namespace HideAnimation {
class BaseHideAnimationGameComponent;
}
}  // namespace Lantrove::GameSystem::Screens::Game::Components

namespace Lantrove::GameSystem::Screens::Game::Components {

// Reference sizes (1080x1920 canvas).
inline constexpr float IconButtonSize = 150;
inline constexpr float ExtraMeterSize = 150;
inline constexpr float BadgeWidth = 640;
inline constexpr float BadgeHeight = 150;

Buttons::Hint::HintGameButtonComponent& BuildHintButton(::Platform::Engine::GameObject& parent);
Buttons::VideoHint::VideoHintComponent& BuildVideoHintButton(::Platform::Engine::GameObject& parent);
Buttons::ShuffleGameButtonComponent& BuildShuffleButton(::Platform::Engine::GameObject& parent);
Buttons::DebugCheatGameButtonComponent& BuildDebugCheatButton(::Platform::Engine::GameObject& parent);
Extra::ExtraBadgeContainerComponent& BuildExtraMeter(::Platform::Engine::GameObject& parent,
                                                     ::Platform::Engine::GameObject& flights);
Badge::BadgeContainerGameComponent& BuildTitleBadge(::Platform::Engine::GameObject& parent);

// What the screen's builder wires into the game controller; the builders below fill it.
struct GameControls {
    Buttons::Hint::HintGameButtonComponent* hint = nullptr;
    Buttons::VideoHint::VideoHintComponent* videoHint = nullptr;
    Buttons::ShuffleGameButtonComponent* shuffle = nullptr;
    Buttons::DebugCheatGameButtonComponent* debugCheat = nullptr;
    Extra::ExtraBadgeContainerComponent* extra = nullptr;
    Badge::BadgeContainerGameComponent* badge = nullptr;
    // In the order built: what moves away when a level completes.
    std::vector<HideAnimation::BaseHideAnimationGameComponent*> hideAnimations;
};

// The controls beside the dial, each stretched over its own cell: the shuffle button in
// `left`, the hint button in `right` (with the tutorial hand that taps on it), the extra meter
// in `leftUpper` and the video hint in `rightUpper`. The hint tokens fly in `flights`.
void BuildBottomControls(::Platform::Engine::GameObject& left, ::Platform::Engine::GameObject& right,
                         ::Platform::Engine::GameObject& leftUpper, ::Platform::Engine::GameObject& rightUpper,
                         ::Platform::Engine::GameObject& flights, GameControls& controls);
// The title badge stretched over the middle of the top bar (the ends are left to the back and
// settings buttons); with `withDebugCheat` the tester's button in the bar's right end.
void BuildTopControls(::Platform::Engine::GameObject& top, bool withDebugCheat, GameControls& controls);

}  // namespace Lantrove::GameSystem::Screens::Game::Components
