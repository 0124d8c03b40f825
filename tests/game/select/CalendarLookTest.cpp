// The row of weekday names over the daily calendar, drawn headless in the real game scene at
// the smallest and the largest window and in the languages with the widest names: the seven
// names share one size, and each leaves room on both sides within its column, so neighbours
// never run together ("DomSegTer").
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

TEST(CalendarLookTest, TheWeekdayNamesShareOneSizeAndKeepAGapBetweenThem) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(std::to_string(l.width) + "x" + std::to_string(l.height) + " " + l.lang);
        GameScene s({{"lang", l.lang}}, l.width, l.height);
        s.Tap("Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab/Image");
        s.Seconds(1);
        OffscreenTarget target(s.width, s.height);
        ASSERT_NE(target.Renderer(), nullptr);
        Renderer renderer(target.Renderer(), *s.assets);
        renderer.Draw(s.app);
        s.Frames(2);
        renderer.Draw(s.app);

        GameObject& row = s.Find("Canvas/Screens/SelectLevel/Daily/Content/Grid/Calendar/Weekdays");
        const float column = row.Transform().Size().x / 7.0f;
        ASSERT_GT(column, 0);
        float smallest = 1e9f, largest = 0;
        int names = 0;
        for (auto& child : row.Children()) {
            auto* text = child->GetComponent<Text>();
            ASSERT_NE(text, nullptr);
            ASSERT_FALSE(text->GetText().empty());
            ++names;
            const float size = text->EffectiveFontSize();
            smallest = std::min(smallest, size);
            largest = std::max(largest, size);
            // Centred in its column, a name at most 80 % of the column wide leaves a fifth of a
            // column between it and the next one.
            EXPECT_LE(text->TextSize().x, 0.8f * column) << "'" << text->GetText() << "'";
            // And not shrunk to nothing to get there.
            EXPECT_GE(text->TextSize().x, 0.25f * column) << "'" << text->GetText() << "'";
        }
        EXPECT_EQ(names, 7);
        EXPECT_LE(largest, smallest * 1.01f) << "sizes from " << smallest << " to " << largest;
    }
}

}  // namespace
