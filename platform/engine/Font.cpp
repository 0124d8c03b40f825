/*
 * Wraps SDL_ttf fonts and answers metrics and glyph requests per pixel size. Calls that depend on
 * the size get their font through FontFace::At, since another Font may have changed the shared
 * face in between. Line metrics are read once in the constructor and glyph metrics on first
 * request, while glyph surfaces are rendered anew on each call.
 */
#include "platform/engine/Font.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Platform::Engine {

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, bool embolden, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font)
        return nullptr;
    if (embolden)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return std::unique_ptr<FontFace>(new FontFace(font, pixelSize));
}

FontFace::~FontFace() { TTF_CloseFont(_font); }

// The same pointer comes back for every size, so use it before asking for another one. _size
// changes only on success, so a failed size is tried again next time.
TTF_Font* FontFace::At(int pixelSize) {
    if (pixelSize != _size) {
        if (TTF_SetFontSize(_font, pixelSize) != 0) {
            if (Log::FirstTime("font-size"))
                LOG_ERROR("Cannot set a font to {} px: {}", pixelSize, TTF_GetError());
            return nullptr;
        }
        _size = pixelSize;
    }
    return _font;
}

// If the size cannot be set, the three line metrics stay 0.
Font::Font(FontFace& face, int pixelSize) : _face(&face), _pixelSize(pixelSize) {
    if (TTF_Font* f = _face->At(_pixelSize)) {
        _ascent = TTF_FontAscent(f);
        _descent = TTF_FontDescent(f);
        _lineSkip = TTF_FontLineSkip(f);
    }
}

std::optional<GlyphMetrics> Font::Metrics(char32_t codePoint) const {
    auto it = _metrics.find(codePoint);
    if (it != _metrics.end())
        return it->second;
    std::optional<GlyphMetrics> m;
    if (TTF_Font* f = _face->At(_pixelSize)) {
        GlyphMetrics g;
        if (TTF_GlyphMetrics32(f, codePoint, &g.minX, &g.maxX, &g.minY, &g.maxY, &g.advance) == 0)
            m = g;
    }
    // Failures are stored too, as nullopt, so a missing glyph is looked up only once.
    return _metrics.emplace(codePoint, m).first->second;
}

SDL_Surface* Font::RenderGlyph(char32_t codePoint) const {
    TTF_Font* f = _face->At(_pixelSize);
    return f ? TTF_RenderGlyph32_Blended(f, codePoint, SDL_Color{255, 255, 255, 255}) : nullptr;
}

}  // namespace Platform::Engine
