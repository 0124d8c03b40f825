/*
 * Checks how the window's placement is stored, read back and chosen again at the next start. Save
 * and Load work on a small JSON file, and Load gives nothing when the file is absent or damaged.
 * Choose takes the remembered placement if it still fits on one display and otherwise falls back
 * to FirstPlacement, whose sizes the last test works out in numbers.
 */
#include "platform/host/WindowSettings.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

using Platform::Host::DisplayArea;
using Platform::Host::WindowPlacement;
using Platform::Host::WindowSettings;
using Platform::Log::Level;

TEST(WindowSettings, WrittenAndReadBack) {
    TempDir dir;
    const auto file = dir.Path() / WindowSettings::FileName;
    EXPECT_FALSE(WindowSettings::Load(file)) << "no file yet: nothing remembered";

    // The negative x is a valid place on a display left of the origin, so it must survive the
    // round trip. The two placements also differ in fullscreen, which covers both values.
    const WindowPlacement placed{-1200, 35, 610, 1084, true};
    ASSERT_TRUE(WindowSettings::Save(file, placed));
    EXPECT_EQ(WindowSettings::Load(file), placed);

    const WindowPlacement moved{80, 90, 700, 900, false};
    ASSERT_TRUE(WindowSettings::Save(file, moved));
    EXPECT_EQ(WindowSettings::Load(file), moved) << "a second save replaces the first";
}

TEST(WindowSettings, ADamagedFileIsIgnoredWithAWarning) {
    // Apart from the first three, each text is a well-formed object with just one field missing,
    // of the wrong type or out of range.
    const std::pair<const char*, const char*> cases[] = {
            {"not JSON", "{\"x\": 10, \"y\""},
            {"empty", ""},
            {"an array", "[1, 2, 3]"},
            {"a field missing", R"({"x": 1, "y": 2, "width": 600, "fullscreen": false})"},
            {"a size as text", R"({"x": 1, "y": 2, "width": "600", "height": 900, "fullscreen": false})"},
            {"a fractional size", R"({"x": 1, "y": 2, "width": 600.5, "height": 900, "fullscreen": false})"},
            {"fullscreen as a number", R"({"x": 1, "y": 2, "width": 600, "height": 900, "fullscreen": 1})"},
            {"a negative size", R"({"x": 1, "y": 2, "width": -600, "height": 900, "fullscreen": false})"},
            {"an absurd size", R"({"x": 1, "y": 2, "width": 600, "height": 90000000, "fullscreen": false})"},
            {"an absurd position", R"({"x": 1e300, "y": 2, "width": 600, "height": 900, "fullscreen": false})"},
    };
    for (const auto& [what, text] : cases) {
        TempDir dir;
        dir.Write(WindowSettings::FileName, text);
        // Created anew for each case and before Load, so that exactly one warning belongs to this
        // file.
        TestSupport::LogCapture log;
        EXPECT_FALSE(WindowSettings::Load(dir.Path() / WindowSettings::FileName)) << what;
        EXPECT_EQ(log.Count(Level::Warn, "; ignored"), 1u) << what;
    }
}

TEST(WindowSettings, TheRememberedWindowOnlyWhereItStillFits) {
    // Two displays side by side: the second begins at x 1920, where the first ends.
    const std::vector<DisplayArea> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // The first display less 40 rows; only the fallback size is worked out from it.
    const DisplayArea usable{0, 0, 1920, 1040};
    const WindowPlacement first = WindowSettings::FirstPlacement(usable);

    struct Case {
        const char* what;
        std::optional<WindowPlacement> remembered;
        std::vector<DisplayArea> displays;
        WindowPlacement expected;
    };
    const WindowPlacement onFirst{100, 50, 540, 960, false};
    // Spans x 2000 to 2600 and y 20 to 1020, inside the second display, which ends at 3200 and
    // 1024.
    const WindowPlacement onSecond{2000, 20, 600, 1000, true};
    // The fallback gives up the remembered position and size but keeps the fullscreen choice.
    WindowPlacement firstFullscreen = first;
    firstFullscreen.fullscreen = true;
    // The placement across both displays spans x 1700 to 2240 and so crosses the border at 1920.
    // Lying fully on one display is required, not just being visible.
    const Case cases[] = {
            {"nothing remembered", std::nullopt, two, first},
            {"on the first display", onFirst, two, onFirst},
            {"on the second display", onSecond, two, onSecond},
            {"the second display gone: the first size, still fullscreen", onSecond, {two[0]}, firstFullscreen},
            {"across both displays", WindowPlacement{1700, 0, 540, 960, false}, two, first},
            {"below the minimum size", WindowPlacement{10, 10, 300, 400, false}, two, first},
            {"off every display", WindowPlacement{-5000, -5000, 540, 960, false}, two, first},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowSettings::Choose(c.remembered, c.displays, usable), c.expected) << c.what;
    }
}

TEST(WindowSettings, TheFirstWindowIsPhoneShapedAtNineTenthsOfTheDisplay) {
    struct Case {
        DisplayArea usable;
        int width;
        int height;
    };
    // Height 1040 gives 936, and 936 * 9 / 16 = 526.5 rounds to 527. In the portrait case 1728
    // high would need a width of 972, above the 900 allowed, so the width decides and the height
    // becomes 1600.
    const Case cases[] = {
            {{0, 0, 1920, 1040}, 527, 936},      // 90% of the height, 9:16
            {{0, 0, 3840, 2160}, 1094, 1944},    // a 4K display
            {{1920, 0, 1000, 1920}, 900, 1600},  // a narrow portrait display: 90% of its width bounds it
            {{0, 0, 800, 600}, 480, 640},        // a small one: never below the minimum
    };
    for (const auto& c : cases) {
        WindowPlacement p = WindowSettings::FirstPlacement(c.usable);
        EXPECT_EQ(p.width, c.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(p.height, c.height) << c.usable.width << "x" << c.usable.height;
        // The display's own origin is added, so the third case gives 1920 + 50 = 1970. On the
        // 800x600 display the minimum height of 640 is larger than the area, and y becomes -20.
        EXPECT_EQ(p.x, c.usable.x + (c.usable.width - p.width) / 2) << "centred";
        EXPECT_EQ(p.y, c.usable.y + (c.usable.height - p.height) / 2) << "centred";
        EXPECT_FALSE(p.fullscreen);
    }
}
