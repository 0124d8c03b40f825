#pragma once
// Glyph bitmaps of the fonts in use, rasterised once per font and pixel size. Upright lines are
// composed from the bitmaps into one texture per line (Run); glyphs drawn one by one (moved,
// turned or scaled characters) are packed into atlas pages (one texture per page) the first
// time they are drawn that way (Placed), so a text draws as one batch of quads per page. Most
// text is upright: the pages, 1 MB each, then hold only the few glyphs that animate; a glyph
// too big for one gets a page of its own size.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
namespace Platform::Engine {

class Font;

struct Glyph {
    int page = -1;     // -1: not in a page (yet: see Placed), or nothing to draw
    int x = 0, y = 0;  // position in the page
    int width = 0, height = 0;
    int offsetX = 0;  // left edge of the bitmap relative to the pen position
    int advance = 0;
    std::vector<std::uint8_t> alpha;  // the bitmap's coverage, row by row, for composing runs
};

// A line of text composed into one texture: its colour, with coverage as alpha.
struct TextRun {
    SDL_Texture* texture = nullptr;  // owned by the glyph cache
    int width = 0, height = 0;
    int originX = 0;  // the pen start's column in the texture
    std::uint64_t lastUsed = 0;
};

class GlyphCache {
public:
    static constexpr int PageSize = 512;

    explicit GlyphCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph of a code point in a font (owned by the resource cache, alive as long as it):
    // its metrics and coverage; not placed in a page.
    const Glyph& Get(const Font* font, std::uint32_t codePoint);
    // The same glyph placed in an atlas page (page -1 only when there is nothing to draw or no
    // page could be made).
    const Glyph& Placed(const Font* font, std::uint32_t codePoint);
    SDL_Texture* Page(int index) const { return _pages.at(static_cast<std::size_t>(index)).texture; }
    // A page's side in pixels (PageSize, or more for a page made for one big glyph).
    int PageSide(int index) const { return _pages.at(static_cast<std::size_t>(index)).side; }
    std::size_t PageCount() const { return _pages.size(); }
    // A line's glyphs composed into one texture at the font's pixel size, pens advancing by the
    // glyphs' advances; nullptr when it cannot be made. Drawing an upright text line by line
    // costs one copy per line instead of one per character.
    // The colour (0xRRGGBB) is baked in: tinting at draw time would take SDL's slow blitters.
    const TextRun* Run(const Font* font, const std::u32string& line, std::uint32_t rgb);
    // Drops runs unused for a while and, once most of the pages' glyphs belong to forgotten
    // fonts, empties the pages; called once per drawn frame (page indices are good until then).
    void EndFrame();
    // Forgets a font about to be closed: its glyphs and runs (the pages keep the space its
    // placed glyphs took).
    void Forget(const Font* font);
    std::size_t GlyphCount() const { return _glyphs.size(); }
    std::size_t RunCount() const { return _runs.size(); }

private:
    bool Place(int width, int height, int& page, int& x, int& y);
    Glyph& Rasterised(const Font* font, std::uint32_t codePoint);

    SDL_Renderer* _renderer;
    std::map<std::pair<const Font*, std::uint32_t>, Glyph> _glyphs;
    struct AtlasPage {
        SDL_Texture* texture;  // owned
        int side;
    };
    SDL_Texture* NewPage(int side);
    std::vector<AtlasPage> _pages;
    struct RunKey {
        const Font* font;
        std::uint32_t rgb;
        std::u32string line;
        bool operator<(const RunKey& o) const {
            if (font != o.font)
                return font < o.font;
            if (rgb != o.rgb)
                return rgb < o.rgb;
            return line < o.line;
        }
    };
    std::map<RunKey, TextRun> _runs;
    std::uint64_t _frame = 0;
    int _shelfPage = -1;                         // the shared page being filled
    std::size_t _placedArea = 0, _deadArea = 0;  // pixels placed in the pages, and of those forgotten
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace Platform::Engine
