#pragma once
// Glyph bitmaps of the fonts in use, packed into atlas pages (one texture per page), so a text
// draws as one batch of quads per page and a glyph is rasterised once per font and pixel size.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Platform::Engine {

struct Glyph {
    int page = -1;          // -1: nothing to draw (space, or a glyph that failed)
    int x = 0, y = 0;       // position in the page
    int width = 0, height = 0;
    int offsetX = 0;        // left edge of the bitmap relative to the pen position
    int advance = 0;
};

class GlyphCache {
public:
    static constexpr int PageSize = 1024;

    explicit GlyphCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph of a code point in a font (owned by the resource cache, alive as long as it).
    const Glyph& Get(TTF_Font* font, std::uint32_t codePoint);
    SDL_Texture* Page(int index) const { return _pages.at(static_cast<std::size_t>(index)); }

private:
    bool Place(int width, int height, int& page, int& x, int& y);

    SDL_Renderer* _renderer;
    std::map<std::pair<TTF_Font*, std::uint32_t>, Glyph> _glyphs;
    std::vector<SDL_Texture*> _pages;  // owned
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace Platform::Engine
