/*
 * Builds the promotion icon inside a container, with its measures worked out once from the
 * container's size; a later resize does not move the discs or the caption. The parts are added in
 * drawing order, from the ring up to the invisible press area, and linked to IconCrossComponent,
 * which fills in colours, picture and caption.
 */
#include "game/dialogs/cross/CrossPromoIconScene.hpp"

#include "game/dialogs/cross/IconCrossComponent.hpp"
#include "game/dialogs/cross/URLImageComponent.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs {

using namespace ::Platform::Engine;

IconCrossComponent& BuildCrossPromoIcon(GameObject& parent) {
    // Laid out in the container's rectangle: the round picture at the left, as high as the
    // container, and the caption beside it.
    const Vector2 size = parent.Transform().SizeDelta();
    // The lower limits keep the picture at least 60 units high and the icon wide enough for its
    // round part.
    const float height = std::max(size.y, 60.0f);
    const float width = std::max(size.x, height);
    // Built switched off, so that the icon wakes with its parts in place even under an active
    // parent.
    GameObject& root = parent.AddChild("IconCross");
    root.SetActive(false);
    root.Transform().Stretch();
    auto& cross = root.AddComponent<IconCrossComponent>();

    // Refresh switches this child and not the root, so the component itself stays active while no
    // promotion is cached.
    GameObject& container = root.AddChild("Container");
    container.Transform().Stretch();
    cross.container = &container;

    // Centre of the round part, measured from the container's middle: for 320 by 120 it is -160 +
    // 60 = -100, so the disc spans -160 to -40.
    const float discX = -width / 2 + height / 2;
    auto disc = [&](const char* name, float share) -> Image& {
        GameObject& o = container.AddChild(name);
        o.Transform().SetAnchoredPosition({discX, 0});
        o.Transform().SetSizeDelta({height * share, height * share});
        auto& image = o.AddComponent<Image>();
        image.SetSprite("art/ui/tile.svg");
        image.SetRaycastTarget(false);
        return image;
    };
    // The order sets which promotion colour each disc gets. At height 120 the ring, background and
    // picture measure 120, 103.2 and 86.4, so two even rims of 8.4 show.
    cross.backgrounds.push_back(&disc("Ring", 1.0f));
    cross.backgrounds.push_back(&disc("Background", 0.86f));

    GameObject& picture = container.AddChild("Picture");
    picture.Transform().SetAnchoredPosition({discX, 0});
    picture.Transform().SetSizeDelta({height * 0.72f, height * 0.72f});
    auto& pictureImage = picture.AddComponent<Image>();
    pictureImage.SetPreserveAspect(true);
    pictureImage.SetRaycastTarget(false);
    cross.icon = &picture.AddComponent<URLImageComponent>("art/ui/play.svg");

    const float captionWidth = width - height - 10;
    GameObject& caption = container.AddChild("Text");
    // Right-aligned in the container: for 320 by 120 the centre is 160 - 95 = 65 and the left edge
    // -30, 10 units from the disc.
    caption.Transform().SetAnchoredPosition({width / 2 - captionWidth / 2, 0});
    caption.Transform().SetSizeDelta({captionWidth, height});
    auto& text = caption.AddComponent<Text>();
    text.SetFontSize(std::min(34.0f, height * 0.3f));
    text.SetRaycastTarget(false);
    text.SetWordWrap(true);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Left);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    caption.AddComponent<Theme::TextSetColorFromPaletteComponent>(Theme::ColorPaletteType::PrimaryElement);
    cross.text = &text;

    // The press area over the whole icon; its click reaches the icon.
    GameObject& press = container.AddChild("Image");
    press.Transform().Stretch();
    // Fully transparent, yet it still takes taps. It is the last child and the other graphics
    // ignore taps, so a press anywhere on the icon lands here.
    press.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    press.AddComponent<ClickComponent>();
    root.SetActive(true);
    return cross;
}

}  // namespace Lantrove::GameSystem::Dialogs
