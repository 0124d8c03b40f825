/*
 * Draws small scenes into an offscreen target and reads single pixels back to check how images,
 * groups, masks, materials and sprites look. Single-frame looks sit in a table: a case builds its
 * objects, the fixture renders, and the case's probes are compared with the picture. The tests
 * after the table follow what takes several frames or another object to see: tiles and copies kept
 * by the cache, a missing file's log entry, redraws on request, and a screenshot read back. Each
 * test makes its own fixture, so objects and cached textures do not carry over. Points are canvas
 * units from the centre, with y pointing up.
 */
#include "RenderFixture.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Screenshot.hpp"

#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "support/LogCapture.hpp"

#include <cmath>
#include <functional>

namespace EngineTest {
namespace {

// Black is also what the target shows where nothing was drawn, so a Black probe means "not
// covered". NearPixel compares red, green and blue only; the alpha here merely completes the
// value.
constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};

struct Probe {
    Vector2 at;  // canvas units from the centre
    Pixel expected;
};

// One row of the table. The build function only adds objects to the fixture's canvas; rendering
// comes afterwards in PixelsMatch, so a case must not rely on a frame having run. The name becomes
// part of the test's name, where gtest accepts only letters, digits and underscores and no
// duplicates.
struct ImageCase {
    const char* name;
    std::function<void(RenderFixture&)> build;
    std::vector<Probe> probes;
};

// Inside this unnamed namespace the function hides the Solid component type that the engine
// fixture brings in. The position is relative to the parent's centre, and the returned reference
// points at a component living in the fixture's scene, so it is good only as long as the fixture.
Image& Solid(RenderFixture& f, GameObject& parent, Vector2 pos, Vector2 size, Color c) {
    Image& image = f.Box(parent, "Image", pos, size).AddComponent<Image>();
    image.SetColor(c);
    return image;
}

// The square spans -100 to 100 both ways, so probes at 50 and -50 fall in the middle of its halves
// and quarters, well away from the fill's edge.
Image& Filled(RenderFixture& f, Image::FillMethod method, Image::FillOrigin origin, float amount) {
    Image& image = Solid(f, *f.canvas, {0, 0}, {200, 200}, {1, 0, 0, 1});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(method);
    image.SetFillOrigin(origin);
    image.SetFillAmount(amount);
    return image;
}

// The position is a fraction of the covered rectangle, so 0.5, 0.5 is its middle. Progress up to 1
// grows a disc from there until it covers everything; past 1 a hole opens from the same point.
std::shared_ptr<Material> Cover(float progress) {
    auto m = std::make_shared<Material>("cover");
    m->SetVector("_Position", {0.5f, 0.5f, 0, 0});
    m->SetFloat("_Progress", progress);
    return m;
}

// The vector is built on the first call and kept, so the index given to a test and the name made
// from that index always refer to the same row.
const std::vector<ImageCase>& Cases() {
    static const std::vector<ImageCase> cases{
            {"SolidRect",
             [](RenderFixture& f) {
                 Solid(f, *f.canvas, {0, 0}, {100, 100}, {1, 0, 0, 1});
             },
             {{{0, 0}, Red}, {{45, -45}, Red}, {{60, 0}, Black}, {{0, 60}, Black}}},
            {"GroupAlphaHalves",
             [](RenderFixture& f) {
                 GameObject& group = f.Box(*f.canvas, "Group", {0, 0}, {200, 200});
                 group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
                 // White at half alpha over black: 0.5 x 255 = 127.5, read as 128.
                 Solid(f, group, {0, 0}, {100, 100}, {1, 1, 1, 1});
             },
             {{{0, 0}, {128, 128, 128, 255}}}},
            {"IgnoreParentGroups",
             [](RenderFixture& f) {
                 GameObject& group = f.Box(*f.canvas, "Group", {0, 0}, {200, 200});
                 group.AddComponent<CanvasGroup>().SetAlpha(0.0f);
                 // The outer group's alpha of 0 would hide everything below it. The inner group
                 // cuts that off, so its child is drawn at full strength.
                 GameObject& inner = f.Box(group, "Inner", {0, 0}, {100, 100});
                 inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
                 Solid(f, inner, {0, 0}, {100, 100}, {1, 1, 1, 1});
             },
             {{{0, 0}, White}}},
            {"InactiveSkipped",
             [](RenderFixture& f) {
                 // The object is switched off before the first frame, so it must leave no trace
                 // even though its colour and size are set.
                 Solid(f, *f.canvas, {0, 0}, {100, 100}, {1, 1, 1, 1}).Object().SetActive(false);
             },
             {{{0, 0}, Black}}},
            {"HorizontalFillFromLeft",
             [](RenderFixture& f) { Filled(f, Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.5f); },
             {{{-50, 0}, Red}, {{50, 0}, Black}}},
            {"HorizontalFillFromRight",
             [](RenderFixture& f) { Filled(f, Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.5f); },
             {{{-50, 0}, Black}, {{50, 0}, Red}}},
            {"RadialQuarterClockwiseFromTop",
             [](RenderFixture& f) { Filled(f, Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f); },
             {{{50, 50}, Red}, {{-50, 50}, Black}, {{50, -50}, Black}, {{-50, -50}, Black}}},
            {"RadialThreeQuarters",
             [](RenderFixture& f) { Filled(f, Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.75f); },
             {{{50, 50}, Red}, {{50, -50}, Red}, {{-50, -50}, Red}, {{-50, 50}, Black}}},
            {"RectMaskClipsChild",
             [](RenderFixture& f) {
                 // The mask spans x -50 to 50 while its child spans -150 to 150, so the probes at
                 // 100 and -100 lie inside the child but outside the mask. The sibling must come
                 // after the mask: its white at x 120 shows that the clip was lifted again.
                 GameObject& mask = f.Box(*f.canvas, "Mask", {0, 0}, {100, 100});
                 mask.AddComponent<RectMask>();
                 Solid(f, mask, {0, 0}, {300, 40}, {1, 0, 0, 1});
                 Solid(f, *f.canvas, {0, 100}, {300, 40}, {1, 1, 1, 1});  // a sibling after the mask: unclipped
             },
             {{{0, 0}, Red}, {{40, 0}, Red}, {{100, 0}, Black}, {{-100, 0}, Black}, {{120, 100}, White}}},
            {"NestedMasksIntersect",
             [](RenderFixture& f) {
                 GameObject& outer = f.Box(*f.canvas, "Outer", {-50, 0}, {200, 200});
                 outer.AddComponent<RectMask>();
                 // Positions add up through the parents: -50 + 150 puts the inner centre at 100.
                 // The fill inside is larger than both masks, so only their overlap limits what
                 // shows.
                 GameObject& inner = f.Box(outer, "Inner", {150, 0}, {200, 200});
                 inner.AddComponent<RectMask>();
                 Solid(f, inner, {0, 0}, {400, 400}, {1, 0, 0, 1});
             },
             // Outer spans x -150..50, inner 0..200: only 0..50 stays.
             {{{25, 0}, Red}, {{-25, 0}, Black}, {{75, 0}, Black}}},
            {"RotatedImage",
             [](RenderFixture& f) {
                 // A quarter turn makes the 200 x 20 bar 20 wide and 200 high: 80 above and below
                 // the centre is now inside it, 80 to the right is not.
                 Solid(f, *f.canvas, {0, 0}, {200, 20}, {1, 0, 0, 1}).Transform().SetLocalEulerAngles({0, 0, 90});
             },
             {{{0, 80}, Red}, {{0, -80}, Red}, {{80, 0}, Black}}},
            {"GrayscaleMaterial",
             [](RenderFixture& f) {
                 // Pure red turns into its luma, 0.299 x 255 = 76, on all three channels.
                 Solid(f, *f.canvas, {0, 0}, {100, 100}, {1, 0, 0, 1})
                         .SetMaterial(std::make_shared<Material>("grayscale"));
             },
             {{{0, 0}, {76, 76, 76, 255}}}},
            {"DynamicGrayscaleHalfway",
             [](RenderFixture& f) {
                 auto m = std::make_shared<Material>("dynamicGrayscale");
                 // Halfway between the colour and its grey of 76: red (255 + 76) / 2 = 166, green
                 // and blue (0 + 76) / 2 = 38.
                 m->SetFloat("_Progress", 0.5f);
                 Solid(f, *f.canvas, {0, 0}, {100, 100}, {1, 0, 0, 1}).SetMaterial(m);
             },
             {{{0, 0}, {166, 38, 38, 255}}}},
            {"ShineBandAtItsOffset",
             [](RenderFixture& f) {
                 auto m = std::make_shared<Material>("shine");
                 m->SetFloat("_Progress", 0);  // the band across the middle
                 // The base grey is 0.2 x 255 = 51. The probes at the centre and near the top and
                 // bottom edges tell the bright band from the untouched grey on both sides of it.
                 Solid(f, *f.canvas, {0, 0}, {100, 100}, {0.2f, 0.2f, 0.2f, 1}).SetMaterial(m);
             },
             {{{0, 0}, {204, 204, 204, 255}}, {{0, 45}, {51, 51, 51, 255}}, {{0, -45}, {51, 51, 51, 255}}}},
            {"CoverGrowing",
             [](RenderFixture& f) {
                 // The probe at (260, 470) is about 537 units from the centre, and the screen's
                 // corner about 551, so it is among the last points the disc reaches and the last
                 // the hole uncovers. At 0.5 it is still bare.
                 f.Box(*f.canvas, "Cover", {0, 0}, {540, 960}).AddComponent<Image>().SetMaterial(Cover(0.5f));
             },
             {{{0, 0}, White}, {{260, 470}, Black}}},
            {"CoverFull",
             [](RenderFixture& f) {
                 f.Box(*f.canvas, "Cover", {0, 0}, {540, 960}).AddComponent<Image>().SetMaterial(Cover(1.0f));
             },
             {{{0, 0}, White}, {{260, 470}, White}}},
            {"CoverRevealing",
             [](RenderFixture& f) {
                 // Past 1 the picture is reversed: the centre is open again and shows the black
                 // beneath, while the far probe is still covered.
                 f.Box(*f.canvas, "Cover", {0, 0}, {540, 960}).AddComponent<Image>().SetMaterial(Cover(1.5f));
             },
             {{{0, 0}, Black}, {{260, 470}, White}}},
    };
    return cases;
}

class ImageRender : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ImageRender, PixelsMatch) {
    // The parameter is an index into the table, not the case itself; the range in the
    // instantiation below ends at the table's size, so a new row is picked up without further
    // changes.
    const ImageCase& c = Cases()[GetParam()];
    RenderFixture f;
    ASSERT_NE(f.target.Renderer(), nullptr);
    c.build(f);
    f.Render();
    for (const Probe& p : c.probes) {
        Pixel got = f.At(p.at);
        EXPECT_TRUE(NearPixel(got, p.expected)) << c.name << " at (" << p.at.x << "," << p.at.y << "): got "
                                                << Describe(got) << " want " << Describe(p.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageRender, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const auto& info) { return std::string(Cases()[info.param].name); });

// Beneath an opaque cover that leaves only a small hole, what the hole shows is drawn and what
// lies well away from it is not drawn at all; the cover hides the rest as before.
TEST(ImageCover, BeneathANarrowHoleOnlyWhatItShowsIsDrawn) {
    // The two values lie on either side of 1: the first gives a cover with a hole, the second a
    // disc. Only the first can hide what lies in the corners, so only there may drawing be left
    // out.
    for (const float progress : {1.1f, 0.5f}) {
        SCOPED_TRACE(progress);
        RenderFixture f;
        ASSERT_NE(f.target.Renderer(), nullptr);
        // With a hole of radius about 55, this square's corners, some 42 from the centre, are
        // still inside it. The corner squares are about 447 away.
        Solid(f, *f.canvas, {0, 0}, {60, 60}, {1, 0, 0, 1});       // in the hole
        Solid(f, *f.canvas, {200, 400}, {40, 40}, {1, 0, 0, 1});   // a corner, far from it
        Solid(f, *f.canvas, {-200, 400}, {40, 40}, {1, 0, 0, 1});  // the other corner
        // Siblings are drawn in the order they were added, so the three squares before this line
        // lie beneath the cover and the one after it lies above and must be drawn at either
        // progress.
        f.Box(*f.canvas, "Cover", {0, 0}, {540, 960}).AddComponent<Image>().SetMaterial(Cover(progress));
        Solid(f, *f.canvas, {200, -400}, {40, 40}, {1, 0, 0, 1});  // above the cover
        f.Render();
        if (progress > 1) {
            // The hole's radius is a tenth of the way to the farthest corner: the two corner
            // squares beneath the cover are left out.
            EXPECT_EQ(f.renderer.LastDrawCount(), 3);
            EXPECT_TRUE(NearPixel(f.At({0, 0}), Red)) << Describe(f.At({0, 0}));
            EXPECT_TRUE(NearPixel(f.At({200, 400}), White)) << Describe(f.At({200, 400}));
        } else {
            // A growing disc covers the middle only: everything is drawn, the corners show.
            EXPECT_EQ(f.renderer.LastDrawCount(), 5);
            EXPECT_TRUE(NearPixel(f.At({200, 400}), Red)) << Describe(f.At({200, 400}));
        }
        EXPECT_TRUE(NearPixel(f.At({200, -400}), Red)) << Describe(f.At({200, -400}));
    }
}

// A two-colour SVG (left half red, right half blue) drawn as a sprite, also stretched.
const char* HalvesSvg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
        "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
        "<rect x='10' y='0' width='10' height='10' fill='#0000ff'/></svg>";

// A large translucent fill (a dialog's dim layer) is drawn as copies of a tile of its colour
// blended by its alpha: the same pixels as a blended fill, edges included, one tile for any
// alpha of the colour, gone once nothing draws it.
TEST(ImageSolid, ALargeTranslucentFillLooksLikeABlendedOne) {
    RenderFixture f;
    Solid(f, *f.canvas, {0, 0}, {540, 960}, {1, 1, 1, 1});
    // The rectangle sits off whole pixels on purpose of the edge checks: it spans x -140 to 161
    // and y -261.75 to 255.25. The probes below lie one to three units inside or outside those
    // edges.
    Image& dim = Solid(f, *f.canvas, {10.5f, -3.25f}, {301, 517}, {0.1f, 0.3f, 0.8f, 0.45f});
    f.Render();
    // SDL's blended fill: src * a + dst * (1 - a), per channel.
    auto blend = [](float src, float a) { return static_cast<std::uint8_t>(std::lround((src * a + 1 - a) * 255)); };
    // Over white this gives 152, 175, 232; for red, 0.1 x 0.45 + 0.55 = 0.595, times 255.
    const Pixel want{blend(0.1f, 0.45f), blend(0.3f, 0.45f), blend(0.8f, 0.45f), 255};
    for (Vector2 p : {Vector2{10, -3}, Vector2{-139, 253}, Vector2{160, -259}})
        EXPECT_TRUE(NearPixel(f.At(p), want, 2)) << p.x << "," << p.y << ": " << Describe(f.At(p));
    // Just outside its rectangle: the white beneath.
    for (Vector2 p : {Vector2{-142, 0}, Vector2{163, 0}, Vector2{0, 257}, Vector2{0, -264}})
        EXPECT_TRUE(NearPixel(f.At(p), White, 0)) << p.x << "," << p.y << ": " << Describe(f.At(p));
    // The opaque white backdrop is a large fill too, but it takes no tile; the one counted belongs
    // to the translucent layer.
    EXPECT_EQ(f.cache.FillTiles(), 1u);
    dim.SetColor({0.1f, 0.3f, 0.8f, 0.7f});
    f.Render();
    EXPECT_EQ(f.cache.FillTiles(), 1u);
    dim.Object().SetActive(false);
    // This runs FillTileKeepFrames + 2 frames without the layer, enough to take the tile past the
    // time it is kept.
    for (std::uint64_t i = 0; i <= ResourceCache::FillTileKeepFrames + 1; ++i)
        f.Render();
    EXPECT_EQ(f.cache.FillTiles(), 0u);
}

TEST(ImageSprite, SvgDrawnAtItsSizeWithAspectKept) {
    RenderFixture f;
    f.WriteAsset("ui/halves.svg", HalvesSvg);
    Image& image = f.Box(*f.canvas, "Sprite", {0, 0}, {200, 200}).AddComponent<Image>("ui/halves.svg");
    image.SetPreserveAspect(true);
    f.Render();
    // Aspect 2:1 inside 200x200: 200 wide, 100 high, centred.
    EXPECT_TRUE(NearPixel(f.At({-50, 0}), Red)) << Describe(f.At({-50, 0}));
    EXPECT_TRUE(NearPixel(f.At({50, 0}), {0, 0, 255, 255})) << Describe(f.At({50, 0}));
    EXPECT_TRUE(NearPixel(f.At({-50, 70}), Black)) << Describe(f.At({-50, 70}));

    // The material is changed on an image that has already been drawn, so the grey must replace
    // the colours of the earlier frame. Blue gives 0.114 x 255 = 29, red 76.
    image.SetMaterial(std::make_shared<Material>("grayscale"));
    f.Render();
    EXPECT_TRUE(NearPixel(f.At({-50, 0}), {76, 76, 76, 255})) << Describe(f.At({-50, 0}));
    EXPECT_TRUE(NearPixel(f.At({50, 0}), {29, 29, 29, 255})) << Describe(f.At({50, 0}));
}

// A tinted, translucent sprite drawn smaller than its texture is drawn through a prepared copy
// (scaled and tinted once) from its second frame on: it must look as the first frame did. A
// colour that changes every frame is never prepared, and a copy goes when it is no longer drawn.
TEST(ImageSprite, TintedScaledSpriteLooksTheSameThroughItsPreparedCopy) {
    RenderFixture f;
    f.WriteAsset("ui/halves.svg", HalvesSvg);
    Image& image = f.Box(*f.canvas, "Sprite", {0, 0}, {200, 200}).AddComponent<Image>("ui/halves.svg");
    image.SetPreserveAspect(true);
    image.SetColor({0.5f, 1, 1, 0.8f});
    // The points cover both halves, both sides of the colour boundary, a spot near the outer
    // corner and, last, the empty strip above the sprite, so a copy that was shifted or wrongly
    // scaled would show.
    const std::vector<Vector2> probes{{-90, 0}, {-50, 0}, {-5, 20}, {5, -20}, {50, 0}, {95, 45}, {-50, 70}};
    f.Render();
    std::vector<Pixel> first;
    for (Vector2 p : probes)
        first.push_back(f.At(p));
    // Copies are counted per texture, so the test needs the one the image draws from; 200 is the
    // width the 2:1 sprite takes in its box. One frame alone must not have made a copy yet.
    Texture* texture = f.cache.GetTexture("ui/halves.svg", 200);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->PreparedCopies(), 0u);
    f.Render();
    f.Render();
    EXPECT_EQ(texture->PreparedCopies(), 1u);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_TRUE(NearPixel(f.At(probes[i]), first[i], 4))
                << i << ": " << Describe(f.At(probes[i])) << " was " << Describe(first[i]);
    }
    // Red x 0.5 at 80 % over black; blue x 1 at 80 %.
    EXPECT_TRUE(NearPixel(f.At({-50, 0}), {102, 0, 0, 255})) << Describe(f.At({-50, 0}));
    EXPECT_TRUE(NearPixel(f.At({50, 0}), {0, 0, 204, 255})) << Describe(f.At({50, 0}));

    // The alpha runs from 0.5 to 0.86 in steps of 0.04 and passes from 0.78 to 0.82, never meeting
    // the 0.8 used before. No colour is therefore drawn twice, and ten frames are too few for the
    // first copy to be dropped.
    for (int i = 0; i < 10; ++i) {
        image.SetColor({0.5f, 1, 1, 0.5f + 0.04f * static_cast<float>(i)});
        f.Render();
    }
    EXPECT_EQ(texture->PreparedCopies(), 1u) << "only the first colour's copy, none of the fading ones";
    image.Object().SetActive(false);
    for (int i = 0; i < 130; ++i)
        f.Render();
    EXPECT_EQ(texture->PreparedCopies(), 0u);
}

TEST(ImageSprite, MissingAssetIsLoggedOnceAndDrawnAsPlaceholder) {
    // The capture is made before the fixture, so it is already listening when the first frame
    // looks for the file. Two images of different sizes and two frames all ask for the same path,
    // yet one entry is expected.
    TestSupport::LogCapture log;
    RenderFixture f;
    f.Box(*f.canvas, "Missing", {-100, 0}, {64, 64}).AddComponent<Image>("ui/nowhere.svg");
    f.Box(*f.canvas, "Again", {100, 0}, {96, 96}).AddComponent<Image>("ui/nowhere.svg");
    f.Render();
    f.Render();
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "ui/nowhere.svg"), 1u);
    // The checker: magenta and black cells in each.
    for (float cx : {-100.0f, 100.0f}) {
        bool magenta = false, dark = false;
        // The scan stays within 30 units of each centre, inside even the smaller 64-unit image, so
        // a dark pixel comes from the checker and not from the black background.
        for (int x = -30; x <= 30; x += 4) {
            Pixel p = f.At({cx + static_cast<float>(x), 0});
            magenta |= NearPixel(p, {255, 0, 255, 255}, 10);
            dark |= NearPixel(p, Black, 10);
        }
        EXPECT_TRUE(magenta && dark) << cx;
    }
}

TEST(ImageSolid, SwitchingADrawingComponentOffOrOnShowsInTheNextFrame) {
    // Each case draws a picture, switches one component, and runs a frame as the window does
    // (drawing only on request): the picture follows, both ways.
    struct Case {
        const char* name;
        // The lambdas in the table spell out Component& as their return type. Left to deduction,
        // the type would lose its reference, and the test would switch a copy instead of the
        // component in the scene.
        std::function<Component&(RenderFixture&)> build;  // answers the component to switch
        Probe drawn;                                      // while it is enabled
        Probe switchedOff;
    };
    const std::vector<Case> cases{
            {"Image",
             [](RenderFixture& f) -> Component& {
                 return Solid(f, *f.canvas, {0, 0}, {100, 100}, {1, 0, 0, 1});
             },
             {{0, 0}, Red},
             {{0, 0}, Black}},
            {"CanvasGroup",
             [](RenderFixture& f) -> Component& {
                 GameObject& group = f.Box(*f.canvas, "Group", {0, 0}, {200, 200});
                 auto& fade = group.AddComponent<CanvasGroup>();
                 // Enabled, the group hides its white child; switched off, it no longer counts and
                 // the child appears. Here, as with the mask, disabling a component adds to the
                 // picture rather than taking away from it.
                 fade.SetAlpha(0);
                 Solid(f, group, {0, 0}, {100, 100}, {1, 1, 1, 1});
                 return fade;
             },
             {{0, 0}, Black},
             {{0, 0}, White}},
            {"RectMask",
             [](RenderFixture& f) -> Component& {
                 GameObject& mask = f.Box(*f.canvas, "Mask", {0, 0}, {100, 100});
                 auto& clip = mask.AddComponent<RectMask>();
                 Solid(f, mask, {0, 0}, {300, 40}, {1, 0, 0, 1});
                 return clip;
             },
             {{120, 0}, Black},
             {{120, 0}, Red}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        Component& component = c.build(f);
        f.HostFrame();
        EXPECT_TRUE(NearPixel(f.At(c.drawn.at), c.drawn.expected)) << Describe(f.At(c.drawn.at));
        f.HostFrame();  // nothing changed: nothing drawn, the picture stays
        // The frame before used up earlier redraw requests, so HostFrame draws now only if the
        // switch itself asked for it. Without that request the old picture would stay and the
        // probe would fail.
        component.SetEnabled(false);
        f.HostFrame();
        EXPECT_TRUE(NearPixel(f.At(c.switchedOff.at), c.switchedOff.expected)) << Describe(f.At(c.switchedOff.at));
        component.SetEnabled(true);
        f.HostFrame();
        EXPECT_TRUE(NearPixel(f.At(c.drawn.at), c.drawn.expected)) << Describe(f.At(c.drawn.at));
    }
}

TEST(ImageSprite, BrokenFileIsPlaceholderToo) {
    RenderFixture f;
    f.WriteAsset("ui/broken.png", "not a png at all");
    f.Box(*f.canvas, "Broken", {0, 0}, {64, 64}).AddComponent<Image>("ui/broken.png");
    f.Render();
    // The point is 4 units in from the top left corner of the 64-unit square, inside the checker's
    // first cell, which is magenta.
    Pixel p = f.At({-28, 28});
    EXPECT_TRUE(NearPixel(p, {255, 0, 255, 255}, 10)) << Describe(p);
}

TEST(Screenshot, SavesTheRenderedFrame) {
    RenderFixture f;
    Solid(f, *f.canvas, {0, 0}, {100, 100}, {1, 0, 0, 1});
    f.Render();
    // The picture is saved inside the assets folder so that a cache rooted there can load it by
    // its bare name.
    auto path = (f.assets / "shot.png").string();
    ASSERT_TRUE(SavePng(f.target.Renderer(), path));
    // A second cache with its own target has nothing loaded yet, so the texture must come from the
    // saved file. A file that could not be decoded would still give a texture, the placeholder,
    // which is why that is checked apart from null.
    ResourceCache reader(f.assets);
    OffscreenTarget other(540, 960);
    reader.AttachRenderer(other.Renderer());
    Texture* t = reader.GetTexture("shot.png", 960);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->IsPlaceholder());
    EXPECT_EQ(t->Width(), 540);
    EXPECT_EQ(t->Height(), 960);
}

}  // namespace
}  // namespace EngineTest
