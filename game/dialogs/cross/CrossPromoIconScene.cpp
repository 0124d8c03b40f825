#include "game/dialogs/cross/CrossPromoIconScene.hpp"

#include "game/dialogs/cross/IconCrossComponent.hpp"
#include "game/dialogs/cross/URLImageComponent.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs {

using namespace ::Platform::Engine;

IconCrossComponent& BuildCrossPromoIcon(GameObject& parent) {
    GameObject& root = parent.AddChild("IconCross");
    root.Transform().Stretch();
    auto& cross = root.AddComponent<IconCrossComponent>();

    GameObject& container = root.AddChild("Container");
    container.Transform().Stretch();
    cross.container = &container;

    auto disc = [&container](const char* name, float size) -> Image& {
        GameObject& o = container.AddChild(name);
        o.Transform().SetAnchoredPosition({0, 30});
        o.Transform().SetSizeDelta({size, size});
        auto& image = o.AddComponent<Image>();
        image.SetSprite("art/ui/tile.svg");
        image.SetRaycastTarget(false);
        return image;
    };
    cross.backgrounds.push_back(&disc("Ring", 230));
    cross.backgrounds.push_back(&disc("Background", 200));

    GameObject& picture = container.AddChild("Picture");
    picture.Transform().SetAnchoredPosition({0, 30});
    picture.Transform().SetSizeDelta({170, 170});
    auto& pictureImage = picture.AddComponent<Image>();
    pictureImage.SetPreserveAspect(true);
    pictureImage.SetRaycastTarget(false);
    cross.icon = &picture.AddComponent<URLImageComponent>("art/ui/play.svg");

    GameObject& caption = container.AddChild("Text");
    caption.Transform().SetAnchoredPosition({0, -120});
    caption.Transform().SetSizeDelta({320, 60});
    auto& text = caption.AddComponent<Text>();
    text.SetFontSize(34);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    caption.AddComponent<Theme::TextSetColorFromPaletteComponent>(Theme::ColorPaletteType::PrimaryElement);
    cross.text = &text;

    // The press area over the whole icon; its click reaches the icon.
    GameObject& press = container.AddChild("Image");
    press.Transform().Stretch();
    press.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    press.AddComponent<ClickComponent>();
    return cross;
}

}  // namespace Lantrove::GameSystem::Dialogs
