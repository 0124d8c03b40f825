/*
 * Assembles the daily completion dialog top down and hands each part the controller animates to it
 * through its public pointers. The dialog root carries the context, the controller and the
 * background; everything else hangs from the content object, placed by offsets from its centre.
 * Nothing is shown or filled in here: the month and day arrive later through the controller's
 * Init.
 */
#include "game/dialogs/daily/DailyCompleteLevelDialogScene.hpp"

#include "game/dialogs/DialogSceneParts.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "game/dialogs/complete/CompleteLevelDialogParts.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/daily/BadgeContainerDailyCompleteLevelComponent.hpp"
#include "game/dialogs/daily/ButtonContainerDailyCompleteLevelComponent.hpp"
#include "game/dialogs/daily/DailyCompleteLevelDialogController.hpp"
#include "game/select/calendar/CalendarGridBuilder.hpp"
#include "game/select/calendar/CalendarInstaller.hpp"
#include "platform/di/ContextComponent.hpp"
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

DailyCompleteLevelDialogController& BuildDailyCompleteLevelDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("DailyCompleteLevel");
    Stretch(dialog);
    // The context sits on the dialog's root, above the controller and the grid, so both resolve
    // the calendar model installed here and moving this calendar on leaves other calendars alone.
    dialog.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(&Screens::Calendar::CalendarInstaller::Install);
    auto& controller = dialog.AddComponent<DailyCompleteLevelDialogController>();
    controller._showSound = "sounds/complete.ogg";
    controller.background = &Parts::Background(dialog);
    GameObject& content = Parts::Content(dialog);
    // Heights stack from the centre: the title covers 645 to 795, the badge card 380 to 640 and
    // the calendar card -430 to 330. Resizing one part means moving its neighbours.
    controller.title = &Parts::Title(content, "COMPLETE.DAILY_TITLE", {960, 150}, {0, 720});

    // The month badge: the month's picture in its medallion, the bar of completed days.
    GameObject& badge = Parts::Card(content, "Badge", {900, 260}, {0, 510});
    auto& badgeComponent = badge.AddComponent<BadgeContainerDailyCompleteLevelComponent>();
    Parts::Medallion(badge, 200, {-310, 0}, ColorPaletteType::Accent, ColorPaletteType::StarBackground);
    // Caption and bar share one column: 560 wide around x = 90 gives -190 to 370, to the right of
    // the medallion centred at -310.
    LocalLabel(Child(badge, "Caption", {560, 70}, {90, 45}), "CALENDAR.AWARD", UI::FontSize::Label,
               ColorPaletteType::SecondaryElement, true);
    Parts::Bar(badge, {560, 40}, {90, -40}, ColorPaletteType::StarBackground);
    controller.badge = &badgeComponent;

    // The dialog's own calendar grid on its card.
    GameObject& calendar = Parts::Card(content, "Calendar", {900, 760}, {0, -50});
    // The group is the one on the card itself, so fading it takes the grid below along.
    controller.calendarGroup = calendar.GetComponent<CanvasGroup>();
    // 840 by 700 inside the 900 by 760 card leaves a margin of 30 on each side.
    GameObject& grid = Child(calendar, "Area", {840, 700});
    controller.calendar = &Screens::Calendar::BuildCalendarGrid(grid);

    const Parts::ButtonRow row = Parts::Buttons(content, "COMPLETE.NEXT_DAY", -560);
    auto& buttonsComponent = row.object->AddComponent<ButtonContainerDailyCompleteLevelComponent>();
    buttonsComponent.home = row.home;
    buttonsComponent.play = row.play;
    controller.buttons = &buttonsComponent;

    controller.videoBonus = &Parts::VideoBonus(dialog, content, Screens::Game::GameMode::Calendar, -740);
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
