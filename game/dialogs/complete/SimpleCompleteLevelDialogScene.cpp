/*
 * Assembles the pack completion dialog as a tree of scene objects and returns its controller. The
 * screen-wide layers hang directly on the dialog, while the visible parts are laid out in fixed
 * design units under one content object that is scaled as a whole. As a part is built, its
 * component is linked by pointer to the controller or to the component of the part around it, so
 * later code reaches it without a search by name. Nothing is played here: the code sets only
 * structure, colours, sounds and links.
 */
#include "game/dialogs/complete/SimpleCompleteLevelDialogScene.hpp"

#include "game/dialogs/cross/CrossPromoIconScene.hpp"

#include "game/dialogs/DialogSceneParts.hpp"
#include "game/dialogs/ScaleToFitLayout.hpp"
#include "game/dialogs/complete/BadgeContainerPackCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ButtonContainerPackCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ButtonVideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/complete/FillProgressbarGiftCompleteComponent.hpp"
#include "game/dialogs/complete/GiftContainerCompleteLevelComponent.hpp"
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelDialogController.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

// The content's parts are placed from the centre of this rectangle, so x runs from -500 to 500 and
// y from -880 to 880. The title (y 760, height 170) reaches up to 845 and the promotion strip (y
// -790, height 120) down to -850, so both stay inside.
constexpr Vector2 DesignSize{1000, 1760};

}  // namespace

// Adds a new dialog on each call, so call it once per dialogs object. The controller is made first
// because the blocks below link their parts into it. The returned reference is to a component on
// the dialog object and must not outlive that object.
SimpleCompleteLevelDialogController& BuildSimpleCompleteLevelDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("SimpleCompleteLevel");
    Stretch(dialog);
    auto& controller = dialog.AddComponent<SimpleCompleteLevelDialogController>();
    controller._showSound = "sounds/complete.ogg";

    // The background covers the screen and takes every tap that no part takes.
    GameObject& background = dialog.AddChild("Background");
    Stretch(background);
    controller.background = &background.AddComponent<CanvasGroup>();
    Picture(background, "", ColorPaletteType::SimpleBackground).SetRaycastTarget(true);

    // The background stays outside this object, so scaling the content does not pull it away from
    // the screen's edges. The rectangle and the layout component must get the same size, or the
    // scale would be worked out for another rectangle.
    GameObject& content = Child(dialog, "Content", DesignSize);
    content.AddComponent<ScaleToFitLayout>(DesignSize);

    GameObject& title = Child(content, "Title", {960, 170}, {0, 760});
    LocalLabel(title, "COMPLETE.TITLE", 110, ColorPaletteType::PrimaryElement, true);
    controller.title = &title.Transform();

    // The pack badge: its icon with waves and the loop number, the pack's name, the bar.
    GameObject& badge = Child(content, "Badge", {900, 600}, {0, 340});
    // One group gives the panel, the icon, the name and the bar a common opacity, so the badge can
    // fade as a whole.
    badge.AddComponent<CanvasGroup>();
    RoundedPanel(badge, {900, 600}, 64, ColorPaletteType::TopBackground);
    auto& badgeComponent = badge.AddComponent<BadgeContainerPackCompleteLevelComponent>();
    GameObject& iconArea = Child(badge, "IconArea", {320, 320}, {0, 90});
    // Made before the icon, because later siblings are drawn on top: the waves have to spread
    // behind it.
    Waves(iconArea, 1.9f);
    GameObject& icon = Part(iconArea, "Icon");
    Picture(icon, "", ColorPaletteType::Accent);
    auto& iconComponent = icon.AddComponent<IconCompleteLevelComponent>();
    // The same palette entry as the picture was created with; change both together, or the icon
    // starts in a colour that is neither its simple nor its complete one.
    iconComponent._simpleColor = ColorPaletteType::Accent;
    iconComponent._completeColor = ColorPaletteType::Positive;
    iconComponent.completeSound = "sounds/star.ogg";
    // Overlaps the icon's top right corner: the icon area reaches x 160 and y 250, and this one
    // starts at x 110 and y 160. It is made after the icon area so that it lies on top.
    GameObject& loop = Child(badge, "Loop", {120, 120}, {170, 220});
    Picture(Part(loop, "Disc"), Circle, ColorPaletteType::SecondAccent);
    // The anchors leave the number 80% of the disc's width and 70% of its height, 96 by 84 units
    // of 120.
    GameObject& loopNumber = Part(loop, "Number", {0.1f, 0.15f}, {0.9f, 0.85f});
    badgeComponent.loop = &loop;
    badgeComponent.loopNumber = &Label(loopNumber, 60, ColorPaletteType::SecondAccentElement, true);
    GameObject& packTitle = Child(badge, "PackTitle", {840, 110}, {0, -150});
    packTitle.AddComponent<CanvasGroup>();
    LocalLabel(packTitle, "PACK[0]", 72, ColorPaletteType::PrimaryElement, true);
    badgeComponent.title = packTitle.GetComponent<Localization::LocaleText>();
    Picture(Child(badge, "Track", {720, 40}, {0, -245}), "", ColorPaletteType::Divider);
    // Same rectangle as the track and made after it, so it covers the track exactly. The
    // horizontal fill shows a share of the picture from the left and leaves the rectangle alone,
    // unlike the gift bar below, which is sized by its anchors.
    GameObject& bar = Child(badge, "Bar", {720, 40}, {0, -245});
    Image& fill = Picture(bar, "", ColorPaletteType::Accent);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillOrigin(Image::FillOrigin::Left);
    bar.AddComponent<ProgressbarCompleteLevelComponent>().progressAddSound = "sounds/pop.ogg";
    controller.badge = &badgeComponent;

    // The gift meter: its caption, the bar on its track, the gift with its waves.
    GameObject& gift = Child(content, "Gift", {900, 200}, {0, -110});
    gift.AddComponent<CanvasGroup>();
    RoundedPanel(gift, {900, 200}, 64, ColorPaletteType::TopBackground);
    auto& giftComponent = gift.AddComponent<GiftContainerCompleteLevelComponent>();
    giftComponent.completeSound = "sounds/gift.ogg";
    LocalLabel(Child(gift, "Caption", {600, 64}, {-80, 44}), "COMPLETE.GIFT_PROGRESS", 46,
               ColorPaletteType::SecondaryElement, true);
    GameObject& track = Child(gift, "Track", {600, 40}, {-80, -40});
    Picture(track, "", ColorPaletteType::Divider);
    // Both horizontal anchors start at 0, so the bar has no width but the track's full height.
    // With the right anchor at 0.25 it would cover 150 of the track's 600 units.
    GameObject& giftBar = Part(track, "Bar", {0, 0}, {0, 1});
    Picture(giftBar, "", ColorPaletteType::StarBackground);
    giftBar.AddComponent<FillProgressbarGiftCompleteComponent>().progressAddSound = "sounds/pop.ogg";
    // Caption and track end at x 220 (-80 + 300) and this area starts at 260 (340 - 80), which
    // keeps 40 units between them.
    GameObject& giftIconArea = Child(gift, "IconArea", {160, 160}, {340, 0});
    Waves(giftIconArea, 2.2f);
    GameObject& giftIcon = Part(giftIconArea, "Icon");
    Picture(giftIcon, "art/ui/gift.svg", ColorPaletteType::StarBackground);
    giftComponent.icon = &giftIcon.Transform();
    controller.gift = &giftComponent;

    // The buttons: Home on the left, the next level on a pill.
    GameObject& buttons = Child(content, "Buttons", {900, 170}, {0, -400});
    buttons.AddComponent<CanvasGroup>();
    auto& buttonsComponent = buttons.AddComponent<ButtonContainerPackCompleteLevelComponent>();
    GameObject& home = RoundButton(buttons, "Home", 160, {-360, 0}, "art/ui/home.svg");
    // A second group inside the row's own, so that Home can be faded apart from Play.
    buttonsComponent.home = &home.AddComponent<CanvasGroup>();
    home.AddComponent<OpenSelectLevelScreenByClickComponent>();
    GameObject& play = PillButton(buttons, "Play", {600, 160}, {90, 0}, "COMPLETE.NEXT_LEVEL");
    auto& open = play.AddComponent<OpenGameScreenByClickComponent>();
    open.place = Environment::Ads::PlaceInterstitial::StartFromCompleteDialog;
    buttonsComponent.play = &open;
    // Relies on PillButton making a child named "Label" that carries a LocaleText; the dialog
    // cannot be built without it.
    buttonsComponent.playLabel = play.Find("Label")->GetComponent<Localization::LocaleText>();
    controller.buttons = &buttonsComponent;

    // The video bonus, the hint panel it fills, and the cross-promotion seam.
    GameObject& flights = dialog.AddChild("Flights");
    Stretch(flights);
    GameObject& bonus = Child(content, "VideoBonus", {640, 140}, {-120, -620});
    auto& bonusComponent = bonus.AddComponent<VideoBonusCompleteLevelComponent>();
    bonusComponent.mode = Screens::Game::GameMode::Pack;
    // The bonus component looks for its hint spawner among its own children, so the tokens have to
    // be made under the bonus.
    HintTokens(bonus, flights, 90);
    GameObject& bonusButton = PillButton(bonus, "Button", {640, 140}, {0, 0}, "COMPLETE.VIDEO_BONUS",
                                         ColorPaletteType::SecondAccent, ColorPaletteType::SecondAccentElement);
    // The group belongs to the button, not to the bonus object: the bonus sets opacity and scale
    // to 0 on this object, and the tokens beside it must not shrink with it.
    bonusComponent.button = &bonusButton.AddComponent<CanvasGroup>();
    bonusButton.AddComponent<ButtonVideoBonusCompleteLevelComponent>();
    GameObject& panel = HintPanel(content, "HintPanel", {240, 120}, {340, -620});
    bonusComponent.hint = panel.GetComponent<Gift::GettingHintComponent>();
    controller.videoBonus = &bonusComponent;

    GameObject& cross = Child(content, "CrossPromo", {320, 120}, {0, -790});
    controller.crossPromo = &cross.AddComponent<CanvasGroup>();
    // Reads the container's size, so that must be set before. With 320 by 120 the picture's disc
    // is 120 wide and the caption gets 320 - 120 - 10 = 190.
    BuildCrossPromoIcon(cross);
    // Null makes the bonus skip the promotion in Reset and Grant, which leaves its opacity to the
    // controller that got the group above.
    bonusComponent.crossPromo = nullptr;  // the pack dialog shows its promotion with the buttons
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
