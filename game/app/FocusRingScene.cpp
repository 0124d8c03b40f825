#include "game/app/FocusRingScene.hpp"

#include "framework/focus/FocusNavigatorComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem {

using namespace ::Platform::Engine;

namespace {

// Canvas units (1080 x 1920 reference): visible at a phone's size, quiet at a desktop's.
constexpr float RingThickness = 8;
constexpr float RingPadding = 10;

}  // namespace

void BuildKeyboardFocus(GameObject& canvas) {
    // One pill ring, the shape of the buttons and discs it goes around.
    GameObject& ring = canvas.AddChild("FocusRing");
    Theme::Kit::FocusRing(ring, RingThickness);
    auto& navigator = canvas.AddComponent<Tindrel::GameSystem::FocusNavigatorComponent>();
    navigator.ring = &ring;
    navigator.ringPadding = RingPadding;
}

}  // namespace Lantrove::GameSystem
