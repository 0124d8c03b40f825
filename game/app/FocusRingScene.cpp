#include "game/app/FocusRingScene.hpp"

#include "framework/focus/FocusNavigatorComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"

namespace Lantrove::GameSystem {

using namespace ::Platform::Engine;

namespace {

// Canvas units (1080 x 1920 reference): visible at a phone's size, quiet at a desktop's.
constexpr float RingThickness = 8;
constexpr float RingPadding = 10;

void Edge(GameObject& ring, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
    GameObject& edge = ring.AddChild(name);
    edge.Transform().SetAnchors(anchorMin, anchorMax);
    edge.Transform().SetPivot(pivot);
    edge.Transform().SetAnchoredPosition({0, 0});
    edge.Transform().SetSizeDelta(size);
    edge.AddComponent<Image>().SetRaycastTarget(false);
    edge.AddComponent<Theme::ImageSetColorFromPaletteComponent>(Theme::ColorPaletteType::SecondAccent);
}

}  // namespace

void BuildKeyboardFocus(GameObject& canvas) {
    GameObject& ring = canvas.AddChild("FocusRing");
    Edge(ring, "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, RingThickness});
    Edge(ring, "Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, RingThickness});
    Edge(ring, "Left", {0, 0}, {0, 1}, {0, 0.5f}, {RingThickness, 0});
    Edge(ring, "Right", {1, 0}, {1, 1}, {1, 0.5f}, {RingThickness, 0});
    auto& navigator = canvas.AddComponent<Tindrel::GameSystem::FocusNavigatorComponent>();
    navigator.ring = &ring;
    navigator.ringPadding = RingPadding;
}

}  // namespace Lantrove::GameSystem
