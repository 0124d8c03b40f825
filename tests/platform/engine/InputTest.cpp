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
    EXPECT_TRUE(input.UseKeyDown(Key::Escape));
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(input.UseKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyDown(Key::Enter));
    EXPECT_FALSE(input.UseKeyDown(Key::Space));
    input.EndFrame();
    input.PressKey(Key::Escape);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
}

}  // namespace
