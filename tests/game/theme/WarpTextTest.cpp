/*
 * Checks how WarpText bends a line of text, by comparing the transform of each character with the
 * geometry of a circle. WarpScene puts a text and its warp on one label; a test steps some frames
 * so that the text is laid out and bent, then reads the transforms through At. The character quads
 * keep their straight positions, which supply the expected angles, while the bend appears only in
 * the transforms. After a change of text or radius, frames must pass again before reading.
 */
#include "game/theme/WarpText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Localization {
namespace {

using Platform::Engine::Application;
using Platform::Engine::Canvas;
using Platform::Engine::GameObject;
using Platform::Engine::ResourceCache;
using Platform::Engine::Text;
using Platform::Engine::Vector2;

struct WarpScene {
    // Declared before the application so that it is destroyed after it: the text holds a pointer
    // to this cache.
    ResourceCache cache;
    Application app{540, 960};
    Text* text = nullptr;
    WarpText* warp = nullptr;

    explicit WarpScene(const std::string& s, float radius = WarpText::DefaultRadius) {
        GameObject& canvas = app.ActiveScene().CreateObject("Canvas");
        canvas.AddComponent<Canvas>(Vector2{540, 960}, 0.5f);
        GameObject& label = canvas.AddChild("Title");
        label.Transform().SetSizeDelta({500, 120});
        text = &label.AddComponent<Text>(s);
        text->SetFontSize(60);
        text->SetResourceCache(&cache);
        // Added to the label that already carries the text it is to bend.
        warp = &label.AddComponent<WarpText>();
        warp->SetRadius(radius);
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            app.Step(dt);
    }
    Text::CharacterTransform At(int i) const { return text->GetCharacterTransform(i); }
};

// Vertices 0 and 2 are opposite corners of the quad, so the mean of their x values is its middle:
// 10 and 30 give 20.
float MidX(Text& t, int i) {
    const Text::Character& c = t.GetCharacter(i);
    return (c.vertices[0].x + c.vertices[2].x) / 2;
}

TEST(WarpText, CharactersFollowTheArc) {
    // Five equal letters have quads of equal width, which puts the one at index 2 exactly in the
    // middle and makes the ends symmetrical.
    WarpScene scene("ooooo");
    scene.Frames(2);
    Text& t = *scene.text;
    ASSERT_EQ(t.CharacterCount(), 5);
    const float radius = WarpText::DefaultRadius;
    // The bend is centred on the text itself, halfway between the left edge of the first character
    // and the right edge of the last.
    const float centreX = (t.GetCharacter(0).vertices[0].x + t.GetCharacter(4).vertices[2].x) / 2;
    for (int i = 0; i < 5; ++i) {
        // The horizontal distance from the centre is the radius times the sine of the angle. With
        // radius 100 and distance 60 the sine is 0.6, so the angle is about 36.87 degrees.
        float theta = std::asin((MidX(t, i) - centreX) / radius);
        Text::CharacterTransform tr = scene.At(i);
        // The factor 57.29578 turns radians into degrees, the unit of the rotation.
        EXPECT_NEAR(tr.rotation, theta * 57.29578f, 1e-3) << i;
        EXPECT_NEAR(tr.offset.x, 0, 1e-6) << i;
        // The rise is radius / cos(theta) - radius. For radius 100 and a cosine of 0.8 that is 125
        // - 100 = 25.
        EXPECT_NEAR(tr.offset.y, radius / std::cos(theta) - radius, 1e-3) << i;
        EXPECT_FLOAT_EQ(tr.scale, 1) << i;
    }
    // The middle character sits at the centre and is not moved; the ends rise and lean inwards,
    // symmetrically, more the farther out they are.
    EXPECT_NEAR(scene.At(2).rotation, 0, 1e-4);
    EXPECT_NEAR(scene.At(2).offset.y, 0, 1e-4);
    EXPECT_GT(scene.At(4).rotation, scene.At(3).rotation);
    EXPECT_GT(scene.At(3).rotation, 0);
    EXPECT_GT(scene.At(4).offset.y, scene.At(3).offset.y);
    EXPECT_GT(scene.At(3).offset.y, 0);
    EXPECT_NEAR(scene.At(0).rotation, -scene.At(4).rotation, 1e-3);
    EXPECT_NEAR(scene.At(0).offset.y, scene.At(4).offset.y, 1e-3);
}

// A negative radius negates the sine, hence the angle, and also radius / cos(theta) - radius. The
// two texts must therefore mirror each other in both rotation and offset.
TEST(WarpText, TheRadiusSignChoosesTheBend) {
    WarpScene up("abcdef", 400);
    WarpScene down("abcdef", -400);
    up.Frames(2);
    down.Frames(2);
    // The first and last characters are the farthest from the centre, where the bend is strongest.
    for (int i : {0, 5}) {
        EXPECT_GT(up.At(i).offset.y, 1) << i;
        EXPECT_NEAR(down.At(i).offset.y, -up.At(i).offset.y, 1e-3) << i;
        EXPECT_NEAR(down.At(i).rotation, -up.At(i).rotation, 1e-3) << i;
    }
    EXPECT_LT(up.At(0).rotation, 0);
    EXPECT_GT(up.At(5).rotation, 0);
}

TEST(WarpText, RebendsWhenTheTextOrTheRadiusChanges) {
    WarpScene scene("abc");
    scene.Frames(2);
    float before = scene.At(2).offset.y;
    ASSERT_GT(before, 0);

    // A smaller radius bends harder, after the pause between two bends.
    scene.warp->SetRadius(200);
    scene.Frames(3);
    // For small angles the rise is about x * x / (2 * radius), so halving the radius roughly
    // doubles it. This check therefore relies on DefaultRadius being more than about twice 200.
    EXPECT_GT(scene.At(2).offset.y, before * 2);

    // A longer text is laid out afresh and bent again; its last character is farther out.
    scene.text->SetText("abcdefgh");
    scene.Frames(3);
    // Stops the test before index 7 is read if the new text has not been laid out.
    ASSERT_EQ(scene.text->CharacterCount(), 8);
    EXPECT_GT(scene.At(7).offset.y, scene.At(2).offset.y);
    // Bending must not leave the text marked as changed once the frames have passed.
    EXPECT_FALSE(scene.text->HavePropertiesChanged());
}

TEST(WarpText, SpacesAndAZeroRadiusStayStraight) {
    WarpScene spaced("ab cd");
    spaced.Frames(2);
    // Compared with exact zero because the space lies near the middle, where even a bent character
    // would rise only a little.
    EXPECT_EQ(spaced.At(2).offset.y, 0);  // the space
    EXPECT_GT(spaced.At(0).offset.y, 0);

    // Dividing by a zero radius gives no angle, so zero has to mean no bend at all, with offsets
    // and rotations of exactly 0.
    WarpScene flat("abcd", 0);
    flat.Frames(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(flat.At(i).offset.y, 0);
        EXPECT_EQ(flat.At(i).rotation, 0);
    }
}

}  // namespace
}  // namespace Lantrove::Localization
