#include "game/dialogs/complete/SimpleCompleteLevelDialogScene.hpp"

#include "game/dialogs/cross/CrossPromoIconScene.hpp"

#include "game/dialogs/DialogSceneParts.hpp"
#include "game/dialogs/complete/BadgeContainerPackCompleteLevelComponent.hpp"
#include "game/dialogs/complete/CompleteLevelDialogParts.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "game/dialogs/complete/ButtonContainerPackCompleteLevelComponent.hpp"
#include "game/dialogs/complete/FillProgressbarGiftCompleteComponent.hpp"
#include "game/dialogs/complete/GiftContainerCompleteLevelComponent.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelDialogController.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

namespace UI = Tindrel::UI;

}  // namespace

SimpleCompleteLevelDialogController& BuildSimpleCompleteLevelDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("SimpleCompleteLevel");
    Stretch(dialog);
    auto& controller = dialog.AddComponent<SimpleCompleteLevelDialogController>();
    controller._showSound = "sounds/complete.ogg";
    controller.background = &Parts::Background(dialog);
    GameObject& content = Parts::Content(dialog);
    controller.title = &Parts::Title(content, "COMPLETE.TITLE", {960, 170}, {0, 670});

    // The pack badge: its medallion with the loop number, the pack's name, the bar.
    GameObject& badge = Parts::Card(content, "Badge", {900, 600}, {0, 250});
    auto& badgeComponent = badge.AddComponent<BadgeContainerPackCompleteLevelComponent>();
    Parts::Medallion(badge, 320, {0, 90}, ColorPaletteType::Accent, ColorPaletteType::Positive);
    GameObject& loop = Child(badge, "Loop", {120, 120}, {170, 220});
    Pill(Part(loop, "Disc"), ColorPaletteType::SecondAccent);
    GameObject& loopNumber = Part(loop, "Number", {0.1f, 0.15f}, {0.9f, 0.85f});
    badgeComponent.loop = &loop;
    badgeComponent.loopNumber = &Label(loopNumber, 60, ColorPaletteType::SecondAccentElement, true);
    GameObject& packTitle = Child(badge, "PackTitle", {840, 110}, {0, -150});
    packTitle.AddComponent<CanvasGroup>();
    LocalLabel(packTitle, "PACK[0]", UI::FontSize::Title + 8, ColorPaletteType::PrimaryElement, true);
    badgeComponent.title = packTitle.GetComponent<Localization::LocaleText>();
    Parts::Bar(badge, {720, 40}, {0, -245}, ColorPaletteType::Accent);
    controller.badge = &badgeComponent;

    // The gift meter: its caption, the bar on its track, the gift with its waves.
    GameObject& gift = Parts::Card(content, "Gift", {900, 200}, {0, -200});
    auto& giftComponent = gift.AddComponent<GiftContainerCompleteLevelComponent>();
    giftComponent.completeSound = "sounds/gift.ogg";
    LocalLabel(Child(gift, "Caption", {600, 64}, {-80, 44}), "COMPLETE.GIFT_PROGRESS", UI::FontSize::Label - 4,
               ColorPaletteType::SecondaryElement, true);
    // The gift's bar spans its share of the track by its right anchor; both are pills.
    GameObject& track = Child(gift, "Track", {600, 40}, {-80, -40});
    Pill(track, ColorPaletteType::Divider);
    GameObject& giftBar = Part(track, "Bar", {0, 0}, {0, 1});
    Pill(giftBar, ColorPaletteType::StarBackground);
    giftBar.AddComponent<FillProgressbarGiftCompleteComponent>().progressAddSound = "sounds/pop.ogg";
    GameObject& giftIconArea = Child(gift, "IconArea", {160, 160}, {340, 0});
    Waves(giftIconArea, 2.2f);
    GameObject& giftIcon = Part(giftIconArea, "Icon");
    Picture(giftIcon, "art/ui/gift.svg", ColorPaletteType::StarBackground);
    giftComponent.icon = &giftIcon.Transform();
    controller.gift = &giftComponent;

    // The buttons: home, and the next level on a pill.
    const Parts::ButtonRow row = Parts::Buttons(content, "COMPLETE.NEXT_LEVEL", -490);
    auto& buttonsComponent = row.object->AddComponent<ButtonContainerPackCompleteLevelComponent>();
    buttonsComponent.home = row.home;
    buttonsComponent.play = row.play;
    buttonsComponent.playLabel = row.playLabel;
    // Without the gift meter the buttons and what lies under them take its place.
    constexpr float GiftRoom = 290;  // the meter's card and the gap above it
    buttonsComponent.liftWithoutGift = GiftRoom;
    controller.buttons = &buttonsComponent;

    // The video bonus, the hint panel it fills, and the cross-promotion seam.
    auto& bonusComponent = Parts::VideoBonus(dialog, content, Screens::Game::GameMode::Pack, -690);
    controller.videoBonus = &bonusComponent;

    GameObject& cross = Child(content, "CrossPromo", {320, 120}, {0, -820});
    controller.crossPromo = &cross.AddComponent<CanvasGroup>();
    BuildCrossPromoIcon(cross);
    bonusComponent.crossPromo = nullptr;  // the pack dialog shows its promotion with the buttons
    controller.belowGift = {&bonusComponent.Object().Transform(), &bonusComponent.hint->Object().Transform(),
                            &cross.Transform()};
    controller.liftWithoutGift = GiftRoom;
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
