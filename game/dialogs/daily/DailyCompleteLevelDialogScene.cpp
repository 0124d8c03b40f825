/*
 * Assembles the object tree of the daily completion dialog and wires its parts into the
 * controller. Some links are set directly through public fields such as controller.badge, while
 * others are found by the components themselves among their siblings and children, so where a
 * component is attached matters as much as the assignments. The background spans the whole view,
 * and the title, badge, calendar, buttons and bonus share one scaled content area.
 */
#include "game/dialogs/daily/DailyCompleteLevelDialogScene.hpp"

#include "game/dialogs/DialogSceneParts.hpp"
#include "game/dialogs/ScaleToFitLayout.hpp"
#include "game/dialogs/complete/ButtonVideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/daily/BadgeContainerDailyCompleteLevelComponent.hpp"
#include "game/dialogs/daily/ButtonContainerDailyCompleteLevelComponent.hpp"
#include "game/dialogs/daily/DailyCompleteLevelDialogController.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/select/calendar/CalendarGridBuilder.hpp"
#include "game/select/calendar/CalendarInstaller.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

// The space in which the content is laid out; the sizes and offsets of its children are in these
// units, and ScaleToFitLayout receives the same size.
constexpr Vector2 DesignSize{1000, 1760};

}  // namespace

DailyCompleteLevelDialogController& BuildDailyCompleteLevelDialog(GameObject& dialogs) {
    GameObject& dialog = dialogs.AddChild("DailyCompleteLevel");
    Stretch(dialog);
    // The context sits on the dialog's root, so the controller and the button row below it get the
    // dialog's own calendar data rather than sharing another screen's.
    dialog.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(&Screens::Calendar::CalendarInstaller::Install);
    auto& controller = dialog.AddComponent<DailyCompleteLevelDialogController>();
    controller._showSound = "sounds/complete.ogg";

    GameObject& background = dialog.AddChild("Background");
    Stretch(background);
    // The group that Reinitialise makes transparent and the show sequence fades in.
    controller.background = &background.AddComponent<CanvasGroup>();
    // As a raycast target the background catches touches that miss the dialog's controls, keeping
    // them from what lies behind.
    Picture(background, "", ColorPaletteType::SimpleBackground).SetRaycastTarget(true);

    // The background is a sibling of this object, not a child, so scaling the content does not
    // shrink the backdrop.
    GameObject& content = Child(dialog, "Content", DesignSize);
    content.AddComponent<ScaleToFitLayout>(DesignSize);

    GameObject& title = Child(content, "Title", {960, 150}, {0, 790});
    LocalLabel(title, "COMPLETE.DAILY_TITLE", 84, ColorPaletteType::PrimaryElement, true);
    controller.title = &title.Transform();

    // The month badge: the month's picture with its waves, the bar of completed days.
    GameObject& badge = Child(content, "Badge", {900, 260}, {0, 580});
    // The badge component looks for this group on its own object. Without it the badge would still
    // drop in, but with no fade.
    badge.AddComponent<CanvasGroup>();
    RoundedPanel(badge, {900, 260}, 64, ColorPaletteType::TopBackground);
    auto& badgeComponent = badge.AddComponent<BadgeContainerDailyCompleteLevelComponent>();
    GameObject& iconArea = Child(badge, "IconArea", {200, 200}, {-310, 0});
    Waves(iconArea, 1.9f);
    GameObject& icon = Part(iconArea, "Icon");
    Picture(icon, "", ColorPaletteType::Accent);
    auto& iconComponent = icon.AddComponent<IconCompleteLevelComponent>();
    // The badge's wave takes the simple colour on an ordinary day and the complete colour when the
    // month is finished.
    iconComponent._simpleColor = ColorPaletteType::Accent;
    iconComponent._completeColor = ColorPaletteType::StarBackground;
    iconComponent.completeSound = "sounds/star.ogg";
    LocalLabel(Child(badge, "Caption", {560, 70}, {90, 45}), "CALENDAR.AWARD", 48, ColorPaletteType::SecondaryElement,
               true);
    // The track has the same size and place as the bar above it, so it shows wherever the bar is
    // not filled.
    Picture(Child(badge, "Track", {560, 40}, {90, -40}), "", ColorPaletteType::Divider);
    GameObject& bar = Child(badge, "Bar", {560, 40}, {90, -40});
    Image& fill = Picture(bar, "", ColorPaletteType::StarBackground);
    // Filled from the left, a fraction of 0.4 covers 224 of the bar's 560 units.
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillOrigin(Image::FillOrigin::Left);
    bar.AddComponent<ProgressbarCompleteLevelComponent>().progressAddSound = "sounds/pop.ogg";
    controller.badge = &badgeComponent;

    // The dialog's own calendar grid on its panel.
    GameObject& calendar = Child(content, "Calendar", {900, 760}, {0, 20});
    // One group on the panel fades the panel and the grid inside it together.
    controller.calendarGroup = &calendar.AddComponent<CanvasGroup>();
    RoundedPanel(calendar, {900, 760}, 64, ColorPaletteType::TopBackground);
    // Smaller than the panel by 60 units each way, which leaves a margin of 30 on each side.
    GameObject& grid = Child(calendar, "Area", {840, 700});
    controller.calendar = &Screens::Calendar::BuildCalendarGrid(grid);

    GameObject& buttons = Child(content, "Buttons", {900, 170}, {0, -490});
    // The row has a group of its own and home has another. Reset clears both and AnimationShow
    // passes both on, so home can be faded separately from the row.
    buttons.AddComponent<CanvasGroup>();
    auto& buttonsComponent = buttons.AddComponent<ButtonContainerDailyCompleteLevelComponent>();
    GameObject& home = RoundButton(buttons, "Home", 160, {-360, 0}, "art/ui/home.svg");
    buttonsComponent.home = &home.AddComponent<CanvasGroup>();
    home.AddComponent<OpenSelectLevelScreenByClickComponent>();
    GameObject& play = PillButton(buttons, "Play", {600, 160}, {90, 0}, "COMPLETE.NEXT_DAY");
    // No level is set here: the button container's Refresh supplies the game mode, month and day
    // from the calendar.
    auto& open = play.AddComponent<OpenGameScreenByClickComponent>();
    open.place = Environment::Ads::PlaceInterstitial::StartFromCompleteDialog;
    buttonsComponent.play = &open;
    controller.buttons = &buttonsComponent;

    // A full-view layer directly under the dialog, outside the scaled content, handed to the hint
    // tokens below.
    GameObject& flights = dialog.AddChild("Flights");
    Stretch(flights);
    GameObject& bonus = Child(content, "VideoBonus", {640, 140}, {-120, -700});
    auto& bonusComponent = bonus.AddComponent<VideoBonusCompleteLevelComponent>();
    bonusComponent.mode = Screens::Game::GameMode::Calendar;
    HintTokens(bonus, flights, 90);
    GameObject& bonusButton = PillButton(bonus, "Button", {640, 140}, {0, 0}, "COMPLETE.VIDEO_BONUS",
                                         ColorPaletteType::SecondAccent, ColorPaletteType::SecondAccentElement);
    bonusComponent.button = &bonusButton.AddComponent<CanvasGroup>();
    bonusButton.AddComponent<ButtonVideoBonusCompleteLevelComponent>();
    GameObject& panel = HintPanel(content, "HintPanel", {240, 120}, {340, -700});
    // The hint component is looked up rather than added, so it has to be on the panel that
    // HintPanel returns.
    bonusComponent.hint = panel.GetComponent<Gift::GettingHintComponent>();
    // The controller adds the bonus to its show sequence only when the completed day is today.
    controller.videoBonus = &bonusComponent;
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
