/*
 * Checks text in two ways: as pixels read back from a render target, and as layout data asked of
 * the Text component. MakeText puts a label of font size 40 at the centre of a fresh
 * RenderFixture's canvas, Render draws it, and CountLit or At samples the result in canvas units.
 * The tests of glyph order, vertical alignment and wrapping skip Render, because GetCharacter and
 * TextSize answer from the current settings without it.
 */
#include "RenderFixture.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

namespace EngineTest {
namespace {

struct Lit {
    int count = 0;
    float meanX = 0;  // canvas units
};

// Non-background pixels inside a canvas-unit rectangle (centre, size).
Lit CountLit(const RenderFixture& f, Vector2 centre, Vector2 size) {
    Lit lit;
    double sumX = 0;
    // Canvas y grows upwards and pixel y downwards, so the first corner takes centre.y plus half
    // the height. With centre 0 and width 400, and column 270 as the middle, the scan covers
    // columns 70 to 469.
    Vector2 p0 = Fixture::Px({centre.x - size.x / 2, centre.y + size.y / 2});
    Vector2 p1 = Fixture::Px({centre.x + size.x / 2, centre.y - size.y / 2});
    for (int y = static_cast<int>(p0.y); y < static_cast<int>(p1.y); ++y) {
        for (int x = static_cast<int>(p0.x); x < static_cast<int>(p1.x); ++x) {
            Pixel p = f.target.At(x, y);
            // The channels are summed, so a dim pixel such as 20, 20, 20 adds up to exactly 60 and
            // is not counted.
            if (p.r + p.g + p.b > 60) {
                ++lit.count;
                // Column 270 is the middle of the 540-wide canvas, so a pixel in column 470 adds
                // 200 and the mean comes out relative to the centre.
                sumX += x - 270;
            }
        }
    }
    // With no lit pixel meanX stays 0, which looks the same as centred ink; a caller has to check
    // count before it relies on the mean.
    if (lit.count)
        lit.meanX = static_cast<float>(sumX / lit.count);
    return lit;
}

Text& MakeText(RenderFixture& f, const std::string& s, Vector2 size = {400, 100}) {
    Text& t = f.Box(*f.canvas, "Label", {0, 0}, size).AddComponent<Text>(s);
    t.SetFontSize(40);
    t.SetResourceCache(&f.cache);
    return t;
}

TEST(TextRender, DrawsInsideItsRectOnly) {
    RenderFixture f;
    MakeText(f, "Привет ẞß ąęł éü");
    f.Render();
    Lit inside = CountLit(f, {0, 0}, {400, 100});
    EXPECT_GT(inside.count, 500);
    // The second count spans the full 540x960 canvas. If it equals the count inside the label, no
    // lit pixel lies outside.
    int total = CountLit(f, {0, 0}, {540, 960}).count;
    EXPECT_EQ(total, inside.count);
}

TEST(TextRender, TakesItsColourAndGroupAlpha) {
    RenderFixture f;
    Text& t = MakeText(f, "HHHH");
    t.SetColor({1, 0, 0, 1});
    f.Render();
    // The centre may fall in a gap between letters, so this sample is only the starting value for
    // the scan of the middle row.
    Pixel solid = f.At({0, 0});
    for (int x = -100; x <= 100; ++x) {  // the brightest pixel of the middle row is full red
        Pixel p = f.At({static_cast<float>(x), 0});
        if (p.r > solid.r)
            solid = p;
    }
    EXPECT_TRUE(NearPixel(solid, {255, 0, 0, 255}, 2)) << Describe(solid);
    t.SetColor({1, 0, 0, 0.5f});
    f.Render();
    Pixel half = f.At({0, 0});
    for (int x = -100; x <= 100; ++x) {
        Pixel p = f.At({static_cast<float>(x), 0});
        if (p.r > half.r)
            half = p;
    }
    // Half of 255 is 127.5, hence 128 with a small tolerance for rounding.
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_EQ(half.g, 0);
}

TEST(TextRender, GlyphGeometryFollowsTheCodePoints) {
    RenderFixture f;
    Text& t = MakeText(f, "Żółw ẞ");
    // Characters are code points, not UTF-8 bytes: four letters, the space and ẞ make 6. The test
    // stops here on a mismatch, because the lines below index up to 5.
    ASSERT_EQ(t.CharacterCount(), 6);
    EXPECT_EQ(t.GetCharacter(0).codePoint, U'Ż');
    EXPECT_EQ(t.GetCharacter(5).codePoint, U'ẞ');
    // The space keeps its own entry at index 4, so indexes match the text even though nothing is
    // drawn for it.
    EXPECT_FALSE(t.GetCharacter(4).visible);
    for (int i = 1; i < t.CharacterCount(); ++i) {
        EXPECT_GT(t.GetCharacter(i).Center().x, t.GetCharacter(i - 1).Center().x);
        EXPECT_FLOAT_EQ(t.GetCharacter(i).baseline, t.GetCharacter(0).baseline);
    }
    // Centred in the rectangle, both ways.
    Vector2 size = t.TextSize();
    // A centred line of width w starts at -w / 2.
    EXPECT_NEAR(t.GetCharacter(0).vertices[0].x, -size.x / 2, 3);
    EXPECT_GT(size.y, 40);
}

struct AlignCase {
    Text::HorizontalAlignment align;
    float expectedSign;  // where the ink sits relative to the centre
};

TEST(TextRender, HorizontalAlignmentMovesTheInk) {
    for (AlignCase c : {AlignCase{Text::HorizontalAlignment::Left, -1}, AlignCase{Text::HorizontalAlignment::Center, 0},
                        AlignCase{Text::HorizontalAlignment::Right, 1}}) {
        RenderFixture f;
        MakeText(f, "abc").SetHorizontalAlignment(c.align);
        f.Render();
        Lit lit = CountLit(f, {0, 0}, {400, 100});
        // Asserted before meanX is used, since an empty drawing would report a mean of 0 and pass
        // the centred case.
        ASSERT_GT(lit.count, 50);
        // Multiplying by the sign lets one comparison serve both sides: a mean of -150 times -1
        // gives 150, above 120. A sign of 0 would wipe out the mean, so the centred case compares
        // directly.
        if (c.expectedSign == 0)
            EXPECT_NEAR(lit.meanX, 0, 10);
        else
            EXPECT_GT(lit.meanX * c.expectedSign, 120);
    }
}

TEST(TextRender, VerticalAlignmentPlacesTheBlock) {
    RenderFixture f;
    Text& t = MakeText(f, "Ag", {400, 300});
    float height = t.TextSize().y;
    // The box is 300 high around y 0, so its edges are at 150 and -150. The first glyph's upper
    // corner should be at 150 for Top, at -150 + height for Bottom and at height / 2 for Middle.
    t.SetVerticalAlignment(Text::VerticalAlignment::Top);
    EXPECT_NEAR(t.GetCharacter(0).vertices[1].y, 150, 0.5f);
    t.SetVerticalAlignment(Text::VerticalAlignment::Bottom);
    EXPECT_NEAR(t.GetCharacter(0).vertices[1].y, -150 + height, 0.5f);
    t.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    EXPECT_NEAR(t.GetCharacter(0).vertices[1].y, height / 2, 0.5f);
}

TEST(TextRender, WrapsAtSpacesAndBestFitShrinks) {
    RenderFixture f;
    Text& t = MakeText(f, "one two three four five six", {200, 300});
    t.SetWordWrap(true);
    // Line numbers start at 0, so the last character's line plus one is the number of lines.
    int lines = t.GetCharacter(t.CharacterCount() - 1).line + 1;
    EXPECT_GE(lines, 3);
    EXPECT_LE(t.TextSize().x, 200.5f);
    // Not wrapped, it overflows; best fit shrinks it into the width.
    t.SetWordWrap(false);
    EXPECT_GT(t.TextSize().x, 200);
    t.SetBestFit(true, 5);
    EXPECT_LT(t.EffectiveFontSize(), 40);
    EXPECT_LE(t.TextSize().x, 200.5f);
}

TEST(TextRender, CharacterTransformMovesOneCharacter) {
    RenderFixture f;
    Text& t = MakeText(f, "WW");
    f.Render();
    Lit before = CountLit(f, {0, 0}, {400, 100});
    // The label's box ends at y 50, so an offset of 200 upwards takes the second W right out of
    // it.
    t.SetCharacterTransform(1, {{0, 200}, 30, 1});
    f.Render();
    Lit after = CountLit(f, {0, 0}, {400, 100});
    Lit moved = CountLit(f, {0, 200}, {400, 120});
    // One of two equal letters leaves about half of the pixels. The limits of three quarters and
    // one quarter allow for edge pixels that change when the glyph is drawn elsewhere.
    EXPECT_LT(after.count, before.count * 3 / 4);
    EXPECT_GT(moved.count, before.count / 4);
    // A fresh layout drops the transforms.
    t.ForceMeshUpdate();
    EXPECT_FALSE(t.HavePropertiesChanged());
    EXPECT_EQ(t.GetCharacterTransform(1).offset, Vector2{});
    t.SetText("WWW");
    EXPECT_TRUE(t.HavePropertiesChanged());
}

TEST(TextRender, MissingFontDrawsPlaceholderBoxes) {
    RenderFixture f;
    Text& t = MakeText(f, "abc");
    t.SetFont("fonts/none.ttf");
    f.Render();
    EXPECT_EQ(t.CharacterCount(), 3);
    Lit lit = CountLit(f, {0, 0}, {400, 100});
    EXPECT_GT(lit.count, 200);
    // The middle of the second character is sampled, so the box has to be filled there and not
    // just outlined.
    Pixel p = f.At(t.GetCharacter(1).Center());
    EXPECT_TRUE(NearPixel(p, {255, 0, 255, 255}, 10)) << Describe(p);
}

}  // namespace
}  // namespace EngineTest
