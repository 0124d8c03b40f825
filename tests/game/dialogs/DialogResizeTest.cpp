// A dialog that is open while the window changes shape (portrait to landscape and back) takes
// the placement it would have had if it had opened in the new window: its panel stays whole on
// the screen instead of keeping the scale of the old window.
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "platform/engine/Camera.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using DialogsTest::GameScene;
using Platform::Engine::GameObject;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

// Compares where a dialog's panel lands after a resize with where it lands in a scene that had the
// final size from the start. Each dialog and end size gets one such reference scene, and then a
// new scene for every differing start size, which is opened, resized and measured the same way.
// OnScreen turns the panel's world bounds into this box of screen pixels, with y growing
// downwards. That makes 3 dialogs times 4 size changes, 12 resizes in all.
struct Box {
    float left, top, right, bottom;
};

// Opposite corners are converted and then sorted, since the y axis may flip on the way: corners at
// screen y 700 and 100 give top 100 and bottom 700.
Box OnScreen(GameScene& s, const std::string& path) {
    GameObject* o = s.app.ActiveScene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    // EXPECT records the failure but carries on, and ASSERT cannot be used in a function that
    // returns a value, so a missing panel yields a zero box instead of a null dereference.
    if (o == nullptr) {
        return {};
    }
    const Rect r = o->Transform().WorldBounds();
    const Vector2 lo = s.app.MainCamera().WorldToScreen({r.x, r.y});
    const Vector2 hi = s.app.MainCamera().WorldToScreen({r.x + r.width, r.y + r.height});
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
}

struct Case {
    const char* name;
    const char* panel;
    std::function<void(GameScene&)> open;
};

const Case Cases[] = {
        {"settings", "Canvas/Dialogs/Settings/Container/Fit",
         [](GameScene& s) { s.Opener().OpenOptionsDialog(nullptr); }},
        {"confirm", "Canvas/Dialogs/Confirm/Container/Fit",
         [](GameScene& s) { s.Opener().OpenConfirm(nullptr, "DIALOG.CONFIRM.TEXT", "DIALOG.CONFIRM.YES", [] {}); }},
        {"pack completion", "Canvas/Dialogs/SimpleCompleteLevel/Content",
         [](GameScene& s) { s.Opener().OpenSimpleCompleteLevel(nullptr, 0, 1, true); }},
};

struct Window {
    int width, height;
};

TEST(DialogResizeTest, AnOpenDialogRefitsWhenTheWindowChangesShape) {
    const Window Starts[] = {{540, 960}, {480, 640}, {1600, 900}};
    const Window Ends[] = {{1600, 900}, {540, 960}};
    for (const Case& c : Cases) {
        for (const Window& end : Ends) {
            GameScene fresh({}, end.width, end.height);
            c.open(fresh);
            fresh.Seconds(2);
            const Box want = OnScreen(fresh, c.panel);
            for (const Window& start : Starts) {
                if (start.width == end.width && start.height == end.height) {
                    continue;
                }
                SCOPED_TRACE(std::string(c.name) + " " + std::to_string(start.width) + "x" +
                             std::to_string(start.height) + " -> " + std::to_string(end.width) + "x" +
                             std::to_string(end.height));
                GameScene s({}, start.width, start.height);
                c.open(s);
                s.Seconds(2);
                s.app.SetScreenSize(end.width, end.height);
                // The refit has to be complete within two frames; the reference had two seconds to
                // settle.
                s.Frames(2);
                const Box got = OnScreen(s, c.panel);
                // The window limits do not depend on the reference, so a panel that is off the
                // screen in both scenes still fails.
                EXPECT_GE(got.top, -1.0f);
                EXPECT_LE(got.bottom, static_cast<float>(end.height) + 1.0f);
                EXPECT_GE(got.left, -1.0f);
                EXPECT_LE(got.right, static_cast<float>(end.width) + 1.0f);
                EXPECT_NEAR(got.top, want.top, 2.0f);
                EXPECT_NEAR(got.bottom, want.bottom, 2.0f);
                EXPECT_NEAR(got.left, want.left, 2.0f);
                EXPECT_NEAR(got.right, want.right, 2.0f);
            }
        }
    }
}

}  // namespace
