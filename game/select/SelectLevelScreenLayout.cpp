/*
 * Works out the boxes of the select-level screen and of its daily tab from a size alone, then
 * applies them to the stored transforms. A rebuild reads the component's current size, gets a
 * geometry struct from the matching Compute function and passes its boxes to Place. Many lengths
 * are a share of the height held between two limits. The daily box of the first geometry is the
 * space the second one divides.
 */
#include "game/select/SelectLevelScreenLayout.hpp"

#include "platform/engine/RectTransform.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::SelectLevel {

namespace {

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

SelectLevelGeometry ComputeSelectLevelGeometry(::Platform::Engine::Vector2 size) {
    const float w = std::max(1.0f, size.x);
    const float h = std::max(1.0f, size.y);
    SelectLevelGeometry g;
    const float topHeight = Clamp(h * 0.09f, 130, 190);
    g.top = {0, 0, w, topHeight};
    // The corner button fills most of the bar's height; the headers keep the same room free
    // on both sides so they stay centred, and never grow past 1000 units.
    const float side = Clamp(topHeight - 30, 90, 140);
    const float edge = 24;
    g.corner = {w - edge - side, (topHeight - side) * 0.5f, side, side};
    // Both ends give up the corner button's side plus 24 on either side of it. At 1080 by 1920 the
    // button is 140 wide at x 916 and the headers run from 188 to 892, 24 short of it.
    const float headersWidth = std::max(1.0f, std::min(1000.0f, w - 2 * (side + 2 * edge)));
    g.headers = {(w - headersWidth) * 0.5f, 0, headersWidth, topHeight};
    // At least 1080 wide where the window allows, growing with heights above 1440; a 1920 by 1080
    // window gives 1080, starting at x 420.
    const float column = std::min(w, std::max(1080.0f, h * 0.75f));
    const float columnX = (w - column) * 0.5f;
    g.packs = {columnX, topHeight, column, h - topHeight};
    // A landscape window widens the daily tab up to 1.7 times its height: 1920 by 1080 gives 1836,
    // enough for the side-by-side arrangement.
    const float dailyWidth = w > h ? std::min(w, std::max(column, h * 1.7f)) : column;
    g.daily = {(w - dailyWidth) * 0.5f, topHeight, dailyWidth, h - topHeight};
    const float playHeight = Clamp(h * 0.075f, 110, 160);
    const float playWidth = std::min(column - 96, 640.0f);
    const float margin = Clamp(h * 0.03f, 24, 60);
    g.play = {(w - playWidth) * 0.5f, h - margin - playHeight, playWidth, playHeight};
    return g;
}

DailyTabGeometry ComputeDailyTabGeometry(::Platform::Engine::Vector2 size) {
    const float w = std::max(1.0f, size.x);
    const float h = std::max(1.0f, size.y);
    const float margin = 32;
    DailyTabGeometry g;
    const float playHeight = Clamp(h * 0.085f, 110, 160);
    const float todayHeight = Clamp(h * 0.045f, 56, 80);
    const float headerHeight = Clamp(h * 0.08f, 100, 150);
    // The play button's star stands 28 units above its top edge: the today label keeps clear
    // of it.
    constexpr float TodayToPlay = 36;
    if (w > h * 1.05f) {
        // Landscape: the header and the grid on the left, the rest stacked on the right.
        const float left = std::min(w * 0.58f, h * 1.1f);
        g.header = {margin, margin * 0.5f, left - margin, headerHeight};
        g.calendar = {margin, g.header.Bottom() + margin * 0.5f, left - margin, h - g.header.Bottom() - margin * 1.5f};
        const float rightX = left + margin;
        const float rightW = w - rightX - margin;
        const float badge = std::min({rightW * 0.6f, h * 0.34f, 320.0f});
        // Must equal the steps y takes below, or the stack is no longer centred. A tab of 1836 by
        // 950 gives 320 + 20 + 90 + 20 + 56 + 36 + 110 = 652, starting at y 149.
        const float block = badge + 20 + 90 + 20 + todayHeight + TodayToPlay + playHeight;
        float y = std::max(margin, (h - block) * 0.5f);
        g.badge = {rightX + (rightW - badge) * 0.5f, y, badge, badge};
        y += badge + 20;
        g.progress = {rightX, y, rightW, 90};
        y += 90 + 20;
        g.today = {rightX, y, rightW, todayHeight};
        y += todayHeight + TodayToPlay;
        const float playWidth = std::min(rightW, 640.0f);
        g.play = {rightX + (rightW - playWidth) * 0.5f, y, playWidth, playHeight};
        return g;
    }
    // Portrait: header, badge beside the month's progress, grid, today label, play area.
    g.header = {margin, margin * 0.5f, w - 2 * margin, headerHeight};
    const float badge = Clamp(h * 0.12f, 120, 240);
    const float infoY = g.header.Bottom() + margin * 0.5f;
    g.badge = {w * 0.5f - badge - 24, infoY, badge, badge};
    g.progress = {w * 0.5f + 24, infoY, w * 0.5f - 24 - margin, badge};
    const float playWidth = std::min(w - 2 * margin, 640.0f);
    // Play and today are stacked upwards from the bottom edge, and the grid takes what is left
    // below the badge. At 1080 by 1700 it runs from 388 to 1399, 12 above today at 1411; a tab too
    // short gives height 0, not a negative one.
    g.play = {(w - playWidth) * 0.5f, h - margin - playHeight, playWidth, playHeight};
    g.today = {margin, g.play.y - TodayToPlay - todayHeight, w - 2 * margin, todayHeight};
    const float calendarY = infoY + badge + margin * 0.5f;
    g.calendar = {margin, calendarY, w - 2 * margin, std::max(0.0f, g.today.y - 12 - calendarY)};
    return g;
}

namespace {

void Place(Tindrel::UI::BaseUILayoutGroup& layout, ::Platform::Engine::RectTransform* rect, const SelectBox& box) {
    if (rect != nullptr) {
        layout.SetChildSize(*rect, box.x, box.y, box.width, box.height);
    }
}

}  // namespace

void SelectLevelScreenLayout::RebuildGroupLayout() {
    const SelectLevelGeometry g = ComputeSelectLevelGeometry(UiRect().Size());
    Place(*this, top, g.top);
    Place(*this, packs, g.packs);
    Place(*this, daily, g.daily);
    Place(*this, play, g.play);
    // This box is in screen coordinates although headers is a child of the bar; the two agree
    // because the bar starts at 0, 0.
    Place(*this, headers, g.headers);
    Place(*this, corner, g.corner);
}

// Both arrangements fill the same six boxes, so a change of orientation just moves the existing
// objects.
void DailyTabLayout::RebuildGroupLayout() {
    const DailyTabGeometry g = ComputeDailyTabGeometry(UiRect().Size());
    Place(*this, header, g.header);
    Place(*this, badge, g.badge);
    Place(*this, progress, g.progress);
    Place(*this, calendar, g.calendar);
    Place(*this, today, g.today);
    Place(*this, play, g.play);
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
