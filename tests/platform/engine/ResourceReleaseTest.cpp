// Decoded pictures and fonts leave the resource cache once nothing draws them (an image that
// moved to another size bucket or sprite, a text size left behind by an animation or hidden for
// a while), while what a frame draws stays; each comes back as it was when asked for again.
#include "RenderFixture.hpp"

#include "platform/engine/GlyphCache.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Screenshot.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace EngineTest {
namespace {

// Left half red, right half blue.
const char* const HalvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect x="0" y="0" width="50" height="100" fill="#ff0000"/><rect x="50" y="0" width="50" height="100" fill="#0000ff"/>
</svg>)";

std::vector<Pixel> Probe(const RenderFixture& f, const std::vector<Vector2>& points) {
    std::vector<Pixel> out;
    for (Vector2 p : points)
        out.push_back(f.At(p));
    return out;
}

void ExpectSame(const std::vector<Pixel>& now, const std::vector<Pixel>& before) {
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_TRUE(NearPixel(now[i], before[i], 2)) << i << ": " << Describe(now[i]) << " was " << Describe(before[i]);
}

TEST(ResourceRelease, AnImageThatMovesToAnotherSizeReleasesTheOldOneWhichLoadsAgainWhenNeeded) {
    RenderFixture f;
    f.WriteAsset("ui/halves.svg", HalvesSvg);
    Image& image = f.Box(*f.canvas, "Sprite", {0, 0}, {200, 200}).AddComponent<Image>("ui/halves.svg");
    const std::vector<Vector2> probes{{-60, 0}, {60, 0}, {-95, 90}, {95, -90}};
    f.Render();
    const std::vector<Pixel> first = Probe(f, probes);
    EXPECT_TRUE(NearPixel(first[0], {255, 0, 0, 255})) << Describe(first[0]);
    EXPECT_EQ(f.cache.TextureCount(), 1u);

    // Half the size: another bucket; the old rasterisation has no user left.
    image.Object().Transform().SetSizeDelta({100, 100});
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 1u);
    EXPECT_TRUE(NearPixel(f.At({-30, 0}), {255, 0, 0, 255})) << Describe(f.At({-30, 0}));

    // Back to the first size: rasterised again, the same pixels.
    image.Object().Transform().SetSizeDelta({200, 200});
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 1u);
    ExpectSame(Probe(f, probes), first);
}

TEST(ResourceRelease, AnImageStillDrawnBySomeoneElseStays) {
    RenderFixture f;
    f.WriteAsset("ui/halves.svg", HalvesSvg);
    Image& moving = f.Box(*f.canvas, "Moving", {-130, 0}, {200, 200}).AddComponent<Image>("ui/halves.svg");
    f.Box(*f.canvas, "Staying", {130, 0}, {200, 200}).AddComponent<Image>("ui/halves.svg");
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 1u);
    moving.Object().Transform().SetSizeDelta({100, 100});
    f.Render();
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 2u);  // the staying image still draws the first bucket
    EXPECT_TRUE(NearPixel(f.At({130 - 60, 0}), {255, 0, 0, 255}));
    EXPECT_TRUE(NearPixel(f.At({130 + 60, 0}), {0, 0, 255, 255}));
    // A sprite swapped for a solid colour lets its picture go too.
    moving.SetSprite("");
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 1u);
}

TEST(ResourceRelease, ADestroyedImageLetsItsPictureGoUnlessAnotherDrawsIt) {
    RenderFixture f;
    f.WriteAsset("ui/halves.svg", HalvesSvg);
    f.WriteAsset("ui/other.svg", HalvesSvg);
    GameObject& gone = f.Box(*f.canvas, "Gone", {-130, 0}, {200, 200});
    gone.AddComponent<Image>("ui/halves.svg");
    GameObject& alsoGone = f.Box(*f.canvas, "AlsoGone", {130, 200}, {200, 200});
    alsoGone.AddComponent<Image>("ui/other.svg");
    f.Box(*f.canvas, "Staying", {130, -200}, {200, 200}).AddComponent<Image>("ui/other.svg");
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 2u);
    gone.Destroy();
    alsoGone.Destroy();
    f.Render();
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 1u);  // the other picture is still drawn
    EXPECT_TRUE(NearPixel(f.At({130 - 60, -200}), {255, 0, 0, 255}));
}

TEST(ResourceRelease, APictureThatLoadsOnceForEverySizeStaysWhileItsImageIsHidden) {
    RenderFixture f;
    f.WriteAsset("ui/halves.svg", HalvesSvg);
    // A picture that is not a vector: one texture whatever the size it is drawn at.
    f.Box(*f.canvas, "Backdrop", {0, 0}, {540, 960}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    f.Render();
    ASSERT_TRUE(SavePng(f.target.Renderer(), (f.assets / "ui/red.png").string()));
    f.canvas->Find("Backdrop")->Destroy();
    Image& picture = f.Box(*f.canvas, "Picture", {-130, 0}, {200, 200}).AddComponent<Image>("ui/red.png");
    Image& other = f.Box(*f.canvas, "Other", {130, 0}, {200, 200}).AddComponent<Image>("ui/halves.svg");
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 2u);

    // Drawn at another size: the same texture, which the image still holds.
    picture.Object().Transform().SetSizeDelta({100, 100});
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 2u);

    // Its screen hidden while another image moves on to another size, which drops what it drew.
    picture.Object().SetActive(false);
    other.Object().Transform().SetSizeDelta({100, 100});
    f.Render();
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 2u) << "the hidden image's picture was dropped, to be loaded again when shown";
    picture.Object().SetActive(true);
    f.Render();
    EXPECT_EQ(f.cache.TextureCount(), 2u);
    EXPECT_TRUE(NearPixel(f.At({-130, 0}), {255, 0, 0, 255})) << Describe(f.At({-130, 0}));
}

int CountLitPixels(const RenderFixture& f) {
    int lit = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            Pixel p = f.target.At(x, y);
            lit += p.r + p.g + p.b > 60 ? 1 : 0;
        }
    }
    return lit;
}

Text& Label(RenderFixture& f, const std::string& s) {
    Text& t = f.Box(*f.canvas, "Label", {0, 0}, {400, 100}).AddComponent<Text>(s);
    t.SetFontSize(40);
    t.SetResourceCache(&f.cache);
    return t;
}

TEST(ResourceRelease, AFontNotDrawnForAWhileClosesAndDrawsTheSameWhenBack) {
    RenderFixture f;
    Text& text = Label(f, "Wordy 42");
    f.Box(*f.canvas, "Other", {0, 300}, {50, 50}).AddComponent<Image>().SetColor({0, 1, 0, 1});
    f.Render();
    std::vector<Vector2> probes;
    for (float x = -150; x <= 150; x += 7)
        probes.push_back({x, 0});
    const std::vector<Pixel> first = Probe(f, probes);
    EXPECT_EQ(f.cache.OpenFontCount(), 1u);
    text.Object().SetActive(false);
    for (std::uint64_t i = 0; i < ResourceCache::FontKeepFrames + 61; ++i)
        f.Render();
    EXPECT_EQ(f.cache.OpenFontCount(), 0u);
    text.Object().SetActive(true);
    f.Render();
    EXPECT_EQ(f.cache.OpenFontCount(), 1u);
    ExpectSame(Probe(f, probes), first);
}

TEST(ResourceRelease, GlyphPagesDoNotFillWithTheGlyphsOfClosedFonts) {
    RenderFixture f;
    // Turned letters go into the atlas pages; each round they come at another size, and the
    // sizes of earlier rounds close while the text waits, as the letters of level after level do.
    Text& text = Label(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int round = 0; round < 12; ++round) {
        text.SetFontSize(60.0f + 6.0f * static_cast<float>(round));
        text.ForceMeshUpdate();
        for (int i = 0; i < 26; ++i)
            text.SetCharacterTransform(i, {{0, 0}, 10, 1});
        f.Render();
        for (std::uint64_t i = 0; i < ResourceCache::FontKeepFrames + 61; ++i)
            f.Render();
    }
    // The twelve rounds together need about ten pages; the last round's glyphs about two, and
    // the holes of the round before are let stand until they are most of what was placed.
    ASSERT_NE(f.cache.Glyphs(), nullptr);
    EXPECT_LE(f.cache.Glyphs()->PageCount(), 4u);
    EXPECT_GT(CountLitPixels(f), 1000);  // still drawn
}

TEST(ResourceRelease, AScalingTextOpensAFewSizesAndSettlesAtItsExactOne) {
    RenderFixture f;
    Text& text = Label(f, "Pop");
    f.Render();
    for (int i = 1; i <= 30; ++i) {
        float s = 1.0f - 0.02f * static_cast<float>(i);  // down to 0.4, a little every frame
        text.Object().Transform().SetLocalScale({s, s, 1});
        f.Render();
    }
    EXPECT_LE(f.cache.OpenFontCount(), 4u);
    f.Render();  // stood still: laid out at the size it is drawn at

    RenderFixture g;
    Text& fresh = Label(g, "Pop");
    fresh.Object().Transform().SetLocalScale({0.4f, 0.4f, 1});
    g.Render();
    std::vector<Vector2> probes;
    for (float x = -40; x <= 40; x += 3)
        probes.push_back({x, 2});
    ExpectSame(Probe(f, probes), Probe(g, probes));
}

}  // namespace
}  // namespace EngineTest
