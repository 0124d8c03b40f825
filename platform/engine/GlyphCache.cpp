#include "platform/engine/GlyphCache.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Platform::Engine {

GlyphCache::~GlyphCache() {
    for (SDL_Texture* t : _pages) SDL_DestroyTexture(t);
}

bool GlyphCache::Place(int width, int height, int& page, int& x, int& y) {
    if (width > PageSize || height > PageSize) return false;
    if (_pages.empty() || _shelfX + width > PageSize) {
        _shelfY += _shelfHeight + 1;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_pages.empty() || _shelfY + height > PageSize) {
        SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           PageSize, PageSize);
        if (!t) {
            if (Log::FirstTime("glyph-page")) spdlog::error("Cannot create a glyph page: {}", SDL_GetError());
            return false;
        }
        // A fresh page is transparent, so bilinear edges of neighbours never bleed in.
        std::vector<Uint32> clear(static_cast<std::size_t>(PageSize) * PageSize, 0);
        SDL_UpdateTexture(t, nullptr, clear.data(), PageSize * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        _pages.push_back(t);
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    page = static_cast<int>(_pages.size()) - 1;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + 1;
    if (height > _shelfHeight) _shelfHeight = height;
    return true;
}

const Glyph& GlyphCache::Get(TTF_Font* font, std::uint32_t codePoint) {
    auto key = std::make_pair(font, codePoint);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = advance;
    }
    g.offsetX = minx < 0 ? minx : 0;
    bool blank = codePoint == ' ' || codePoint == '\t' || codePoint == 0xA0 || maxx <= minx;
    if (!blank) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
        if (s) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (argb && Place(argb->w, argb->h, g.page, g.x, g.y)) {
                SDL_Rect r{g.x, g.y, argb->w, argb->h};
                SDL_UpdateTexture(_pages[static_cast<std::size_t>(g.page)], &r, argb->pixels, argb->pitch);
                g.width = argb->w;
                g.height = argb->h;
            }
            if (argb) SDL_FreeSurface(argb);
        }
    }
    return _glyphs.emplace(key, g).first->second;
}

}  // namespace Platform::Engine
