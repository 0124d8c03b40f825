/*
 * Builds the dialog's object tree in code, from the outside in, and answers its controller with
 * the text already wired, so Init can be called straight away. Rounded shapes are put together
 * from plain bars and discs, and they take their colours from the palette instead of fixed values.
 * Painted shapes and labels let pointer hits through, while separate transparent images receive
 * the taps. A part that should react to taps therefore needs such an image of its own.
 */
#include "game/dialogs/SimpleDialogScene.hpp"

#include "game/dialogs/SimpleDialogController.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/ContainerDialogComponents.hpp"
#include "game/system/OpenDialogByClickComponents.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;

namespace {

constexpr Vector2 PanelSize{880, 640};
constexpr Vector2 ButtonSize{420, 132};
constexpr float PanelRadius = 48;

// Anchors at the parent's opposite corners with no size difference make the object follow the
// parent's size, whatever it becomes later.
void Stretch(GameObject& object) {
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetSizeDelta({0, 0});
}

GameObject& Child(GameObject& parent, const char* name, Vector2 size, Vector2 position = {0, 0}) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetSizeDelta(size);
    child.Transform().SetAnchoredPosition(position);
    return child;
}

void Paint(GameObject& object, const char* sprite, ColorPaletteType color, float alpha = 1) {
    // Decoration must not catch the pointer, or it would take the taps meant for the transparent
    // image of the button or panel it belongs to.
    object.AddComponent<Image>(sprite).SetRaycastTarget(false);
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color).SetAlpha(alpha);
}

Text& Label(GameObject& object, float size, ColorPaletteType color, bool bold) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    object.AddComponent<Theme::TextSetColorFromPaletteComponent>(color);
    return text;
}

// A pill-shaped primary button: a bar between two discs of the accent, the press overlay and
// the bold label of `key`.
GameObject& PillButton(GameObject& parent, const char* name, Vector2 position, const char* key) {
    GameObject& button = Child(parent, name, ButtonSize, position);
    // The discs are as wide as the button is high. For 420 by 132 the bar is 288 wide and the disc
    // centres sit at -144 and 144, on the bar's ends, so the whole pill is again 420 wide.
    const float h = ButtonSize.y;
    Paint(Child(button, "Bar", {ButtonSize.x - h, h}), "", ColorPaletteType::Accent);
    Paint(Child(button, "Left", {h, h}, {-(ButtonSize.x - h) * 0.5f, 0}), "art/ui/dial.svg", ColorPaletteType::Accent);
    Paint(Child(button, "Right", {h, h}, {(ButtonSize.x - h) * 0.5f, 0}), "art/ui/dial.svg", ColorPaletteType::Accent);
    GameObject& overlay = button.AddChild("Image");
    Stretch(overlay);
    // Fully transparent at rest, yet still the button's hit area, as neither the painted shapes
    // nor the label take hits.
    overlay.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    overlay.AddComponent<ClickComponent>();
    GameObject& label = button.AddChild("Label");
    Stretch(label);
    Label(label, h * 0.42f, ColorPaletteType::AccentElement, true);
    label.AddComponent<Localization::LocaleText>(key);
    return button;
}

}  // namespace

SimpleDialogController& BuildSimpleDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("Simple");
    Stretch(dialog);
    auto& controller = dialog.AddComponent<SimpleDialogController>();
    // Added ahead of the container so that it lies behind the panel and gets only the taps that
    // miss it.
    GameObject& shading = dialog.AddChild("Shading");
    Stretch(shading);
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>();

    GameObject& container = Child(dialog, "Container", PanelSize);
    container.AddComponent<CanvasGroup>();
    container.AddComponent<MovableScalableContainerDialogComponent>();
    // A rounded panel: two crossing bars and a disc in each corner, opaque so that no seam
    // shows where they overlap. It takes the taps, so they do not reach the shade.
    GameObject& panel = container.AddChild("Panel");
    Stretch(panel);
    panel.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    const float r = PanelRadius;
    Paint(Child(panel, "Wide", {PanelSize.x, PanelSize.y - 2 * r}), "", ColorPaletteType::SimpleBackground);
    Paint(Child(panel, "Tall", {PanelSize.x - 2 * r, PanelSize.y}), "", ColorPaletteType::SimpleBackground);
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            // Each disc's centre lies one radius in from both edges. With 880 by 640 and a radius
            // of 48 that is 392 across and 272 up or down, where the ends of the two bars meet.
            const Vector2 at{sx * (PanelSize.x * 0.5f - r), sy * (PanelSize.y * 0.5f - r)};
            Paint(Child(panel, "Corner", {2 * r, 2 * r}, at), "art/ui/dial.svg", ColorPaletteType::SimpleBackground);
        }
    }

    // The text is 760 by 338, centred 86 above the middle, so it reaches from -83 to 255. The
    // button below ends at -132, which leaves a gap of 49. Changing the button's height moves and
    // resizes the text with it.
    GameObject& text = Child(container, "Text", {PanelSize.x - 120, PanelSize.y - ButtonSize.y - 170},
                             {0, ButtonSize.y * 0.5f + 20});
    Label(text, 48, ColorPaletteType::PrimaryElement, false).SetWordWrap(true);
    text.GetComponent<Text>()->SetBestFit(true, 24);
    // Init only logs an error while this pointer is null, so it has to be set before the
    // controller is handed out.
    controller.text = &text.AddComponent<Localization::LocaleText>();

    GameObject& ok = PillButton(container, "OK", {0, -PanelSize.y * 0.5f + ButtonSize.y * 0.5f + 56}, "BUTTON.OK");
    ok.AddComponent<CloseDialogByClick>();
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs
