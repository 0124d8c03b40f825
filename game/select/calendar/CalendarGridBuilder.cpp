/*
 * Assembles the calendar's object tree in code: a frame holding a weekday row and a grid, and a
 * template that fills one day cell. BuildCalendarGrid hands BuildDayCell to a component pool as
 * its build function, so the cells come from the grid's own context, not from the parent's. Small
 * helpers give the parts their anchors, palette colours and text settings. Child order matters,
 * since the frame layout takes its first child as the weekday row and its second as the grid.
 */
#include "game/select/calendar/CalendarGridBuilder.hpp"

#include "game/select/calendar/CalendarComponent.hpp"
#include "game/select/calendar/CalendarFrameLayout.hpp"
#include "game/select/calendar/CalendarLayout.hpp"
#include "game/select/calendar/DayElementCalendarComponent.hpp"
#include "game/select/calendar/ProgressbarDayElementCalendarComponent.hpp"
#include "game/select/calendar/StarDayElementCalendarComponent.hpp"
#include "game/select/calendar/WeekdaysCalendarComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/SharedFontSizeComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

using ::Platform::Engine::Color;
using ::Platform::Engine::GameObject;
using ::Platform::Engine::Image;
using ::Platform::Engine::Text;
using ::Platform::Engine::Vector2;
using Theme::ColorPaletteType;

namespace {

// Anchors are fractions of the parent, and with a size delta of zero the part fills exactly the
// rectangle between them, so it scales with its parent.
GameObject& Part(GameObject& parent, const char* name, Vector2 min, Vector2 max) {
    GameObject& part = parent.AddChild(name);
    part.Transform().SetAnchors(min, max);
    part.Transform().SetSizeDelta({0, 0});
    return part;
}

Image& PaletteImage(GameObject& object, const std::string& sprite, ColorPaletteType color) {
    auto& image = object.AddComponent<Image>(sprite);
    // Pictures take no presses, which leaves a tap on a day to the cell's own transparent image.
    image.SetRaycastTarget(false);
    // Only a named sprite keeps its proportions; without one the image may stretch to its whole
    // rectangle.
    image.SetPreserveAspect(!sprite.empty());
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color);
    return image;
}

Text& CentredText(GameObject& object, float size, bool bold) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetBestFit(true, 8);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    return text;
}

}  // namespace

void BuildDayCell(GameObject& cell) {
    // The whole cell takes presses.
    cell.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});

    // The chosen day's disc is centred on the number, which stands above the cell's middle to
    // leave room for the bar and the star under it; the disc ends just above the bar.
    GameObject& selected = Part(cell, "Selected", {0.12f, 0.23f}, {0.88f, 0.97f});
    PaletteImage(selected, "art/ui/dial.svg", ColorPaletteType::Accent);

    GameObject& number = Part(cell, "Text", {0.0f, 0.3f}, {1.0f, 0.9f});
    CentredText(number, 200, true);
    auto& numberColor = number.AddComponent<Theme::TextSetColorFromPaletteComponent>(ColorPaletteType::PrimaryElement);

    GameObject& progress = Part(cell, "Progress", {0.24f, 0.14f}, {0.76f, 0.22f});
    auto& bar = progress.AddComponent<ProgressbarDayElementCalendarComponent>();
    GameObject& background = Part(progress, "Background", {0, 0}, {1, 1});
    bar.background = &PaletteImage(background, "", ColorPaletteType::Divider);
    GameObject& fill = Part(progress, "Fill", {0, 0}, {1, 1});
    bar.fill = &PaletteImage(fill, "", ColorPaletteType::Positive);
    // Background and fill span the same rectangle; the filled type shows the fill from its left
    // edge by an amount, so a partial day needs no resizing of the object.
    bar.fill->SetType(Image::Type::Filled);
    bar.fill->SetFillMethod(Image::FillMethod::Horizontal);
    bar.fill->SetFillOrigin(Image::FillOrigin::Left);

    GameObject& starObject = Part(cell, "Star", {0.33f, 0.04f}, {0.67f, 0.32f});
    auto& star = starObject.AddComponent<StarDayElementCalendarComponent>();
    GameObject& outer = Part(starObject, "Outer", {0, 0}, {1, 1});
    PaletteImage(outer, "art/ui/star.svg", ColorPaletteType::StarBackground);
    GameObject& inner = Part(starObject, "Inner", {0.25f, 0.25f}, {0.75f, 0.75f});
    PaletteImage(inner, "art/ui/star.svg", ColorPaletteType::StarElement);
    star.outer = &outer.Transform();
    star.inner = &inner.Transform();
    starObject.SetActive(false);

    // The day component is added last because it points to the parts made above. They all belong
    // to the same cell, so each pooled cell carries its own set.
    auto& day = cell.AddComponent<DayElementCalendarComponent>();
    day.text = number.GetComponent<Text>();
    day.textColor = &numberColor;
    day.progressbar = &bar;
    day.star = &star;
    day.selected = &selected;
}

CalendarComponent& BuildCalendarGrid(GameObject& parent) {
    GameObject& calendar = parent.AddChild("Calendar");
    calendar.Transform().Stretch();
    calendar.AddComponent<CalendarFrameLayout>();

    GameObject& weekdays = calendar.AddChild("Weekdays");
    // A point anchor at the top left, with the pivot there too, leaves position and size to
    // CalendarFrameLayout instead of stretching the row with its parent.
    weekdays.Transform().SetAnchors({0, 1}, {0, 1});
    weekdays.Transform().SetPivot({0, 1});
    // Each name fits into its column less a tenth on either side, so that three-letter names
    // ("Dom", "Seg") keep a gap between them; the row then draws all seven at one size.
    constexpr float Column = 1.0f / 7.0f;
    // A column is about 0.1429 of the row, so the margin is about 0.0143: the first name spans
    // 0.0143 to 0.1286 and the second starts at 0.1571.
    constexpr float Margin = 0.1f * Column;
    auto& sameSize = weekdays.AddComponent<Localization::SharedFontSizeComponent>();
    sameSize.fontSize = WeekdaysCalendarComponent::NameFontSize;
    for (int i = 0; i < 7; ++i) {
        const float from = static_cast<float>(i) * Column;
        GameObject& name = Part(weekdays, "Day", {from + Margin, 0}, {from + Column - Margin, 1});
        sameSize.texts.push_back(&CentredText(name, WeekdaysCalendarComponent::NameFontSize, false));
        name.AddComponent<Theme::TextSetColorFromPaletteComponent>(ColorPaletteType::SecondaryElement);
        name.AddComponent<Localization::LocaleText>();
    }
    weekdays.AddComponent<WeekdaysCalendarComponent>();

    GameObject& grid = calendar.AddChild("Grid");
    grid.Transform().SetAnchors({0, 1}, {0, 1});
    grid.Transform().SetPivot({0, 1});
    // The installer keeps this pointer by value, so it can run after this function has returned,
    // as long as the grid object lives.
    GameObject* gridObject = &grid;
    // The context is added before CalendarComponent, whose cell pool comes from it. The cells are
    // parented to the grid because CalendarLayout places the grid's children.
    grid.AddComponent<::Platform::DI::ObjectContext>().AddInstaller([gridObject](::Platform::DI::Container& c) {
        c.BindComponentPool<DayElementCalendarComponent, std::int32_t>(
                {.initialSize = CalendarComponent::PoolSize,
                 .object = {.build = BuildDayCell, .parent = gridObject, .name = "Element"}});
    });
    auto& layout = grid.AddComponent<CalendarLayout>();
    layout.SetChildAlignment(Tindrel::UI::ChildAlignment::UpperLeft);
    return grid.AddComponent<CalendarComponent>();
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
