#include "game/dialogs/gift/GettingGiftDialogScene.hpp"

#include "framework/focus/FocusDefaultComponent.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "game/dialogs/DialogSceneParts.hpp"
#include "game/dialogs/ScaleToFitLayout.hpp"
#include "game/dialogs/gift/GettingGiftDialogController.hpp"
#include "game/dialogs/gift/GiftGettingGiftComponent.hpp"
#include "game/dialogs/gift/LettersSpawnerGettingGiftComponent.hpp"
#include "game/dialogs/gift/LettersSpawnerGettingGiftInstaller.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/field/WordsFieldBuilder.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/ContainerDialogComponents.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs::Gift {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

// The offsets below are chosen against this height. Half of it is 820, so the title panel at 600
// reaches up to 600 + 165 = 765, and the meter at -640 reaches down to -640 - 115 = -755.
constexpr Vector2 DesignSize{1000, 1640};
constexpr Vector2 TitleSize{900, 330};

}  // namespace

GettingGiftDialogController& BuildGettingGiftDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("GettingGift");
    Stretch(dialog);
    auto& controller = dialog.AddComponent<GettingGiftDialogController>();
    controller._showSound = "sounds/pop.ogg";
    controller.openGiftSound = "sounds/gift.ogg";

    GameObject& shading = dialog.AddChild("Shading");
    Stretch(shading);
    shading.AddComponent<Image>();
    // Not closable: its taps go on to the dialog, which opens the gift.
    shading.AddComponent<ShadingDialogComponent>()._closable = false;

    GameObject& content = Child(dialog, "Content", DesignSize);
    content.AddComponent<ScaleToFitLayout>(DesignSize);

    // The title panel shows and hides with the dialog.
    GameObject& texts = Child(content, "Texts", TitleSize, {0, 600});
    texts.AddComponent<CanvasGroup>();
    texts.AddComponent<ScalableContainerDialogComponent>();
    RoundedPanel(texts, Tindrel::UI::Radius::Large);
    texts.Find("Panel")->GetComponent<Image>()->SetRaycastTarget(false);
    LocalLabel(Child(texts, "Title", {820, 120}, {0, 80}), "GIFT.TITLE", Tindrel::UI::FontSize::Heading,
               ColorPaletteType::PrimaryElement, true);
    LocalLabel(Child(texts, "Text", {820, 150}, {0, -70}), "GIFT.TEXT", Tindrel::UI::FontSize::Label,
               ColorPaletteType::SecondaryElement, false, true);

    GameObject& area = Child(content, "Area", {900, 760}, {0, 30});

    GameObject& gift = Child(content, "Gift", {400, 400});
    Picture(gift, "art/ui/gift.svg", ColorPaletteType::StarBackground);
    auto& box = gift.AddComponent<GiftGettingGiftComponent>();
    // The gift is the dialog's one button: a keyboard player finds the ring on it and opens it
    // with Enter or Space, as a tap does. The press area is invisible (no tint over the picture)
    // and leaves the box's scale to its own animations; the dialog plays the opening sound.
    GameObject& press = Child(gift, "Image", {400, 400});
    press.AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto& click = press.AddComponent<ClickComponent>();
    click._pressedColor = click._hoverColor = click._unpressedColor;
    click._pressScale = false;
    click._useDefaultSounds = false;
    press.AddComponent<Tindrel::GameSystem::FocusDefaultComponent>();
    box.press = &click;
    // The call to tap, on an accent pill so that it reads over any screen: the accent and its
    // element are the primary buttons' pair, readable in both themes (the star pair is meant for
    // pictures; cream on light amber is hard to read).
    GameObject& tap = Child(gift, "Tap", {560, 104}, {0, -270});
    Pill(tap, ColorPaletteType::Accent);
    box.tapCall = &tap.AddComponent<CanvasGroup>();
    LocalLabel(Child(tap, "Label", {500, 80}), "GIFT.TAP", Tindrel::UI::FontSize::Label,
               ColorPaletteType::AccentElement, true);

    GameObject& flights = dialog.AddChild("Flights");
    Stretch(flights);
    auto& extra = Screens::Game::Components::BuildExtraMeter(content, flights);
    extra.Transform().SetSizeDelta({230, 230});
    extra.Transform().SetAnchoredPosition({-170, -640});
    // Taps on the meter belong to the gift here, not to the meter's explanation.
    if (GameObject* info = extra.Object().Find("Body/Info")) {
        info->GetComponent<Image>()->SetRaycastTarget(false);
    }
    HintPanel(content, "HintPanel", {280, 140}, {200, -640});

    GameObject& letters = content.AddChild("Letters");
    Stretch(letters);
    auto& installer = letters.AddComponent<LettersSpawnerGettingGiftInstaller>(
            [](GameObject& cell) {
                Screens::Game::Components::WordsField::BuildLetterCellParts(cell, 0.08f);
                cell.AddComponent<Screens::Game::Components::DialPanel::Preview::LetterPreviewWordComponent>();
            },
            &letters);
    letters.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(installer);
    auto& spawner = letters.AddComponent<LettersSpawnerGettingGiftComponent>();
    spawner.area = &area.Transform();
    spawner.size = 96;
    spawner.spawnSound = "sounds/pick_0.ogg";
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::Gift
