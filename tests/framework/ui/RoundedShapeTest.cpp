// The design's shapes drawn by the software renderer: the corners are cut round and smooth,
// rings are hollow, the shadow falls below and never under the body, identical shapes share
// one texture, a large shape is drawn in pieces of a small model that every size shares, a
// drawn-again frame rasterises nothing, and a shape that moved size is stretched
// only until it settles, then rasterised at its exact size; the sizes an animation passes
// through, and the shapes no longer drawn beyond the cache's budget, are let go.
#include "tests/platform/engine/RenderFixture.hpp"

#include "framework/ui/GradientBackground.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "framework/ui/ShapeRaster.hpp"
#include "platform/engine/RenderContext.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using namespace EngineTest;
using Tindrel::UI::BoxPixels;
using Tindrel::UI::DecorPixels;
using Tindrel::UI::RoundedShape;
using Tindrel::UI::ShapeRaster;
using Tindrel::UI::ShapeStyle;

std::array<int, 4> RgbaAt(SDL_Surface* s, int x, int y) {
    Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

int AlphaAt(SDL_Surface* s, int x, int y) { return RgbaAt(s, x, y)[3]; }

// A colour as Texture::Modulate takes it, R in the top byte.
Uint32 Packed(Color c) {
    auto byte = [](float v) { return static_cast<Uint32>(std::lround(v * 255)); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

struct BoxCase {
    const char* name;
    BoxPixels box;
    struct Probe {
        int x, y, minAlpha, maxAlpha;
    };
    std::vector<Probe> probes;
};

TEST(ShapeRaster, BoxCoverage) {
    const std::vector<BoxCase> cases{
            // 100 x 60, radius 20: the corner pixel lies outside the arc, the middle of an edge
            // inside, the arc itself is anti-aliased.
            {"rounded",
             {100, 60, 20, 0},
             {{0, 0, 0, 0}, {50, 0, 200, 255}, {50, 30, 255, 255}, {0, 30, 200, 255}, {6, 5, 1, 254}}},
            // Full radius on a square: a circle.
            {"circle", {64, 64, 32, 0}, {{2, 2, 0, 0}, {32, 32, 255, 255}, {32, 0, 100, 255}, {63, 32, 100, 255}}},
            // A ring 4 wide: the edge covered, the centre empty.
            {"ring", {80, 80, 16, 4}, {{40, 1, 200, 255}, {40, 40, 0, 0}, {40, 10, 0, 0}}},
            // A radius beyond half the side is held to it.
            {"clamped", {40, 20, 100, 0}, {{0, 0, 0, 0}, {20, 10, 255, 255}}},
    };
    for (const BoxCase& c : cases) {
        SDL_Surface* s = ShapeRaster::Box(c.box);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->w, c.box.width) << c.name;
        EXPECT_EQ(s->h, c.box.height) << c.name;
        for (const auto& p : c.probes) {
            int a = AlphaAt(s, p.x, p.y);
            EXPECT_GE(a, p.minAlpha) << c.name << " at " << p.x << "," << p.y;
            EXPECT_LE(a, p.maxAlpha) << c.name << " at " << p.x << "," << p.y;
        }
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(ShapeRaster::Box({0, 10, 2, 0}), nullptr);
}

TEST(ShapeRaster, ShadowFallsBelowAndNotUnderTheBody) {
    BoxPixels box{100, 60, 16, 0};
    DecorPixels decor;
    decor.shadowOffsetY = 6;
    decor.shadowBlur = 14;
    decor.shadow = {0, 0, 0, 0.2f};
    SDL_Surface* s = ShapeRaster::Decor(box, decor);
    ASSERT_NE(s, nullptr);
    int m = ShapeRaster::Margin(decor);
    EXPECT_EQ(s->w, 100 + 2 * m);
    int cx = m + 50;
    int below = AlphaAt(s, cx, m + 60 + 4);  // just under the bottom edge
    int above = AlphaAt(s, cx, m - 4);       // just over the top edge
    EXPECT_GT(below, above);
    EXPECT_GT(below, 10);
    EXPECT_LE(below, 52);                  // never more than the shadow's opacity
    EXPECT_EQ(AlphaAt(s, cx, m + 30), 0);  // under the body: cut out
    EXPECT_EQ(AlphaAt(s, 0, 0), 0);        // far corner: nothing
    SDL_FreeSurface(s);
}

TEST(ShapeRaster, GradientRunsFromTopToBottomColour) {
    Tindrel::UI::GradientPixels g;
    g.width = 20;
    g.height = 200;
    g.top = {1, 0, 0, 1};
    g.bottom = {0, 0, 1, 1};
    SDL_Surface* s = ShapeRaster::Gradient(g);
    ASSERT_NE(s, nullptr);
    auto rgb = [&](int y) { return RgbaAt(s, 10, y); };
    EXPECT_GE(rgb(0)[0], 250);
    EXPECT_LE(rgb(0)[2], 5);
    EXPECT_GE(rgb(199)[2], 250);
    EXPECT_LE(rgb(199)[0], 5);
    EXPECT_NEAR(rgb(100)[0], 128, 12);
    EXPECT_EQ(rgb(100)[3], 255);
    SDL_FreeSurface(s);
}

// The inner rim darkens a band inside the edge (the drawn colour then shows a darker rim of
// itself) and leaves the coverage and the inside alone.
TEST(ShapeRaster, InnerRimShadesABandInsideTheEdge) {
    BoxPixels plain{60, 60, 12, 0};
    BoxPixels rimmed = plain;
    rimmed.innerEdge = 3;
    rimmed.innerShade = 0.8f;
    SDL_Surface* a = ShapeRaster::Box(plain);
    SDL_Surface* b = ShapeRaster::Box(rimmed);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto red = [](SDL_Surface* s, int x, int y) { return (static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4)[0]; };
    EXPECT_NEAR(red(b, 30, 1), 204, 3);  // on the rim, top middle
    EXPECT_NEAR(red(b, 1, 30), 204, 3);  // and left middle
    EXPECT_EQ(red(b, 30, 30), 255);      // the inside stays white
    EXPECT_EQ(red(b, 30, 6), 255);       // just inside the band
    EXPECT_EQ(red(a, 30, 1), 255);       // no rim asked: white to the edge
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(AlphaAt(a, x, y), AlphaAt(b, x, y)) << x << "," << y;
        }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

struct ShapeFixture : RenderFixture {
    RoundedShape& Add(Vector2 pos, Vector2 size, ShapeStyle style, Color color) {
        auto& shape = Box(*canvas, "Shape", pos, size).AddComponent<RoundedShape>(style);
        shape.SetColor(color);
        return shape;
    }
};

TEST(RoundedShape, DrawsRoundedCornersInItsColour) {
    ShapeFixture f;
    f.Add({0, 0}, {200, 100}, ShapeStyle::Flat(30), {1, 0, 0, 1});
    f.Render();
    EXPECT_TRUE(NearPixel(f.At({0, 0}), {255, 0, 0, 255})) << Describe(f.At({0, 0}));
    EXPECT_TRUE(NearPixel(f.At({-95, 0}), {255, 0, 0, 255}));
    // The rectangle's corner is outside the rounded one.
    EXPECT_TRUE(NearPixel(f.At({-99, 49}), {0, 0, 0, 255})) << Describe(f.At({-99, 49}));
}

// Corners given as a share of the shorter side keep their proportion at any size.
TEST(RoundedShape, CornersAsAShareFollowTheSize) {
    ShapeFixture f;
    ShapeStyle style = ShapeStyle::Flat(0);
    style.radiusShare = 0.25f;
    f.Add({-150, 0}, {80, 80}, style, {1, 0, 0, 1});
    f.Add({100, 0}, {200, 200}, style, {1, 0, 0, 1});
    f.Render();
    // A radius of 20 and of 50 units: the corner point at 0.3 of the radius along the diagonal
    // from the rectangle's corner is outside the round corner, the rectangle's middle is inside.
    EXPECT_TRUE(NearPixel(f.At({-150 - 40 + 3, 40 - 3}), {0, 0, 0, 255})) << Describe(f.At({-187, 37}));
    EXPECT_TRUE(NearPixel(f.At({100 - 100 + 8, 100 - 8}), {0, 0, 0, 255})) << Describe(f.At({8, 92}));
    EXPECT_TRUE(NearPixel(f.At({100 - 100 + 22, 100 - 22}), {255, 0, 0, 255})) << Describe(f.At({22, 78}));
}

TEST(RoundedShape, SameShapesShareATextureAndAnIdleFrameMakesNone) {
    ShapeFixture f;
    ShapeStyle raised = ShapeStyle::Raised(16);
    raised.shadowColor = {0, 0, 0, 0.2f};
    for (int i = 0; i < 6; ++i)
        f.Add({-200.0f + 80.0f * static_cast<float>(i), 0}, {64, 64}, raised, {1, 1, 1, 1});
    f.Render();
    // One body and one shadow for all six.
    EXPECT_EQ(f.cache.GeneratedCount(), 2u);
    f.Render();
    f.Render();
    EXPECT_EQ(f.cache.GeneratedCount(), 2u);
}

TEST(RoundedShape, AMovingSizeIsStretchedUntilItSettles) {
    ShapeFixture f;
    RoundedShape& shape = f.Add({0, 0}, {200, 100}, ShapeStyle::Flat(20), {1, 1, 1, 1});
    f.Render();
    EXPECT_EQ(shape.RasterWidth(), 200);
    // A press: 0.95 is within a tenth, so the first frame stretches the texture it has...
    shape.Object().Transform().SetLocalScale({0.95f, 0.95f, 1});
    f.Render();
    EXPECT_EQ(shape.RasterWidth(), 200);
    // ...and the next one at the same size rasterises it exactly.
    f.Render();
    EXPECT_EQ(shape.RasterWidth(), 190);
    // A jump beyond a tenth is rasterised at once.
    shape.Object().Transform().SetLocalScale({0.5f, 0.5f, 1});
    f.Render();
    EXPECT_EQ(shape.RasterWidth(), 100);
}

// A large shape is drawn in pieces of a small model (corners, edge runs, a filled middle): what
// lands on screen is the whole shape's raster, tinted, shadow and top edge included, and shapes
// of other sizes with the same corners draw from the same two models.
TEST(RoundedShape, PiecesOfAModelDrawTheWholeShapeAndServeEverySize) {
    struct Case {
        const char* name;
        Vector2 size;
        ShapeStyle style;
        Color color;
    };
    ShapeStyle raised = ShapeStyle::Raised(28);
    raised.shadowColor = {0.1f, 0, 0.2f, 0.35f};
    raised.edgeColor = {1, 1, 1, 0.6f};
    ShapeStyle rimmed = ShapeStyle::RaisedShareWithRim(0.1f, 3, 8, 3, 0.8f);
    rimmed.shadowColor = {0, 0, 0, 0.3f};
    ShapeStyle pill = ShapeStyle::Raised(Tindrel::UI::Radius::Full);
    pill.shadowColor = {0, 0, 0, 0.3f};
    const std::vector<Case> cases{
            {"raised panel", {301, 203}, raised, {0.9f, 0.5f, 0.2f, 1}},
            {"translucent panel", {260, 420}, raised, {0.2f, 0.6f, 0.9f, 0.7f}},
            {"rimmed box", {340, 180}, rimmed, {0.3f, 0.8f, 0.4f, 1}},
            {"pill", {420, 66}, pill, {0.7f, 0.3f, 0.1f, 1}},
            {"ring", {200, 160}, ShapeStyle::Ring(24, 5), {1, 1, 1, 0.8f}},
    };
    for (const Case& c : cases) {
        ShapeFixture f;
        RoundedShape& shape = f.Add({0, 0}, c.size, c.style, c.color);
        f.Render();
        // The whole raster and its decor, tinted as the shape's pixels are, laid over the same
        // black frame where the renderer puts the shape.
        BoxPixels box{static_cast<int>(c.size.x),
                      static_cast<int>(c.size.y),
                      c.style.radius < 0 ? std::min(c.size.x, c.size.y) / 2 : c.style.radius,
                      c.style.outline,
                      c.style.innerEdge,
                      c.style.innerShade};
        if (c.style.radiusShare > 0)
            box.radius = std::min(c.size.x, c.size.y) * c.style.radiusShare;
        DecorPixels decor{c.style.shadowOffsetY, c.style.shadowBlur, c.style.shadowColor, c.style.edgeWidth,
                          c.style.edgeColor};
        const Vector2 topLeft = f.Px({-c.size.x / 2, c.size.y / 2});
        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(expected, nullptr);
        SDL_FillRect(expected, nullptr, SDL_MapRGB(expected->format, 0, 0, 0));
        SDL_Surface* body = ShapeRaster::Box(box);
        ASSERT_NE(body, nullptr);
        Texture::Modulate(*body, Packed(c.color));
        SDL_Rect at{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), 0, 0};
        SDL_BlitSurface(body, nullptr, expected, &at);
        const bool hasDecor = decor.shadow.a > 0 || decor.edge.a > 0;
        std::size_t whole = static_cast<std::size_t>(body->w * body->h) * 4;
        if (hasDecor) {
            SDL_Surface* around = ShapeRaster::Decor(box, decor);
            ASSERT_NE(around, nullptr);
            Texture::Modulate(*around, Packed({1, 1, 1, c.color.a}));
            const int m = ShapeRaster::Margin(decor);
            whole += static_cast<std::size_t>(around->w * around->h) * 4;
            SDL_Rect aroundAt{at.x - m, at.y - m, 0, 0};
            SDL_BlitSurface(around, nullptr, expected, &aroundAt);
            SDL_FreeSurface(around);
        }
        int worst = 0, worstX = 0, worstY = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                Pixel got = f.target.At(x, y);
                auto want = RgbaAt(expected, x, y);
                int d = std::max({std::abs(got.r - want[0]), std::abs(got.g - want[1]), std::abs(got.b - want[2])});
                if (d > worst)
                    worst = d, worstX = x, worstY = y;
            }
        }
        // Blending a fill and blending a copy round a translucent colour differently by a step.
        EXPECT_LE(worst, 2) << c.name << " at " << worstX << "," << worstY;
        SDL_FreeSurface(body);
        SDL_FreeSurface(expected);
        EXPECT_EQ(f.cache.GeneratedCount(), hasDecor ? 2u : 1u) << c.name;
        // Other sizes of the same corners: no new picture, however large.
        const std::size_t bytes = f.cache.GeneratedBytes();
        for (float grow : {1.3f, 1.6f, 2.0f}) {
            if (c.style.radius < 0 || c.style.radiusShare > 0)
                break;  // corners that follow the size are new corners
            shape.Object().Transform().SetSizeDelta({c.size.x * grow, c.size.y * grow});
            f.Render();
            f.Render();
            EXPECT_EQ(f.cache.GeneratedCount(), hasDecor ? 2u : 1u) << c.name << " x" << grow;
            EXPECT_EQ(f.cache.GeneratedBytes(), bytes) << c.name << " x" << grow;
        }
        EXPECT_LT(bytes, whole / 2) << c.name << ": a fraction of the whole";
    }
}

TEST(RoundedShape, ManySizesDropOldTexturesSafelyEvenWithPreparedCopies) {
    ShapeFixture f;
    // A tinted shape drawn a few frames: the renderer keeps a prepared copy of its texture.
    RoundedShape& first = f.Add({0, 0}, {100, 100}, ShapeStyle::Flat(20), {0.2f, 0.6f, 0.9f, 1});
    for (int i = 0; i < 3; ++i)
        f.Render();
    first.Object().SetActive(false);
    // More sizes than the cache keeps: the least recently used half goes, the first included.
    for (int i = 0; i < static_cast<int>(ResourceCache::GeneratedCapacity) + 20; ++i) {
        RoundedShape& s = f.Add({0, 0}, {40.0f + static_cast<float>(i), 40}, ShapeStyle::Flat(8), {1, 0, 0, 1});
        f.Render();
        s.Object().SetActive(false);
    }
    EXPECT_LE(f.cache.GeneratedCount(), ResourceCache::GeneratedCapacity);
    first.Object().SetActive(true);
    for (int i = 0; i < 3; ++i)
        f.Render();
    EXPECT_TRUE(NearPixel(f.At({0, 0}), {51, 153, 230, 255})) << Describe(f.At({0, 0}));
}

TEST(RoundedShape, AShapeGrowingThroughManySizesKeepsOnlyTheOneItDraws) {
    ShapeFixture f;
    ShapeStyle raised = ShapeStyle::Raised(16);
    raised.shadowColor = {0, 0, 0, 0.3f};
    auto& shape = f.Box(*f.canvas, "Shape", {0, 0}, {300, 200}).AddComponent<RoundedShape>(raised);
    shape.SetColor({0.2f, 0.6f, 0.9f, 1});
    f.Render();
    const std::vector<Vector2> probes{{0, 0}, {-140, 0}, {0, 90}, {-149, 99}};
    std::vector<Pixel> first;
    for (Vector2 p : probes)
        first.push_back(f.At(p));
    // An opening dialog: from a fifth of the size up, each step more than a tenth bigger.
    for (float s = 0.2f; s < 1; s *= 1.25f) {
        shape.Object().Transform().SetLocalScale({s, s, 1});
        f.Render();
        EXPECT_LE(f.cache.GeneratedCount(), 2u) << "scale " << s;  // body and shadow of this size
    }
    shape.Object().Transform().SetLocalScale({1, 1, 1});
    f.Render();
    f.Render();
    EXPECT_EQ(f.cache.GeneratedCount(), 2u);
    for (std::size_t i = 0; i < probes.size(); ++i)
        EXPECT_TRUE(NearPixel(f.At(probes[i]), first[i], 2)) << i << ": " << Describe(f.At(probes[i]));
}

TEST(RoundedShape, ShapesOfScreensNoLongerDrawnGiveWayToTheBudget) {
    ShapeFixture f;
    // Each about a megabyte: far more than the budget holds, drawn one after the other.
    std::vector<RoundedShape*> shapes;
    for (int i = 0; i < 14; ++i) {
        auto& s = f.Box(*f.canvas, "Panel", {0, 0}, {500.0f - static_cast<float>(i), 500})
                          .AddComponent<RoundedShape>(ShapeStyle::Flat(24));
        s.SetColor({1, 0, 0, 1});
        f.Render();
        s.Object().SetActive(false);
        shapes.push_back(&s);
        EXPECT_LE(f.cache.GeneratedBytes(), ResourceCache::GeneratedBudget) << i;
    }
    // The first one, long dropped, is rasterised again when it comes back.
    shapes.front()->Object().SetActive(true);
    shapes.front()->SetColor({0, 1, 0, 1});
    f.Render();
    EXPECT_TRUE(NearPixel(f.At({0, 0}), {0, 255, 0, 255})) << Describe(f.At({0, 0}));
    EXPECT_TRUE(NearPixel(f.At({-249, 249}), {0, 0, 0, 255})) << Describe(f.At({-249, 249}));
}

// A screen switched off (the one a screen switch leaves) or destroyed lets its pictures go, the
// full-screen background first of all; a hidden one draws them again when it comes back.
TEST(RoundedShape, AHiddenOrDestroyedScreensShapesAndBackgroundGo) {
    for (bool destroy : {false, true}) {
        ShapeFixture f;
        GameObject& screen = f.Box(*f.canvas, "Screen", {0, 0}, {540, 960});
        auto& background = screen.AddComponent<Tindrel::UI::GradientBackground>();
        background.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Top, {0, 0, 1, 1});
        background.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Bottom, {0, 0, 1, 1});
        ShapeStyle raised = ShapeStyle::Raised(16);
        raised.shadowColor = {0, 0, 0, 0.2f};
        f.Box(screen, "Panel", {0, 0}, {300, 200}).AddComponent<RoundedShape>(raised).SetColor({1, 0, 0, 1});
        f.Render();
        EXPECT_EQ(f.cache.GeneratedCount(), 3u);
        if (destroy)
            screen.Destroy();
        else
            screen.SetActive(false);
        f.Render();
        f.Render();
        EXPECT_EQ(f.cache.GeneratedCount(), 0u) << (destroy ? "destroyed" : "hidden");
        EXPECT_EQ(f.cache.GeneratedBytes(), 0u);
        if (destroy)
            continue;
        screen.SetActive(true);
        f.Render();
        EXPECT_TRUE(NearPixel(f.At({0, 0}), {255, 0, 0, 255})) << Describe(f.At({0, 0}));
        EXPECT_TRUE(NearPixel(f.At({0, 300}), {0, 0, 255, 255})) << Describe(f.At({0, 300}));
        EXPECT_EQ(f.cache.GeneratedCount(), 3u);
    }
}

// Drawn last, it notes the generated texture bytes held while the frame is drawn.
struct HeldBytesProbe : Platform::Engine::Graphic {
    std::size_t held = 0;
    void Render(Platform::Engine::RenderContext& context) override { held = context.Cache().GeneratedBytes(); }
};

// A screen switch turns the old screen off and draws the new one in the same frame: the old
// background is gone before the new one is made, so two never sit side by side.
TEST(GradientBackground, AScreenSwitchNeverHoldsBothBackgrounds) {
    ShapeFixture f;
    std::array<GameObject*, 2> screens{};
    for (int i = 0; i < 2; ++i) {
        screens[i] = &f.Box(*f.canvas, "Screen" + std::to_string(i), {0, 0}, {540, 960});
        auto& g = screens[i]->AddComponent<Tindrel::UI::GradientBackground>();
        g.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Top, {1, 0, static_cast<float>(i), 1});
    }
    auto& probe = f.Box(*f.canvas, "Probe", {0, 0}, {1, 1}).AddComponent<HeldBytesProbe>();
    screens[1]->SetActive(false);
    f.Render();
    const std::size_t one = f.cache.GeneratedBytes();
    EXPECT_GE(one, 270u * 480u * 4u);
    screens[0]->SetActive(false);
    screens[1]->SetActive(true);
    f.Render();
    EXPECT_EQ(probe.held, one);
    EXPECT_TRUE(NearPixel(f.At({0, 478}), {255, 0, 255, 255})) << Describe(f.At({0, 478}));
}

// The background is held at half the resolution on each axis and stretched by repeating pixels:
// over the whole view it stays within a level of the full-size raster (the two dithers differ),
// without a band or block between (8x8 means), in a quarter of the memory and without a prepared
// copy of full size. The game's own looks, both themes; and a view whose sides are not even.
TEST(GradientBackground, AHalfSizeRasterLooksLikeTheFullOne) {
    struct Look {
        Color top, bottom, glow;
        Vector2 centre;
        float radius;
        int worst;  // levels
        double block;
    };
    const Look looks[] = {
            {{0.9765f, 0.8471f, 0.7608f, 1},
             {1, 0.9647f, 0.9137f, 1},
             {1, 0.98f, 0.93f, 0.6f},
             {0.5f, 0.72f},
             0.36f,
             1,
             0.3},
            {{0.0549f, 0.0745f, 0.1882f, 1},
             {0.1529f, 0.1176f, 0.3059f, 1},
             {0.98f, 0.72f, 0.36f, 0.16f},
             {0.5f, 0.4f},
             0.5f,
             1,
             0.3},
            // Far steeper than any screen's (a quarter of a level per pixel, a strong glow): a block's
            // two pixels then differ by half a level.
            {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 0.5f}, {0.3f, 0.5f}, 0.3f, 2, 0.75},
    };
    for (const Look& look : looks) {
        for (Vector2 size : {Vector2{540, 960}, Vector2{539, 957}}) {
            ShapeFixture f;
            auto& g = f.Box(*f.canvas, "Background", {0, 0}, size).AddComponent<Tindrel::UI::GradientBackground>();
            using Slot = Tindrel::UI::GradientBackground::Slot;
            g.SetSlotColor(Slot::Top, look.top);
            g.SetSlotColor(Slot::Bottom, look.bottom);
            g.SetSlotColor(Slot::Glow, look.glow);
            g.SetGlow(look.centre, look.radius);
            g.SetVignette(0.12f);
            f.Render();
            const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
            const int left = (540 - w + 1) / 2, topRow = (960 - h + 1) / 2;
            Tindrel::UI::GradientPixels full;
            full.width = w;
            full.height = h;
            full.top = look.top;
            full.bottom = look.bottom;
            full.glow = look.glow;
            full.glowCentre = look.centre;
            full.glowRadius = look.radius;
            full.vignette = 0.12f;
            SDL_Surface* reference = Tindrel::UI::ShapeRaster::Gradient(full);
            ASSERT_NE(reference, nullptr);
            int worst = 0;
            double sum = 0, worstBlock = 0;
            std::vector<double> blocks(static_cast<std::size_t>((w / 8 + 1) * (h / 8 + 1) * 3), 0.0);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const Pixel drawn = f.target.At(left + x, topRow + y);
                    const auto want = RgbaAt(reference, x, y);
                    const int d[3] = {drawn.r - want[0], drawn.g - want[1], drawn.b - want[2]};
                    for (int c = 0; c < 3; ++c) {
                        worst = std::max(worst, std::abs(d[c]));
                        sum += std::abs(d[c]);
                        blocks[static_cast<std::size_t>(((y / 8) * (w / 8 + 1) + x / 8) * 3 + c)] += d[c];
                    }
                }
            }
            SDL_FreeSurface(reference);
            for (int by = 0; by < h / 8; ++by) {
                for (int bx = 0; bx < w / 8; ++bx) {
                    for (int c = 0; c < 3; ++c)
                        worstBlock = std::max(
                                worstBlock,
                                std::fabs(blocks[static_cast<std::size_t>((by * (w / 8 + 1) + bx) * 3 + c)]) / 64);
                }
            }
            const std::string name = std::to_string(&look - looks) + " " + std::to_string(w) + "x" + std::to_string(h);
            EXPECT_LE(worst, look.worst) << name;
            EXPECT_LT(sum / (3.0 * w * h), 0.4) << name;
            EXPECT_LT(worstBlock, look.block) << name;
            EXPECT_EQ(f.cache.GeneratedBytes(),
                      static_cast<std::size_t>((w + 1) / 2) * static_cast<std::size_t>((h + 1) / 2) * 4)
                    << name;
        }
    }
}

// Partly off the target (a screen sliding, a view wider than the window), only the part on it is
// drawn, from the part of the raster under it: SDL would stretch the whole copy into a scratch
// surface of its full size first.
TEST(GradientBackground, PartlyOffTheTargetDrawsThePartOnIt) {
    auto make = [](ShapeFixture& f, Vector2 position) {
        auto& g = f.Box(*f.canvas, "Background", position, {540, 960}).AddComponent<Tindrel::UI::GradientBackground>();
        g.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Top, {1, 0, 0, 1});
        g.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Bottom, {0, 0, 1, 1});
        g.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Glow, {0, 1, 0, 0.6f});
        f.Render();
    };
    // 200 pixels past the left side and 300 past the top: pixels 0..339 by 0..659 are covered.
    ShapeFixture moved;
    make(moved, {-200, 300});
    ShapeFixture whole;
    make(whole, {0, 0});
    EXPECT_TRUE(NearPixel(moved.target.At(340, 100), {0, 0, 0, 255})) << Describe(moved.target.At(340, 100));
    EXPECT_TRUE(NearPixel(moved.target.At(100, 660), {0, 0, 0, 255})) << Describe(moved.target.At(100, 660));
    // Everywhere else the whole background's pixels, shifted: within the raster's step (a
    // pixel's change of the ramp) and its dither.
    for (int y : {0, 1, 2, 3, 200, 401, 658, 659}) {
        for (int x : {0, 1, 2, 3, 170, 338, 339}) {
            const Pixel a = moved.target.At(x, y), b = whole.target.At(x + 200, y + 300);
            EXPECT_TRUE(NearPixel(a, b, 2)) << x << "," << y << " " << Describe(a) << " " << Describe(b);
        }
    }
}

TEST(GradientBackground, FillsItsRectangleFromTopToBottom) {
    ShapeFixture f;
    auto& g = f.Box(*f.canvas, "Background", {0, 0}, {540, 960}).AddComponent<Tindrel::UI::GradientBackground>();
    g.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Top, {1, 0, 0, 1});
    g.SetSlotColor(Tindrel::UI::GradientBackground::Slot::Bottom, {0, 0, 1, 1});
    f.Render();
    EXPECT_TRUE(NearPixel(f.At({0, 478}), {255, 0, 0, 255})) << Describe(f.At({0, 478}));
    EXPECT_TRUE(NearPixel(f.At({0, -478}), {0, 0, 255, 255})) << Describe(f.At({0, -478}));
    EXPECT_EQ(f.cache.GeneratedCount(), 1u);
    f.Render();
    EXPECT_EQ(f.cache.GeneratedCount(), 1u);
}

}  // namespace
