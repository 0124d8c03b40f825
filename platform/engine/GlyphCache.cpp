/*
 * Turns code points into cached coverage bitmaps, then into textures by two routes: Run blends a
 * line's bitmaps into one surface and uploads it, while Placed uploads a single bitmap to the page
 * spot that Place picks. Both start from Rasterised, which asks the font only once per glyph. The
 * frame counter ties Run to EndFrame: one stamps a run, the other drops stale ones. Forget only
 * counts lost page area, which EndFrame later weighs. The renderer must outlive this cache, as SDL
 * destroys a renderer's textures with it.
 */
#include "platform/engine/GlyphCache.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/Font.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace Platform::Engine {

GlyphCache::~GlyphCache() {
    for (auto& [key, run] : _runs)
        SDL_DestroyTexture(run.texture);
    for (const AtlasPage& p : _pages)
        SDL_DestroyTexture(p.texture);
}

void GlyphCache::EndFrame() {
    ++_frame;
    // Both areas count bitmap pixels, not page pixels: with 10000 placed, 5001 forgotten ones
    // empty the pages and 5000 do not.
    if (_pages.size() > 1 && _deadArea * 2 > _placedArea) {
        // Glyphs of forgotten fonts leave holes no one fills: once they are most of what was
        // placed, start the pages afresh; the glyphs still drawn one by one are placed again
        // as they are next drawn.
        for (const AtlasPage& p : _pages)
            SDL_DestroyTexture(p.texture);
        _pages.clear();
        _shelfPage = -1;
        _shelfX = _shelfY = _shelfHeight = 0;
        // The coverage stays in each glyph, so placing it again needs no font; an index kept here
        // would point into the emptied page list.
        for (auto& [key, glyph] : _glyphs)
            glyph.page = -1;
        _placedArea = _deadArea = 0;
    }
    constexpr std::uint64_t Keep = 120;  // two seconds at 60 frames per second
    for (auto it = _runs.begin(); it != _runs.end();) {
        // A run last drawn in frame 10 goes when the counter reaches 131.
        if (_frame - it->second.lastUsed > Keep) {
            SDL_DestroyTexture(it->second.texture);
            it = _runs.erase(it);
        } else {
            ++it;
        }
    }
}

// Keys hold the font's address, so entries left behind could match a later font allocated at the
// same place.
void GlyphCache::Forget(const Font* font) {
    // The map sorts by font and then code point, so these bounds enclose one font's glyphs as a
    // single range.
    auto first = _glyphs.lower_bound({font, 0}), last = _glyphs.upper_bound({font, UINT32_MAX});
    for (auto it = first; it != last; ++it) {
        if (it->second.page >= 0)
            _deadArea += static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height);
    }
    _glyphs.erase(first, last);
    for (auto it = _runs.begin(); it != _runs.end();) {
        if (it->first.font == font) {
            SDL_DestroyTexture(it->second.texture);
            it = _runs.erase(it);
        } else {
            ++it;
        }
    }
}

const TextRun* GlyphCache::Run(const Font* font, const std::u32string& line, std::uint32_t rgb) {
    // Every upright line of every frame comes here: the probe keeps its room between calls, so
    // finding a known run allocates nothing.
    thread_local RunKey key{nullptr, 0, {}};
    key.font = font;
    // The top byte is cleared so that it neither splits equal colours into separate runs nor mixes
    // with the coverage put there below.
    key.rgb = rgb & 0xFFFFFFu;
    key.line.assign(line);
    auto it = _runs.find(key);
    if (it != _runs.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    // Extent first: glyph bitmaps may hang left of their pen or right of their advance.
    int pen = 0, left = 0, right = 0, height = 0;
    // Glyphs with offset -2, width 10, advance 7 and then offset 0, width 6 give left -2 and right
    // 13: a texture 15 wide with its pen start at column 2.
    for (char32_t cp : line) {
        const Glyph& g = Get(font, cp);
        left = std::min(left, pen + g.offsetX);
        right = std::max(right, pen + g.offsetX + g.width);
        height = std::max(height, g.height);
        pen += g.advance;
    }
    int width = right - left;
    // A line of blanks has no height and ends here; nothing is stored, so the next call measures
    // it again.
    if (width <= 0 || height <= 0 || width > 8192)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(height));
    // Starting at -left puts the leftmost bitmap column at 0, which keeps the row writes below
    // inside the surface.
    pen = -left;
    for (char32_t cp : line) {
        const Glyph& g = Get(font, cp);
        int x0 = pen + g.offsetX;
        for (int y = 0; y < g.height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < g.width; ++x) {
                Uint32 a = g.alpha[static_cast<std::size_t>(y * g.width + x)];
                if (!a)
                    continue;
                Uint32 d = row[x0 + x] >> 24;
                // Overlapping glyphs add up without passing 255: 128 over 128 gives 128 + 63 =
                // 191.
                Uint32 out = a + d * (255 - a) / 255;  // coverage "over"; one colour throughout
                row[x0 + x] = (out << 24) | key.rgb;
            }
        }
        pen += g.advance;
    }
    TextRun run;
    run.texture = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    if (!run.texture)
        return nullptr;
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    run.width = width;
    run.height = height;
    run.originX = -left;
    run.lastUsed = _frame;
    // Map nodes do not move when others are added, so the pointer holds until EndFrame or Forget
    // erases this run.
    return &_runs.emplace(key, run).first->second;
}

SDL_Texture* GlyphCache::NewPage(int side) {
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!t) {
        if (Log::FirstTime("glyph-page"))
            LOG_ERROR("Cannot create a glyph page: {}", SDL_GetError());
        return nullptr;
    }
    // A fresh page is transparent, so bilinear edges of neighbours never bleed in.
    std::vector<Uint32> clear(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), side * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool GlyphCache::Place(int width, int height, int& page, int& x, int& y) {
    if (width > PageSize || height > PageSize) {
        // A page of its own, kept out of the shelves of the shared pages.
        int side = std::max(width, height);
        SDL_Texture* t = NewPage(side);
        if (!t)
            return false;
        _pages.push_back({t, side});
        _placedArea += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        page = static_cast<int>(_pages.size()) - 1;
        x = y = 0;
        return true;
    }
    // A full row moves the shelf below its tallest glyph plus one gap pixel: a row 20 high at y 0
    // is followed by one at y 21.
    if (_shelfPage < 0 || _shelfX + width > PageSize) {
        _shelfY += _shelfHeight + 1;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // Checked after the row change, which may itself push the glyph past the bottom: at y 500 a
    // height of 20 needs 520 of 512, so a new page starts at its top left corner.
    if (_shelfPage < 0 || _shelfY + height > PageSize) {
        SDL_Texture* t = NewPage(PageSize);
        if (!t)
            return false;
        _pages.push_back({t, PageSize});
        _shelfPage = static_cast<int>(_pages.size()) - 1;
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    _placedArea += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    page = _shelfPage;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + 1;
    if (height > _shelfHeight)
        _shelfHeight = height;
    return true;
}

const Glyph& GlyphCache::Get(const Font* font, std::uint32_t codePoint) { return Rasterised(font, codePoint); }

// Blank glyphs and failed renderings are stored too, with empty coverage, so they are not tried
// again until the font is forgotten.
Glyph& GlyphCache::Rasterised(const Font* font, std::uint32_t codePoint) {
    auto key = std::make_pair(font, codePoint);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end())
        return it->second;
    Glyph g;
    const GlyphMetrics m = font->Metrics(codePoint).value_or(GlyphMetrics{});
    g.advance = m.advance;
    // Only a reach left of the pen shifts the bitmap: minX -2 starts it two pixels left, while 3
    // starts it at the pen.
    g.offsetX = m.minX < 0 ? m.minX : 0;
    bool blank = codePoint == ' ' || codePoint == '\t' || codePoint == 0xA0 || m.maxX <= m.minX;
    if (!blank) {
        SDL_Surface* s = font->RenderGlyph(codePoint);
        // Conversion puts alpha in the top byte whatever the font's surface format, and makes a
        // second surface to be freed separately.
        SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (s)
            SDL_FreeSurface(s);
        if (argb && argb->w <= PageSize && argb->h <= PageSize) {
            g.width = argb->w;
            g.height = argb->h;
            g.alpha.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
            for (int y = 0; y < g.height; ++y) {
                const auto* row =
                        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < g.width; ++x) {
                    // Surface rows may be padded to the pitch; the stored coverage is packed at
                    // the glyph's width.
                    g.alpha[static_cast<std::size_t>(y * g.width + x)] = static_cast<std::uint8_t>(row[x] >> 24);
                }
            }
        }
        if (argb)
            SDL_FreeSurface(argb);
    }
    return _glyphs.emplace(key, std::move(g)).first->second;
}

const Glyph& GlyphCache::Placed(const Font* font, std::uint32_t codePoint) {
    Glyph& g = Rasterised(font, codePoint);
    // The order matters: Place runs only for an unplaced glyph with coverage, and writes the
    // position straight into the cached glyph. If it fails, the page stays -1 and the next call
    // tries again.
    if (g.page >= 0 || g.alpha.empty() || !Place(g.width, g.height, g.page, g.x, g.y))
        return g;
    // White with the coverage as alpha, as the blended rasteriser drew it.
    std::vector<Uint32> pixels(g.alpha.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (static_cast<Uint32>(g.alpha[i]) << 24) | 0x00FFFFFFu;
    SDL_Rect r{g.x, g.y, g.width, g.height};
    SDL_UpdateTexture(_pages[static_cast<std::size_t>(g.page)].texture, &r, pixels.data(), g.width * 4);
    return g;
}

}  // namespace Platform::Engine
