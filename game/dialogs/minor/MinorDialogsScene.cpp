/*
 * Builds the two small dialogs, rate us and confirm, from shared helpers. PanelDialog makes the
 * shade, the moving container and the fitted panel, Texts adds title and body, and each builder
 * then adds its own pair of buttons and their click components. The controllers are returned so
 * that the caller can keep them.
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
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs::Minor {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

constexpr Vector2 PanelSize{880, 760};
constexpr Vector2 ButtonSize{360, 132};

// The dialog's root with its shade and the panel it flies in on; answers the panel.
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
    // The fitted object sits inside the container, so scaling to the window and the container's
    // show and hide animation work on different transforms.
    GameObject& fit = Child(container, "Fit", PanelSize);
    fit.AddComponent<ScaleToFitLayout>(PanelSize);
    RoundedPanel(fit, PanelSize, 48, ColorPaletteType::SimpleBackground);
    return fit;
}

Localization::LocaleText& Texts(GameObject& panel, const std::string& title, const std::string& text) {
    // Heights are offsets from the panel's middle: the title sits at 380 - 110 = 270 and covers
    // 210 to 330, the body covers -110 to 190.
    LocalLabel(Child(panel, "Title", {PanelSize.x - 120, 120}, {0, PanelSize.y * 0.5f - 110}), title, 72,
               ColorPaletteType::PrimaryElement, true);
    GameObject& body = Child(panel, "Text", {PanelSize.x - 120, 300}, {0, 40});
    LocalLabel(body, text, 50, ColorPaletteType::SecondaryElement, false, true);
    // Answers the body's label, not the title's, because the confirm dialog swaps that text on
    // each Init. It relies on LocalLabel putting a LocaleText on the object it is given.
    return *body.GetComponent<Localization::LocaleText>();
}

// Leaves 56 below the buttons: -380 + 66 + 56 = -258 is their middle, so they cover -324 to -192
// and stay clear of the body, which ends at -110.
constexpr float ButtonsY = -PanelSize.y * 0.5f + ButtonSize.y * 0.5f + 56;

}  // namespace

RateUsDialogController& BuildRateUsDialog(GameObject& dialogs, const std::string& storeUrl) {
    GameObject& dialog = dialogs.AddChild("RateUs");
    auto& controller = dialog.AddComponent<RateUsDialogController>();
    controller._showSound = "sounds/pop.ogg";
    GameObject& panel = PanelDialog(dialog);
    Texts(panel, "DIALOG.RATE_US.TITLE", "DIALOG.RATE_US.TEXT");
    // At -200 and 200 with a width of 360, the buttons cover -380 to -20 and 20 to 380. That
    // leaves a gap of 40 between them and 60 to each panel edge.
    GameObject& no = PillButton(panel, "No", ButtonSize, {-200, ButtonsY}, "DIALOG.RATE_US.NO",
                                ColorPaletteType::Divider, ColorPaletteType::PrimaryElement);
    no.AddComponent<NoRateUsButtonComponent>();
    // Closing is a component of its own beside the one for the answer, on both buttons here.
    no.AddComponent<CloseDialogByClick>();
    GameObject& store = PillButton(panel, "Store", ButtonSize, {200, ButtonsY}, "DIALOG.RATE_US.YES");
    store.AddComponent<StoreRateUsButtonComponent>().storeUrl = storeUrl;
    store.AddComponent<CloseDialogByClick>();
    return controller;
}

ConfirmDialogController& BuildConfirmDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("Confirm");
    auto& controller = dialog.AddComponent<ConfirmDialogController>();
    controller._showSound = "sounds/pop.ogg";
    GameObject& panel = PanelDialog(dialog);
    // The keys given here are the starting texts. Init later replaces the body's key through this
    // pointer, while the title stays.
    controller.textContainer = &Texts(panel, "DIALOG.CONFIRM.TITLE", "DIALOG.CONFIRM.TEXT");
    // Carries just the closing component, so the caller's action does not run on this answer.
    PillButton(panel, "No", ButtonSize, {-200, ButtonsY}, "DIALOG.CONFIRM.NO", ColorPaletteType::Divider,
               ColorPaletteType::PrimaryElement)
            .AddComponent<CloseDialogByClick>();
    GameObject& yes = PillButton(panel, "Yes", ButtonSize, {200, ButtonsY}, "DIALOG.CONFIRM.YES");
    // Gets no CloseDialogByClick: this component hides the dialog itself, after taking the action
    // out.
    auto& positive = yes.AddComponent<PositiveButtonComponent>();
    // Relies on PillButton naming its label child "Label". Init changes the button's wording
    // through this pointer.
    positive.text = yes.Find("Label")->GetComponent<Localization::LocaleText>();
    // Without this link Init has nowhere to put the action and just logs an error.
    controller.positiveButton = &positive;
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::Minor
