/*
 * Presses keys on a bare Input and checks what later calls in the same frame still find. PressKey
 * records a press, GetKeyDown looks without taking it, UseKeyDown takes it away from later
 * readers, and EndFrame closes the frame so that new presses count afresh.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.hpp"

namespace {

using Platform::Engine::Input;
using Platform::Engine::Key;

TEST(InputTest, AUsedKeyIsGoneForLaterReadersOfTheFrameOnly) {
    Input input;
    input.PressKey(Key::Escape);
    input.PressKey(Key::Enter);
    input.PressKey(Key::Escape);  // pressed twice in one frame (key repeat)
    // One use takes both Escape presses; if it took only the first, the repeat would still show in
    // the next two checks.
    EXPECT_TRUE(input.UseKeyDown(Key::Escape));
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(input.UseKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyDown(Key::Enter));
    EXPECT_FALSE(input.UseKeyDown(Key::Space));
    input.EndFrame();
    input.PressKey(Key::Escape);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
}

TEST(InputTest, ModifiersTellPressesOfOneKeyApart) {
    using Platform::Engine::ModAlt;
    using Platform::Engine::ModNone;
    using Platform::Engine::ModShift;
    Input input;
    input.PressKey(Key::Tab, ModShift);
    input.PressKey(Key::Enter, ModAlt);
    EXPECT_TRUE(input.GetKeyDown(Key::Tab)) << "any modifiers";
    EXPECT_FALSE(input.GetKeyDown(Key::Tab, ModNone));
    EXPECT_TRUE(input.GetKeyDown(Key::Tab, ModShift));
    EXPECT_FALSE(input.GetKeyDown(Key::Tab, ModShift | ModAlt)) << "exactly these";
    input.PressKey(Key::Tab);
    EXPECT_TRUE(input.UseKeyDown(Key::Tab, ModNone));
    EXPECT_TRUE(input.GetKeyDown(Key::Tab, ModShift)) << "the other press stays";
    // A use that finds no match takes nothing, so Alt+Enter is still there for the next line.
    EXPECT_FALSE(input.UseKeyDown(Key::Enter, ModNone));
    EXPECT_TRUE(input.UseKeyDown(Key::Enter, ModAlt));
    EXPECT_FALSE(input.GetKeyDown(Key::Enter));
}

}  // namespace
