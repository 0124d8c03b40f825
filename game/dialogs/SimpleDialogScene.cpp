#include "game/dialogs/SimpleDialogScene.hpp"

#include "framework/focus/FocusDefaultComponent.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "game/dialogs/complete/KeyboardButtonsCompleteLevelComponent.hpp"
#include "game/dialogs/SimpleDialogController.hpp"
#include "game/system/ContainerDialogComponents.hpp"
#include "game/system/OpenDialogByClickComponents.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;
namespace UI = Tindrel::UI;
namespace Kit = Theme::Kit;

namespace {

constexpr Vector2 PanelSize{880, 720};
constexpr Vector2 ButtonSize{420, UI::Size::ButtonHeight};
constexpr float Pad = UI::Space::XLarge;
constexpr float TitleHeight = 104;

// A band across the panel `height` high whose top lies `top` below the panel's top.
GameObject& Band(GameObject& panel, const char* name, float top, float height) {
    GameObject& band = panel.AddChild(name);
    band.Transform().SetAnchors({0, 1}, {1, 1});
    band.Transform().SetPivot({0.5f, 1});
    band.Transform().SetAnchoredPosition({0, -top});
    band.Transform().SetSizeDelta({-2 * Pad, height});
    return band;
}

}  // namespace

SimpleDialogController& BuildSimpleDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("Simple");
    dialog.Transform().Stretch();
    auto& controller = dialog.AddComponent<SimpleDialogController>();
    GameObject& shading = dialog.AddChild("Shading");
    shading.Transform().Stretch();
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>();

    // The panel takes the taps on it, so they do not reach the shade.
    GameObject& container = dialog.AddChild("Container");
    container.Transform().SetSizeDelta(PanelSize);
    container.AddComponent<CanvasGroup>();
    Kit::DialogPanel(container);
    container.AddComponent<MovableScalableContainerDialogComponent>();

    GameObject& title = Band(container, "Title", Pad, TitleHeight);
    controller.title = &title.AddComponent<Localization::LocaleText>();
    Kit::Label(title, "", UI::FontSize::Title, ColorPaletteType::PrimaryElement, true, false);

    const float textTop = Pad + TitleHeight + UI::Space::Small;
    const float textHeight = PanelSize.y - textTop - Pad - ButtonSize.y - UI::Space::Large;
    GameObject& text = Band(container, "Text", textTop, textHeight);
    Kit::Label(text, "", UI::FontSize::Label, ColorPaletteType::SecondaryElement, false, false).SetWordWrap(true);
    controller.text = &text.AddComponent<Localization::LocaleText>();

    GameObject& ok = Kit::PrimaryButton(container, "OK", {0, -PanelSize.y * 0.5f + Pad + ButtonSize.y * 0.5f},
                                        ButtonSize, "BUTTON.OK");
    ok.AddComponent<CloseDialogByClick>();
    // OK is the dialog's main button: the keyboard's focus starts there, and Enter presses it
    // also when the dialog came up after a drag on the dial (no focus ring then).
    ok.AddComponent<Tindrel::GameSystem::FocusDefaultComponent>();
    auto& keys = container.AddComponent<CompleteLevel::KeyboardButtonsCompleteLevelComponent>();
    keys.play = &ok;
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs
