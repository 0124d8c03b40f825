/*
 * Assembles the object tree of the select-level screen: BuildSelectLevelScreen adds the lists, the
 * tab bar and the Play button under one root, and BuildDailyTab fills the calendar side. Objects
 * made with Region get no size here; their transforms go into the fields of two layout components,
 * which place them on a rebuild. Headers, tints and tab contents are tied together by a shared
 * TabsSelectLevelData index. Components reach one another through raw pointers set right after
 * creation, so moving or removing a child has to be followed through those assignments.
 */
#include "game/select/SelectLevelScreenBuilder.hpp"

#include "framework/animations/TransformLoopedAnimations.hpp"
#include "game/select/DailyTeaserInnerTabElementComponent.hpp"
#include "game/select/SelectLevelController.hpp"
#include "game/select/SelectLevelScreenLayout.hpp"
#include "game/select/TabElementsSelectLevel.hpp"
#include "game/select/TabsSelectLevelData.hpp"
#include "game/select/calendar/BadgeDailyLevelComponents.hpp"
#include "game/select/calendar/CalendarGridBuilder.hpp"
#include "game/select/calendar/CalendarInstaller.hpp"
#include "game/select/calendar/DailyTabContentComponent.hpp"
#include "game/select/calendar/LabelTodayAvailableCalendarComponent.hpp"
#include "game/select/calendar/MonthProgressCalendarComponent.hpp"
#include "game/select/calendar/MonthTextCalendarComponents.hpp"
#include "game/select/calendar/NavigationDailyComponents.hpp"
#include "game/select/calendar/PlayButtonComponent.hpp"
#include "game/select/calendar/SmartPlayButtonCalendarComponent.hpp"
#include "game/select/packs/PackCardBuilder.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/SharedFontSizeComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <string>

namespace Lantrove::GameSystem::Screens::SelectLevel {

using ::Platform::Engine::GameObject;
using ::Platform::Engine::Image;
using ::Platform::Engine::Text;
using ::Platform::Engine::Vector2;
using Theme::ColorPaletteType;
namespace Cal = Screens::Calendar;

namespace {

// Anchors and pivot both sit at the parent's top-left corner because the layout components hand
// out boxes measured from there. No size is set, so a region needs its transform stored in a
// layout field.
GameObject& Region(GameObject& parent, const char* name) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetAnchors({0, 1}, {0, 1});
    child.Transform().SetPivot({0, 1});
    return child;
}

// With a zero size delta the rectangle equals the anchor span: {0.08, 0.14} to {0.92, 0.86} is 84%
// of the parent's width and 72% of its height. A caller that sets a negative size delta afterwards
// insets that span.
GameObject& Anchored(GameObject& parent, const char* name, Vector2 min, Vector2 max) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetAnchors(min, max);
    child.Transform().SetSizeDelta({0, 0});
    return child;
}

// Pointer hits start switched off so that icons and decorations let taps through to the button
// beneath; the image is returned so a caller can turn them on for the part that should catch the
// tap.
Image& PaletteImage(GameObject& object, const std::string& sprite, ColorPaletteType color) {
    auto& image = object.AddComponent<Image>(sprite);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(!sprite.empty());
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color);
    return image;
}

// Best fit lets a long translation shrink; it is given 40% of the nominal size, which is 24 for a
// tab label of 60.
Text& Label(GameObject& object, float size, bool bold, ColorPaletteType color,
            Text::HorizontalAlignment align = Text::HorizontalAlignment::Center) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetBestFit(true, size * 0.4f);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(align);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    object.AddComponent<Theme::TextSetColorFromPaletteComponent>(color);
    return text;
}

// Makes `button` a raised pill in `color` with a localised label.
void DecorateTextButton(GameObject& button, const char* key, ColorPaletteType color, ColorPaletteType labelColor) {
    // Works on an existing object, so it serves both the stretched child from TextButton and the
    // pack tab's Play, which is a Region placed by the screen layout.
    Theme::Kit::Shape(button, color, Tindrel::UI::Radius::Full);
    GameObject& label = Anchored(button, "Label", {0.08f, 0.14f}, {0.92f, 0.86f});
    Label(label, 64, true, labelColor);
    label.AddComponent<Localization::LocaleText>(key);
    Theme::Kit::PressOverlay(button, Tindrel::UI::Radius::Full);
}

GameObject& TextButton(GameObject& parent, const char* name, const char* key, ColorPaletteType color,
                       ColorPaletteType labelColor) {
    GameObject& button = parent.AddChild(name);
    button.Transform().Stretch();
    DecorateTextButton(button, key, color, labelColor);
    return button;
}

// A round icon button (arrows): the icon in the accent's element colour on an accent disc.
GameObject& RoundButton(GameObject& parent, const char* name, const char* icon, bool mirrored) {
    GameObject& button = parent.AddChild(name);
    // The disc turns hits back on after PaletteImage turned them off; the glyph keeps them off, so
    // the tap lands on the button object.
    PaletteImage(button, "art/ui/dial.svg", ColorPaletteType::Accent).SetRaycastTarget(true);
    GameObject& glyph = Anchored(button, "Icon", {0.24f, 0.24f}, {0.76f, 0.76f});
    PaletteImage(glyph, icon, ColorPaletteType::AccentElement);
    if (mirrored) {
        // Half a turn about z reverses the arrow, which lets Prev and Next share one picture.
        glyph.Transform().SetLocalEulerAngles({0, 0, 180});
    }
    Theme::Kit::PressOverlay(button, Tindrel::UI::Radius::Full);
    return button;
}

constexpr float TabLabelSize = 60;

// The click component, both tints and the daily teaser get the same index, which must equal that
// of the TabSelectLevelComponent whose content this header opens.
void BuildTabHeader(GameObject& tabs, const char* name, const char* key, std::int32_t index, Vector2 min, Vector2 max) {
    GameObject& header = Anchored(tabs, name, min, max);
    // Insets the header within its half of the bar: with the headers' box 704 wide and 172.8 high,
    // a header becomes 336 by 140.8.
    header.Transform().SetSizeDelta({-16, -32});
    Theme::Kit::Shape(header, ColorPaletteType::Accent, Tindrel::UI::Radius::Full, false).SetRaycastTarget(true);
    // Relies on Kit::Shape putting the palette component on the header itself, since the result is
    // dereferenced at once. The tint below drives this component, not the image.
    auto& backgroundColor = *header.GetComponent<Theme::ImageSetColorFromPaletteComponent>();
    header.AddComponent<OpenTabByClickComponent>()._index = index;
    auto& tint = header.AddComponent<SetColorInnerTabElementComponentComponent>();
    tint._index = index;
    tint.element = &backgroundColor;
    tint.enabledColor = ColorPaletteType::Accent;
    tint.disabledColor = ColorPaletteType::BottomBackground;

    GameObject& label = Anchored(header, "Label", {0.08f, 0.1f}, {0.92f, 0.9f});
    Label(label, TabLabelSize, true, ColorPaletteType::AccentElement);
    label.AddComponent<Localization::LocaleText>(key);
    // The label needs a tint of its own because its colours change as a separate pair:
    // AccentElement over the accent pill when selected, PrimaryElement over BottomBackground
    // otherwise.
    auto& labelTint = label.AddComponent<SetColorInnerTabElementComponentComponent>();
    labelTint._index = index;
    labelTint.element = label.GetComponent<Theme::TextSetColorFromPaletteComponent>();
    labelTint.enabledColor = ColorPaletteType::AccentElement;
    labelTint.disabledColor = ColorPaletteType::PrimaryElement;
    Theme::Kit::PressOverlay(header, Tindrel::UI::Radius::Full);

    if (index == TabsSelectLevelData::DailyTab) {
        GameObject& hand = header.AddChild("Hand");
        // Below the header's right end, pointing up at it, over the top of the list.
        hand.Transform().SetAnchors({0.84f, 0}, {0.84f, 0});
        hand.Transform().SetSizeDelta({150, 150});
        hand.Transform().SetAnchoredPosition({0, -40});
        PaletteImage(hand, "art/ui/hand.svg", ColorPaletteType::SecondAccent);
        hand.AddComponent<Tindrel::Animations::ScaleLoopedAnimation>(
                Tindrel::Animations::ScaleLoopedAnimation::Settings{.scaleDuration = 0.9f, .scale = 0.15f});
        // The teaser sits on the header and holds the hand by pointer, so it is not on the object
        // it shows and hides.
        auto& teaser = header.AddComponent<DailyTeaserInnerTabElementComponent>();
        teaser._index = index;
        teaser.hand = &hand;
    }
}

// The whole tab is built below Content, the object later given to the tab component. The
// calendar's context goes on it before the Cal components are added on and below it.
void BuildDailyTab(GameObject& daily) {
    GameObject& content = daily.AddChild("Content");
    content.Transform().Stretch();
    content.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(&Cal::CalendarInstaller::Install);
    auto& layout = content.AddComponent<DailyTabLayout>();

    // The month header: the arrows either side of the month's name and year.
    GameObject& header = Region(content, "Header");
    layout.header = &header.Transform();
    GameObject& prev = RoundButton(header, "Prev", "art/ui/back.svg", false);
    // Anchor and pivot share the left middle here and the right middle for Next, so the arrows
    // stay flush with the header's ends at whatever width the layout gives it.
    prev.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    prev.Transform().SetPivot({0, 0.5f});
    prev.Transform().SetSizeDelta({110, 110});
    prev.AddComponent<Cal::PrevNavigationDailyComponent>();
    GameObject& next = RoundButton(header, "Next", "art/ui/back.svg", true);
    next.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    next.Transform().SetPivot({1, 0.5f});
    next.Transform().SetSizeDelta({110, 110});
    next.AddComponent<Cal::NextNavigationDailyComponent>();
    auto& navigation = header.AddComponent<Cal::NavigationDailyComponent>();
    navigation.prev = &prev;
    navigation.next = &next;
    GameObject& title = Anchored(header, "Title", {0, 0}, {1, 1});
    // Takes 280 units off the width: room for two 110-unit arrows and a gap of 30 beside each.
    title.Transform().SetSizeDelta({-280, 0});
    // The month is right-aligned up to 64% of the title and the year left-aligned from 67%, so the
    // gap between them stays the same for short and long month names.
    GameObject& month = Anchored(title, "Month", {0, 0}, {0.64f, 1});
    Label(month, 84, true, ColorPaletteType::PrimaryElement, Text::HorizontalAlignment::Right);
    month.AddComponent<Localization::LocaleText>();
    month.AddComponent<Cal::GlobalMonthToTextMonthComponent>();
    GameObject& year = Anchored(title, "Year", {0.67f, 0}, {1, 1});
    Label(year, 84, false, ColorPaletteType::SecondaryElement, Text::HorizontalAlignment::Left);
    year.AddComponent<Cal::GlobalMonthToTextYearComponent>();

    // The month's badge: its award (or the hidden picture) in a ring filling with the month.
    GameObject& badge = Region(content, "Badge");
    layout.badge = &badge.Transform();
    // Stacked back to front: this disc is the track, the ring fills over it, and the face, inset
    // by 7%, covers the middle so that a band remains, 14 units wide on a 200-unit badge. The disc
    // also catches the badge's taps.
    PaletteImage(badge, "art/ui/dial.svg", ColorPaletteType::Divider).SetRaycastTarget(true);
    GameObject& ring = Anchored(badge, "Ring", {0, 0}, {1, 1});
    auto& ringImage = PaletteImage(ring, "art/ui/dial.svg", ColorPaletteType::Positive);
    ringImage.SetType(Image::Type::Filled);
    ringImage.SetFillMethod(Image::FillMethod::Radial360);
    ring.AddComponent<Cal::ProgressBadgeDailyLevelComponent>();
    GameObject& face = Anchored(badge, "Face", {0.07f, 0.07f}, {0.93f, 0.93f});
    PaletteImage(face, "art/ui/dial.svg", ColorPaletteType::SimpleBackground);
    GameObject& icon = Anchored(badge, "Icon", {0.16f, 0.16f}, {0.84f, 0.84f});
    PaletteImage(icon, "", ColorPaletteType::SecondaryElement).SetPreserveAspect(true);
    auto& iconView = icon.AddComponent<Cal::IconBadgeDailyLevelComponent>();
    Theme::Kit::PressOverlay(badge, Tindrel::UI::Radius::Full);
    badge.AddComponent<Cal::BadgeDailyLevelComponent>().icon = &iconView;

    GameObject& progress = Region(content, "MonthProgress");
    layout.progress = &progress.Transform();
    // In the landscape layout the region is 90 units high, so this 65% share is 58.5, less than
    // the font size of 96; best fit is what makes the number fit there.
    GameObject& count = Anchored(progress, "Count", {0, 0.35f}, {1, 1});
    Label(count, 96, true, ColorPaletteType::PrimaryElement, Text::HorizontalAlignment::Center);
    count.AddComponent<Cal::MonthProgressCalendarComponent>();
    GameObject& caption = Anchored(progress, "Caption", {0, 0}, {1, 0.35f});
    Label(caption, 44, false, ColorPaletteType::SecondaryElement, Text::HorizontalAlignment::Center);
    caption.AddComponent<Localization::LocaleText>("CALENDAR.AWARD");

    GameObject& grid = Region(content, "Grid");
    layout.calendar = &grid.Transform();
    Cal::BuildCalendarGrid(grid);

    GameObject& today = Region(content, "Today");
    layout.today = &today.Transform();
    GameObject& todayLabel = Anchored(today, "Label", {0, 0}, {1, 1});
    Label(todayLabel, 52, true, ColorPaletteType::Accent);
    todayLabel.AddComponent<Localization::LocaleText>("CALENDAR.NEW_PUZZLE");
    today.AddComponent<Cal::LabelTodayAvailableCalendarComponent>().label = &todayLabel;

    // The play area: the new-game or the continue button, or the month's all-done text.
    GameObject& play = Region(content, "PlayArea");
    layout.play = &play.Transform();
    // Holds the two buttons and the finished text, which cover the same rectangle, so showing more
    // than one would stack them. Its three pointers are filled before DailyTabContentComponent
    // receives it.
    auto& smart = play.AddComponent<Cal::SmartPlayButtonCalendarComponent>();
    auto playButton = [&play](const char* name, const char* key) -> Cal::PlayButtonComponent& {
        GameObject& button = TextButton(play, name, key, ColorPaletteType::Accent, ColorPaletteType::AccentElement);
        button.AddComponent<OpenGameScreenByClickComponent>().place =
                Environment::Ads::PlaceInterstitial::StartFromCalendar;
        auto& component = button.AddComponent<Cal::PlayButtonComponent>();
        // The current month's puzzle gets a star on its button.
        GameObject& border = button.AddChild("Border");
        // Pinned to the button's top-right corner. With a centred pivot, half of 76 less the
        // offset of 10 puts the star 28 units above the top edge; DailyTabLayout's gap above the
        // play area counts on that figure, so change them together.
        border.Transform().SetAnchors({1, 1}, {1, 1});
        border.Transform().SetSizeDelta({76, 76});
        border.Transform().SetAnchoredPosition({-10, -10});
        PaletteImage(border, "art/ui/star.svg", ColorPaletteType::StarBackground);
        component.border = &border;
        return component;
    };
    smart.newGame = &playButton("New", "BUTTON.PLAY");
    smart.continueGame = &playButton("Continue", "BUTTON.CONTINUE");
    GameObject& complete = Anchored(play, "Complete", {0, 0}, {1, 1});
    Label(complete, 52, true, ColorPaletteType::PrimaryElement);
    complete.AddComponent<Localization::LocaleText>("CALENDAR.ALL_DONE");
    smart.complete = &complete;

    content.AddComponent<Cal::DailyTabContentComponent>().playButton = &smart;
}

}  // namespace

// Children are added back to front: the lists, then the tab bar with the hand that hangs below it,
// then Play over the cards. The layout's corner field is not filled here; Place skips a null
// field, so that button gets its box on a rebuild after a transform is assigned.
SelectLevelController& BuildSelectLevelScreen(GameObject& screens) {
    GameObject& select = screens.AddChild("SelectLevel");
    select.Transform().Stretch();
    Theme::Kit::ScreenBackground(select);
    select.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(&TabsSelectLevelData::Install);
    auto& controller = select.AddComponent<SelectLevelController>();
    auto& layout = select.AddComponent<SelectLevelScreenLayout>();
    select.AddComponent<TabsSelectLevelComponent>();

    GameObject& packs = Region(select, "Packs");
    layout.packs = &packs.Transform();
    GameObject& packsContent = packs.AddChild("Content");
    packsContent.Transform().Stretch();
    PackListSettings list;
    // 220 is the sum of the layout's upper limits for Play, 160 of height and 60 of bottom margin,
    // so it suffices at whatever screen height. Raising either limit in ComputeSelectLevelGeometry
    // means raising this too.
    list.paddingBottom = 220;  // the last card clears the Play button
    BuildPackList(packsContent, list);
    auto& packsTab = packs.AddComponent<TabSelectLevelComponent>();
    packsTab._index = TabsSelectLevelData::PacksTab;
    packsTab.content = &packsContent;

    GameObject& daily = Region(select, "Daily");
    layout.daily = &daily.Transform();
    BuildDailyTab(daily);
    auto& dailyTab = daily.AddComponent<TabSelectLevelComponent>();
    dailyTab._index = TabsSelectLevelData::DailyTab;
    // Looks up by name the object BuildDailyTab has just made, so the call must come after it and
    // the string must match.
    dailyTab.content = daily.Find("Content");

    // The tab bar over the lists.
    GameObject& top = Region(select, "Tabs");
    layout.top = &top.Transform();
    PaletteImage(top, "", ColorPaletteType::TopBackground).SetRaycastTarget(true);
    GameObject& headers = top.AddChild("Headers");
    layout.headers = &headers.Transform();
    BuildTabHeader(headers, "PacksTab", "TAB.PACKS", TabsSelectLevelData::PacksTab, {0, 0}, {0.5f, 1});
    BuildTabHeader(headers, "DailyTab", "TAB.DAILY", TabsSelectLevelData::DailyTab, {0.5f, 0}, {1, 1});
    // Both names at one size, the one the longer name fits at.
    auto& sameSize = headers.AddComponent<Localization::SharedFontSizeComponent>();
    sameSize.fontSize = TabLabelSize;
    for (const char* tab : {"PacksTab/Label", "DailyTab/Label"}) {
        // The paths repeat the names passed to BuildTabHeader and its "Label" child. Find's result
        // is used directly, so a rename has to be made in both places.
        sameSize.texts.push_back(headers.Find(tab)->GetComponent<Text>());
    }

    // The pack tab's Play: the current pack's level without looking for its card.
    GameObject& play = Region(select, "Play");
    layout.play = &play.Transform();
    DecorateTextButton(play, "BUTTON.PLAY", ColorPaletteType::Accent, ColorPaletteType::AccentElement);
    play.AddComponent<OpenCurrentLevelByClickComponent>();
    // Play is a sibling of the two tabs, not part of the pack tab's content, so it needs this
    // component to tie its visibility to the pack tab's index.
    auto& playOnPacks = packs.AddComponent<ShowOnTabInnerTabElementComponent>();
    playOnPacks._index = TabsSelectLevelData::PacksTab;
    playOnPacks.target = &play;
    return controller;
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
