#pragma once
// A font file at one pixel size. Every size of a file shares one open SDL_ttf font, the face:
// an open font holds its own copy of the file's tables, its shaper's data and a cache of the
// glyphs it rendered, and texts ask for dozens of sizes as they scale and best-fit (about
// 2.5 MB for the sizes of a play session, against a few hundred KB for the two faces). Before
// a call that depends on the size, the face is set to it (FreeType scales the face again, so
// glyphs and metrics come out exactly as from a font opened at that size); the metrics are
// kept per size so that laying text out rarely has to.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Platform::Engine {

// The open font file shared by its sizes (owned by the resource cache).
class FontFace {
public:
    // Opens the file at a first size; null (SDL_ttf's error left for the caller to log) when
    // it cannot be opened. `embolden` thickens the outlines of a face that has no bold file.
    static std::unique_ptr<FontFace> Open(const std::string& file, bool embolden, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The SDL font set to the size; null when the size cannot be set (logged once).
    TTF_Font* At(int pixelSize);
    // The SDL font as it is, for what does not depend on the size (names, coverage).
    TTF_Font* Sdl() const { return _font; }

private:
    FontFace(TTF_Font* font, int pixelSize) : _font(font), _size(pixelSize) {}
    TTF_Font* _font;  // owned
    int _size;        // the size it is set to
};

struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

class Font {
public:
    // `face` must outlive the font (the resource cache closes a face after its last size).
    Font(FontFace& face, int pixelSize);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return _pixelSize; }
    int Ascent() const { return _ascent; }
    int Descent() const { return _descent; }
    int LineSkip() const { return _lineSkip; }
    // A character's box and advance in pixels at this size; nullopt when the face cannot give
    // them (the character is drawn as nothing).
    std::optional<GlyphMetrics> Metrics(char32_t codePoint) const;
    // The character rendered white with its coverage as alpha (the caller frees the surface);
    // null when nothing could be rendered.
    SDL_Surface* RenderGlyph(char32_t codePoint) const;
    const FontFace& Face() const { return *_face; }

private:
    FontFace* _face;
    int _pixelSize;
    int _ascent = 0, _descent = 0, _lineSkip = 0;
    mutable std::unordered_map<char32_t, std::optional<GlyphMetrics>> _metrics;
};

}  // namespace Platform::Engine
