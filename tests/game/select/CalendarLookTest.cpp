// The row of weekday names over the daily calendar (the daily tab and the daily completion
// dialog), drawn headless in the real game scene at the smallest and the largest window and in
// the languages with the widest names: the seven names share one size, each leaves room on both
// sides within its column, so neighbours never run together ("DomSegTer"), and none is drawn
// smaller than 12 pixels.
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using namespace Platform::Engine;
using DialogsTest::GameScene;

struct Look {
    int width;
    int height;
    const char* lang;
};

const Look Looks[] = {{480, 640, "pt"},   {540, 960, "pt"}, {1600, 900, "pt"},
                      {2560, 1440, "ru"}, {540, 960, "ru"}, {1600, 900, "de"}};

void Draw(GameScene& s) {
    OffscreenTarget target(s.width, s.height);
    ASSERT_NE(target.Renderer(), nullptr);
    Renderer renderer(target.Renderer(), *s.assets);
    renderer.Draw(s.app);
    s.Frames(2);
    renderer.Draw(s.app);
}

void CheckNames(GameScene& s, const std::string& row) {
    SCOPED_TRACE(row);
    GameObject& names = s.Find(row);
    const float column = names.Transform().Size().x / 7.0f;
    ASSERT_GT(column, 0);
    float smallest = 1e9f, largest = 0;
    int count = 0;
    for (auto& child : names.Children()) {
        auto* text = child->GetComponent<Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->GetText().empty());
        ++count;
        const float size = text->EffectiveFontSize();
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
        // Centred in its column, a name at most 86 % of the column wide leaves a seventh of a
        // column between it and the next one.
        EXPECT_LE(text->TextSize().x, 0.86f * column) << "'" << text->GetText() << "'";
        // The size in window pixels: local units times the box's height on screen over its own.
        const Rect r = child->Transform().WorldBounds();
        const Vector2 lo = s.app.MainCamera().WorldToScreen({r.x, r.y});
        const Vector2 hi = s.app.MainCamera().WorldToScreen({r.x + r.width, r.y + r.height});
        const float pixels = size * std::abs(hi.y - lo.y) / std::max(child->Transform().Size().y, 1.0f);
        EXPECT_GE(pixels, 12.0f) << "'" << text->GetText() << "'";
    }
    EXPECT_EQ(count, 7);
    EXPECT_LE(largest, smallest * 1.01f) << "sizes from " << smallest << " to " << largest;
}

TEST(CalendarLookTest, TheWeekdayNamesShareOneSizeAndKeepAGapBetweenThem) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(std::to_string(l.width) + "x" + std::to_string(l.height) + " " + l.lang);
        GameScene s({{"lang", l.lang}, {"calendar_progress", R"({"13":{"1":100,"2":100,"5":100}})"}}, l.width,
                    l.height);
        s.root->Clock().Set(Platform::Core::DateTime(2020, 2, 20, 12, 0, 0));
        s.Tap("Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab/Image");
        s.Seconds(1);
        Draw(s);
        CheckNames(s, "Canvas/Screens/SelectLevel/Daily/Content/Grid/Calendar/Weekdays");

        s.Opener().OpenDailyCompleteLevel(nullptr, 13, 5);
        s.Seconds(7);
        Draw(s);
        CheckNames(s, "Canvas/Dialogs/DailyCompleteLevel/Content/Calendar/Area/Calendar/Weekdays");
    }
}

// The daily tab's right-hand column in a wide window (and the foot of the tab in a tall one):
// the month's count and caption, the "new puzzle" line and the play button with its star are
// stacked without touching, so the long French line neither sits on the caption nor runs under
// the star.
TEST(CalendarLookTest, TheTodayLineKeepsClearOfTheCaptionAndOfThePlayButtonsStar) {
    for (const auto& [width, height] : {std::pair{480, 640}, {540, 960}, {1600, 900}, {2560, 1440}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameScene s({{"lang", "fr"}}, width, height);
        s.Tap("Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab/Image");
        s.Seconds(1);
        const std::string daily = "Canvas/Screens/SelectLevel/Daily/Content";
        ASSERT_TRUE(s.Active(daily + "/Today/Label"));
        ASSERT_TRUE(s.Active(daily + "/PlayArea/New/Border"));
        const Rect today = s.Find(daily + "/Today").Transform().WorldBounds();
        const Rect caption = s.Find(daily + "/MonthProgress").Transform().WorldBounds();
        const Rect star = s.Find(daily + "/PlayArea/New/Border").Transform().WorldBounds();
        // World y grows upwards; `unit` is one canvas unit in world units. Ten units of air
        // wherever the caption and the line share a column, four under the star.
        const float unit = today.height / s.Find(daily + "/Today").Transform().Size().y;
        const bool besideCaption = caption.x + caption.width <= today.x || today.x + today.width <= caption.x;
        if (!besideCaption) {
            EXPECT_GE(caption.y - (today.y + today.height), 10.0f * unit);
        }
        EXPECT_GE(today.y - (star.y + star.height), 4.0f * unit) << "the star reaches into the today line";
    }
}

// The chosen day's disc sits around its number: the number stands above the middle of its cell
// (the progress bar and the star go under it), and a disc centred on the cell instead left the
// number in its upper part. The disc keeps clear of the bar below the number.
TEST(CalendarLookTest, TheChosenDaysDiscIsCentredOnItsNumber) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1600, 900}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameScene s({{"lang", "de"}}, width, height);
        s.Tap("Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab/Image");
        s.Seconds(1);
        const std::string grid = "Canvas/Screens/SelectLevel/Daily/Content/Grid/Calendar/Grid/";
        int chosen = 0;
        for (int day = 1; day <= 31 && chosen == 0; ++day) {
            if (s.Active(grid + "Day" + std::to_string(day) + "/Selected")) {
                chosen = day;
            }
        }
        ASSERT_NE(chosen, 0) << "no chosen day";
        const std::string cell = grid + "Day" + std::to_string(chosen);
        const Rect disc = s.Find(cell + "/Selected").Transform().WorldBounds();
        const Rect number = s.Find(cell + "/Text").Transform().WorldBounds();
        const Rect bar = s.Find(cell + "/Progress").Transform().WorldBounds();
        EXPECT_NEAR(disc.y + disc.height * 0.5f, number.y + number.height * 0.5f, disc.height * 0.02f);
        // World y grows upwards: the disc's lower edge is above the bar's upper one.
        EXPECT_GE(disc.y, bar.y + bar.height);
    }
}

}  // namespace

// A name that changes after the row was fitted (a language switch brings seven new ones) makes
// the row fit again: the longer name draws smaller, and the other six follow it to the same size.
TEST(CalendarLookTest, ANameThatChangesRefitsTheWholeRow) {
    GameScene s({{"lang", "en"}}, 540, 960);
    s.Tap("Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab/Image");
    s.Seconds(1);
    GameObject& names = s.Find("Canvas/Screens/SelectLevel/Daily/Content/Grid/Calendar/Weekdays");
    ASSERT_EQ(names.Children().size(), 7u);
    auto* first = names.Children()[0]->GetComponent<Text>();
    auto* last = names.Children()[6]->GetComponent<Text>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    const float before = last->EffectiveFontSize();
    s.Frames(30);
    EXPECT_EQ(last->EffectiveFontSize(), before) << "nothing changed, nothing refitted";

    first->SetText("Wwwwwwwwwww");
    s.Frames(1);
    EXPECT_LT(first->EffectiveFontSize(), before);
    EXPECT_NEAR(last->EffectiveFontSize(), first->EffectiveFontSize(), first->EffectiveFontSize() * 0.01f);
}
