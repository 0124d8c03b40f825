/*
 * Builds two question dialogs, rate-us and confirm, from one shared layout: a shade, a panel that
 * scales with the window, a badge, a title, a text and two answers. The helpers work on the panel
 * that PanelDialog returns, and their positions all derive from the constants below, measured from
 * the panel's centre. The builders differ in the texts, the icon and what the answers do. Both
 * buttons must exist before SameSizeAnswers looks them up by name.
 */
#include "game/dialogs/minor/MinorDialogsScene.hpp"

#include "game/dialogs/DialogSceneParts.hpp"
#include "game/dialogs/ScaleToFitLayout.hpp"
#include "game/dialogs/minor/ConfirmDialogController.hpp"
#include "game/dialogs/minor/RateUsDialogController.hpp"
#include "game/system/ContainerDialogComponents.hpp"
#include "game/system/OpenDialogByClickComponents.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/SharedFontSizeComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <string>

namespace Lantrove::GameSystem::Dialogs::Minor {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

namespace UI = Tindrel::UI;
namespace Kit = Theme::Kit;

constexpr Vector2 PanelSize{940, 800};
constexpr float Pad = UI::Space::XLarge;
// Two buttons and the Medium gap between them fill exactly the panel's width less a Pad on either
// side.
constexpr Vector2 ButtonSize{(PanelSize.x - 2 * Pad - UI::Space::Medium) / 2, UI::Size::ButtonHeight};
constexpr float BadgeSide = 168;
// The panel's bottom edge is at -400; adding Pad and half a button's height gives the centre of
// the button row.
constexpr float ButtonsY = -PanelSize.y * 0.5f + Pad + ButtonSize.y * 0.5f;
// Half a button plus half the gap, used with both signs. The outer edge then falls at 470 - Pad,
// in line with the title and text.
constexpr float ButtonsX = (ButtonSize.x + UI::Space::Medium) * 0.5f;

// The dialog's root with its shade and the raised panel it flies in on; answers the panel.
GameObject& PanelDialog(GameObject& dialog) {
    Stretch(dialog);
    GameObject& shading = dialog.AddChild("Shading");
    Stretch(shading);
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>();
    GameObject& container = dialog.AddChild("Container");
    Stretch(container);
    container.AddComponent<CanvasGroup>();
    container.AddComponent<MovableScalableContainerDialogComponent>();
    // The window fit gets an object of its own, so that it and the container's show and hide
    // animation do not both drive one object's scale.
    GameObject& fit = Child(container, "Fit", PanelSize);
    // Grows little past its size: a question stays a panel in a large window.
    fit.AddComponent<ScaleToFitLayout>(PanelSize, 0.94f, 1.1f);
    RoundedPanel(fit, UI::Radius::Large);
    return fit;
}

// The round badge at the top of the panel: a disc of the star colours with `icon` on it.
void Badge(GameObject& panel, const std::string& icon) {
    GameObject& badge = Child(panel, "Badge", {BadgeSide, BadgeSide}, {0, PanelSize.y * 0.5f - Pad - BadgeSide * 0.5f});
    Pill(badge, ColorPaletteType::StarBackground);
    Picture(Part(badge, "Icon", {0.24f, 0.24f}, {0.76f, 0.76f}), icon, ColorPaletteType::StarElement);
}

// The title under the badge and the text under it, down to the buttons.
Localization::LocaleText& Texts(GameObject& panel, const std::string& title, const std::string& text) {
    // The last 50 is half the title's height of 100, since positions are centres: 400 - 168 - 50
    // puts it at 182 less Pad and the Medium gap. Change it together with the height below and the
    // 50 in `top`.
    const float titleY = PanelSize.y * 0.5f - Pad - BadgeSide - UI::Space::Medium - 50;
    GameObject& heading = Child(panel, "Title", {PanelSize.x - 2 * Pad, 100}, {0, titleY});
    Kit::Label(heading, title, UI::FontSize::Title, ColorPaletteType::PrimaryElement, true);
    const float top = titleY - 50 - UI::Space::Small;
    const float bottom = ButtonsY + ButtonSize.y * 0.5f + UI::Space::Large;
    // The text takes whatever is left between title and buttons: its height is the distance from
    // top to bottom and its centre their midpoint. A taller badge or button shrinks it, and top
    // must stay above bottom.
    GameObject& body = Child(panel, "Text", {PanelSize.x - 2 * Pad, top - bottom}, {0, (top + bottom) * 0.5f});
    Kit::Label(body, text, UI::FontSize::Label, ColorPaletteType::SecondaryElement, false).SetWordWrap(true);
    // Relies on the label helper having put the LocaleText on this same object. The confirm dialog
    // keeps the result to change its question; the rate-us text is fixed, so its caller drops it.
    return *body.GetComponent<Localization::LocaleText>();
}

// The two answers side by side at one size: best fit alone drew a long answer small beside a
// large short one ("Pas maintenant" and "Noter").
void SameSizeAnswers(GameObject& panel, const char* no, const char* yes) {
    auto& shared = panel.AddComponent<Localization::SharedFontSizeComponent>();
    shared.fontSize = ButtonSize.y * 0.4f;
    for (const char* answer : {no, yes}) {
        // The path is the button's object name plus its label child, such as "No/Label". The
        // result is used unchecked, so a renamed button must be renamed in the SameSizeAnswers
        // call too.
        shared.texts.push_back(panel.Find(std::string(answer) + "/Label")->GetComponent<Text>());
    }
}

}  // namespace

RateUsDialogController& BuildRateUsDialog(GameObject& dialogs, const std::string& storeUrl) {
    GameObject& dialog = dialogs.AddChild("RateUs");
    auto& controller = dialog.AddComponent<RateUsDialogController>();
    controller._showSound = "sounds/pop.ogg";
    GameObject& panel = PanelDialog(dialog);
    Badge(panel, "art/ui/star.svg");
    Texts(panel, "DIALOG.RATE_US.TITLE", "DIALOG.RATE_US.TEXT");
    GameObject& no = Kit::SecondaryButton(panel, "No", {-ButtonsX, ButtonsY}, ButtonSize, "DIALOG.RATE_US.NO");
    // Each answer here carries two components: one for its own effect and CloseDialogByClick for
    // the closing.
    no.AddComponent<NoRateUsButtonComponent>();
    no.AddComponent<CloseDialogByClick>();
    GameObject& store = Kit::PrimaryButton(panel, "Store", {ButtonsX, ButtonsY}, ButtonSize, "DIALOG.RATE_US.YES");
    store.AddComponent<StoreRateUsButtonComponent>().storeUrl = storeUrl;
    store.AddComponent<CloseDialogByClick>();
    SameSizeAnswers(panel, "No", "Store");
    return controller;
}

ConfirmDialogController& BuildConfirmDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("Confirm");
    auto& controller = dialog.AddComponent<ConfirmDialogController>();
    controller._showSound = "sounds/pop.ogg";
    GameObject& panel = PanelDialog(dialog);
    Badge(panel, "art/ui/check.svg");
    controller.textContainer = &Texts(panel, "DIALOG.CONFIRM.TITLE", "DIALOG.CONFIRM.TEXT");
    // Refusing needs no callback, so closing is all this button does.
    Kit::SecondaryButton(panel, "No", {-ButtonsX, ButtonsY}, ButtonSize, "DIALOG.CONFIRM.NO")
            .AddComponent<CloseDialogByClick>();
    GameObject& yes = Kit::PrimaryButton(panel, "Yes", {ButtonsX, ButtonsY}, ButtonSize, "DIALOG.CONFIRM.YES");
    // No CloseDialogByClick on this one: the positive button knows its dialog and closes it itself
    // along with running the caller's action.
    auto& positive = yes.AddComponent<PositiveButtonComponent>();
    // The label is handed over so that the button's Init can replace the default answer with the
    // caller's text key.
    positive.text = yes.Find("Label")->GetComponent<Localization::LocaleText>();
    controller.positiveButton = &positive;
    SameSizeAnswers(panel, "No", "Yes");
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::Minor
