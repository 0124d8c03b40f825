/*
 * Assembles the object tree of the tutorial hand: a stretched root holding TutorialComponent, a
 * hand picture below it and a ring below the hand. The root's component switches the hand object
 * on and off, and the ring goes with it as its child. The hand and the ring take no raycasts, so
 * they do not block taps on what they point at.
 */
#include "game/screen/tutorial/TutorialBuilder.hpp"

#include "framework/animations/BlinkAnimation.hpp"
#include "game/screen/tutorial/PointerComponent.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"

namespace Lantrove::GameSystem::Screens::Common {

using namespace ::Platform::Engine;

TutorialComponent& BuildTutorialPointer(GameObject& parent, const TutorialPointerSettings& settings) {
    GameObject& root = parent.AddChild("Tutorial");
    root.Transform().Stretch();
    auto& tutorial = root.AddComponent<TutorialComponent>();

    GameObject& pointer = root.AddChild("Pointer");
    pointer.Transform().SetSizeDelta({settings.handSize, settings.handSize});
    // The fingertip of the picture: 64 px from the left, 12 px from the top of 128.
    pointer.Transform().SetPivot({0.5f, 116.0f / 128.0f});
    auto& hand = pointer.AddComponent<Image>("art/ui/hand.svg");
    hand.SetRaycastTarget(false);
    hand.SetPreserveAspect(true);
    pointer.AddComponent<Theme::ImageSetColorFromPaletteComponent>(Theme::ColorPaletteType::White);
    pointer.AddComponent<PointerComponent>();

    // The tap's ring at the fingertip.
    GameObject& click = pointer.AddChild("Click");
    // Anchored at the same fraction as the hand's pivot, (128 - 12) / 128 from the bottom, so the
    // ring stays on the fingertip at any handSize.
    click.Transform().SetAnchors({0.5f, 116.0f / 128.0f}, {0.5f, 116.0f / 128.0f});
    // With the default handSize of 170 the ring's box is 85 across, and the blink scales it from
    // 34 to 110.5.
    click.Transform().SetSizeDelta({settings.handSize * 0.5f, settings.handSize * 0.5f});
    auto& ring = click.AddComponent<Image>("art/ui/dial.svg");
    ring.SetRaycastTarget(false);
    click.AddComponent<Tindrel::Animations::BlinkAnimation>(Tindrel::Animations::BlinkAnimation::Settings{
            .startScale = 0.4f,
            .finishScale = 1.3f,
            .startColor = Color::White().WithAlpha(0.7f),
            .finishColor = Color::White().WithAlpha(0),
    });
    pointer.SetActive(false);
    return tutorial;
}

}  // namespace Lantrove::GameSystem::Screens::Common
