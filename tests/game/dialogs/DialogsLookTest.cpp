// The dialogs drawn headless at the smallest and the largest window, in both themes and in the
// languages with the longest texts: every panel, button and label stays inside the window, no
// text overflows its box (best fit may leave a sliver of 2 %), and the pictures are written for a person to look at.
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>

namespace {

using namespace Platform::Engine;
using DialogsTest::GameScene;

// One window to draw the dialogs in: its size in pixels, the theme number and language code that
// With() writes into the stored records.
struct Look {
    int width;
    int height;
    int theme;
    const char* lang;
};

// Each test in this file builds a new scene for each row, so one more row adds one run to all of
// them.
const Look Looks[] = {{480, 640, 0, "de"}, {2560, 1440, 1, "ru"}, {1080, 1920, 1, "en"}, {800, 1280, 0, "pl"}};

// Gives, for the first row, "480x640_de_light"; any theme other than 0 reads as dark. The result
// names both the trace and the picture, so two rows with the same values would write to the same
// file.
std::string Name(const Look& l) {
    return std::to_string(l.width) + "x" + std::to_string(l.height) + "_" + l.lang + (l.theme ? "_dark" : "_light");
}

// Draws the scene, checks every active text of `root` fits its box and every active rectangle of
// it the window, and writes the picture.
void CheckAndDraw(GameScene& s, const std::string& root, const std::string& file) {
    OffscreenTarget target(s.width, s.height);
    // ASSERT_NE leaves only this function when it fails; the calling test goes on with its next
    // step.
    ASSERT_NE(target.Renderer(), nullptr);
    Renderer renderer(target.Renderer(), *s.assets);
    renderer.Draw(s.app);
    s.Frames(1);
    // The saved picture is of this second draw, one frame after the first, and the measurements
    // below read the scene as it stands after it.
    renderer.Draw(s.app);
    const auto path = std::filesystem::temp_directory_path() / ("lantrove_" + file + ".png");
    EXPECT_TRUE(target.SavePng(path.string()));
    std::cout << "drawn to " << path << "\n";
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
    // The walk is a std::function, not an auto lambda, because it calls itself by name for the
    // children.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // An inactive object ends the walk for its whole subtree, so hidden parts of a dialog are
        // not measured.
        if (!o.ActiveInHierarchy()) {
            return;
        }
        // An object without a text, or with an empty one, goes straight on to its children.
        if (auto* text = o.GetComponent<Text>(); text != nullptr && !text->GetText().empty()) {
            const Vector2 box = o.Transform().Size();
            const Vector2 used = text->TextSize();
            // The slack is 2 % plus one unit: a box 200 wide accepts a text up to 205. The extra
            // unit matters for small boxes, where 2 % is less than a rounding error.
            EXPECT_LE(used.x, box.x * 1.02f + 1) << o.Path() << " '" << text->GetText() << "'";
            EXPECT_LE(used.y, box.y * 1.02f + 1) << o.Path() << " '" << text->GetText() << "'";
            const Rect r = o.Transform().WorldBounds();
            // Two opposite corners are converted, and min and max sort them afterwards, so the
            // check holds whichever way the camera maps the axes. A window 480 wide accepts x from
            // -1 to 481.
            const Vector2 lo = s.app.MainCamera().WorldToScreen({r.x, r.y});
            const Vector2 hi = s.app.MainCamera().WorldToScreen({r.x + r.width, r.y + r.height});
            EXPECT_GE(std::min(lo.x, hi.x), -1) << o.Path();
            EXPECT_GE(std::min(lo.y, hi.y), -1) << o.Path();
            EXPECT_LE(std::max(lo.x, hi.x), w + 1) << o.Path();
            EXPECT_LE(std::max(lo.y, hi.y), h + 1) << o.Path();
        }
        for (auto& child : o.Children()) {
            walk(*child);
        }
    };
    // Find throws on a wrong path, so a renamed dialog fails the test instead of passing with
    // nothing walked.
    walk(s.Find(root));
}

// Adds the look's theme and language to the test's own records. The map comes by value, so the
// caller's copy stays as it was, and a "settings" or "lang" record passed in is overwritten.
std::map<std::string, std::string> With(const Look& l, std::map<std::string, std::string> records) {
    records["settings"] = R"({"sound":true,"music":true,"theme":)" + std::to_string(l.theme) + "}";
    records["lang"] = l.lang;
    return records;
}

TEST(DialogsLookTest, ThePackCompletionDialogFitsEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {{"gift", R"({"current":3,"max":8})"}}), l.width, l.height);
        s.Opener().OpenSimpleCompleteLevel(nullptr, 2, 39, true);
        // These are simulated seconds: 360 steps run as fast as the machine allows.
        s.Seconds(6);
        CheckAndDraw(s, "Canvas/Dialogs/SimpleCompleteLevel", "complete_" + Name(l));
    }
}

TEST(DialogsLookTest, TheGiftDialogFitsEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {{"extra", R"({"current":10,"max":100,"shown":1})"}}), l.width, l.height);
        s.Opener().OpenGettingGift(nullptr);
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/GettingGift", "gift_" + Name(l));
        s.Tap("Canvas/Dialogs/GettingGift/Content/Gift");
        // The second picture is taken while the letters are out. Waiting until the dialog has
        // closed would leave its root inactive, and the walk would return at once with nothing
        // checked.
        s.Seconds(0.7f);
        CheckAndDraw(s, "Canvas/Dialogs/GettingGift", "gift_letters_" + Name(l));
    }
}

TEST(DialogsLookTest, TheDailyCompletionDialogFitsEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        GameScene s(With(l, {{"calendar_progress", R"({"13":{"1":100,"2":100,"5":100}})"}}), l.width, l.height);
        // The clock is set before the dialog opens, so the result does not depend on the day the
        // test runs.
        s.root->Clock().Set(Platform::Core::DateTime(2020, 2, 20, 12, 0, 0));
        s.Opener().OpenDailyCompleteLevel(nullptr, 13, 5);
        s.Seconds(7);
        CheckAndDraw(s, "Canvas/Dialogs/DailyCompleteLevel", "daily_" + Name(l));
    }
}

TEST(DialogsLookTest, TheSettingsRateUsAndConfirmDialogsFitEveryWindow) {
    for (const auto& l : Looks) {
        SCOPED_TRACE(Name(l));
        // The variable has to be set while the scene is constructed for the tester's buttons to be
        // part of the measured settings dialog; it is removed right after, so later scenes do not
        // inherit it.
        setenv("LANTROVE_TESTER", "1", 1);
        GameScene s(With(l, {}), l.width, l.height);
        unsetenv("LANTROVE_TESTER");
        s.Opener().OpenOptionsDialog(nullptr);
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/Settings", "settings_" + Name(l));
        // The dialogs are opened one after another without closing the earlier ones; each check
        // walks only its own root.
        s.Opener().OpenRateUs(nullptr);
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/RateUs", "rateus_" + Name(l));
        s.Opener().OpenConfirm(nullptr, "DIALOG.CONFIRM.TEXT", "BUTTON.YES", [] {});
        s.Seconds(1);
        CheckAndDraw(s, "Canvas/Dialogs/Confirm", "confirm_" + Name(l));
    }
}

}  // namespace
