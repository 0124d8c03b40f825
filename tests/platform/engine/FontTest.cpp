// The sizes of one font file share a single open face, set to each size as it is used: what a
// size measures and renders must not depend on the sizes used in between, and must be what a
// font opened at that size alone gives. The face closes with its last size.
#include "platform/engine/Font.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Platform::Engine::Font;
using Platform::Engine::GlyphMetrics;
using Platform::Engine::ResourceCache;

const char* const Regular = "fonts/Comfortaa-Regular.ttf";

struct Rendered {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
    bool operator==(const Rendered&) const = default;
};

Rendered Take(SDL_Surface* s) {
    Rendered r;
    if (!s)
        return r;
    r.width = s->w;
    r.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        r.pixels.insert(r.pixels.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return r;
}

// What a font opened at one size alone gives for a character.
struct Alone {
    GlyphMetrics metrics;
    int ascent = 0, descent = 0, lineSkip = 0;
    Rendered glyph;
};

Alone OpenedAlone(const std::string& file, bool embolden, int pixelSize, char32_t c) {
    Alone a;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f)
        return a;
    if (embolden)
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    TTF_GlyphMetrics32(f, c, &a.metrics.minX, &a.metrics.maxX, &a.metrics.minY, &a.metrics.maxY, &a.metrics.advance);
    a.ascent = TTF_FontAscent(f);
    a.descent = TTF_FontDescent(f);
    a.lineSkip = TTF_FontLineSkip(f);
    a.glyph = Take(TTF_RenderGlyph32_Blended(f, c, SDL_Color{255, 255, 255, 255}));
    TTF_CloseFont(f);
    return a;
}

TEST(Font, SizesOfOneFileShareAFaceAndGiveWhatAFontOpenedAtThatSizeGives) {
    // The regular file as it is, and thickened for bold (a file without a bold face of its own):
    // the thickening follows the size too.
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "thickened" : "regular");
        ResourceCache cache;
        const std::string file = (cache.Root() / Regular).string();
        const std::vector<int> sizes{14, 48, 23, 96};
        std::vector<Font*> fonts;
        for (int px : sizes) {
            fonts.push_back(cache.GetFont(Regular, bold, px));
            ASSERT_NE(fonts.back(), nullptr) << px;
        }
        EXPECT_EQ(cache.OpenFontCount(), sizes.size());
        EXPECT_EQ(cache.OpenFaceCount(), 1u);
        EXPECT_EQ(cache.GetFont(Regular, bold, 23), fonts[2]);

        // Each size in turn, twice round, so every call finds the face set to another size.
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                for (char32_t c : {U'g', U'Ł', U'Ж'}) {
                    const Alone alone = OpenedAlone(file, bold, sizes[i], c);
                    ASSERT_FALSE(alone.glyph.pixels.empty()) << sizes[i];
                    const Font& font = *fonts[i];
                    EXPECT_EQ(font.Ascent(), alone.ascent);
                    EXPECT_EQ(font.Descent(), alone.descent);
                    EXPECT_EQ(font.LineSkip(), alone.lineSkip);
                    const auto m = font.Metrics(c);
                    ASSERT_TRUE(m.has_value());
                    EXPECT_EQ(m->advance, alone.metrics.advance) << sizes[i];
                    EXPECT_EQ(m->minX, alone.metrics.minX);
                    EXPECT_EQ(m->maxX, alone.metrics.maxX);
                    EXPECT_EQ(m->maxY, alone.metrics.maxY);
                    EXPECT_TRUE(Take(font.RenderGlyph(c)) == alone.glyph)
                            << sizes[i] << " px, U+" << std::hex << static_cast<unsigned>(c);
                    // Another size in between, then this one again.
                    Take(fonts[(i + 1) % fonts.size()]->RenderGlyph(c));
                }
            }
        }
    }
}

TEST(Font, AFaceClosesWithItsLastSizeAndOpensAgainWhenAsked) {
    ResourceCache cache;
    ASSERT_NE(cache.GetFont(Regular, false, 20), nullptr);
    ASSERT_NE(cache.GetFont(Regular, false, 30), nullptr);
    ASSERT_NE(cache.GetFont("fonts/Comfortaa-Bold.ttf", true, 20), nullptr);
    EXPECT_EQ(cache.OpenFaceCount(), 2u);
    // Only 20 px regular stays in use: the other sizes close, and the bold face with its one.
    for (std::uint64_t frame = 0; frame < ResourceCache::FontKeepFrames + 121; ++frame) {
        cache.GetFont(Regular, false, 20);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.OpenFontCount(), 1u);
    EXPECT_EQ(cache.OpenFaceCount(), 1u);
    Font* bold = cache.GetFont("fonts/Comfortaa-Bold.ttf", true, 20);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(cache.OpenFaceCount(), 2u);
    EXPECT_GT(bold->Metrics(U'W').value_or(GlyphMetrics{}).advance, 0);
}

}  // namespace
