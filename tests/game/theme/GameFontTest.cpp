// The font the game ships: both faces open from the assets as the default font, and each has a
// glyph for every letter the eight languages write (the diacritics of French, Italian, Spanish,
// Portuguese, Polish and German, capital sharp s included, and Russian Cyrillic).
#include "ThemeTestSupport.hpp"

#include "platform/engine/Font.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char32_t Letters[] =
        U"AZaz09ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿÌÍÒÓìíòóÁÑÚáñú¿¡ÃÕãõ"
        U"ĄĆĘŁŃŚŹŻąćęłńśźżÄÖäößẞ"
        U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя…“”«»";

TEST(GameFont, BothFacesCoverEveryLanguage) {
    Platform::Engine::ResourceCache cache(ThemeTest::AssetsRoot());
    cache.SetDefaultFont("fonts/Comfortaa-Regular.ttf", "fonts/Comfortaa-Bold.ttf");
    for (bool bold : {false, true}) {
        Platform::Engine::Font* sized = cache.GetFont("", bold, 48);
        ASSERT_NE(sized, nullptr) << (bold ? "bold" : "regular");
        TTF_Font* font = sized->Face().Sdl();
        std::string family = TTF_FontFaceFamilyName(font) ? TTF_FontFaceFamilyName(font) : "";
        EXPECT_EQ(family, "Comfortaa");
        std::string style = TTF_FontFaceStyleName(font) ? TTF_FontFaceStyleName(font) : "";
        EXPECT_EQ(style, bold ? "Bold" : "Regular");
        for (char32_t c : std::u32string_view(Letters)) {
            EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)), 0)
                    << (bold ? "bold" : "regular") << " lacks U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

}  // namespace
