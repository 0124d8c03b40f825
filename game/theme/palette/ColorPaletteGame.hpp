#pragma once
// One colour palette of the game: a colour (red, green, blue, opacity, each 0..1) for every
// palette type from ShadingBackground to StarElement, and the factor by which a disabled
// element's opacity is multiplied. The game configuration holds one palette per theme, with the
// same colour types; the palette setters read the one of the stored theme.
//
// Lookup: Empty is fully transparent, White opaque white, every other type the colour of the
// field marked with it; a type no field is marked with (or a colour nobody set) shows pure red,
// so a forgotten colour is plain to see.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/theme/palette/ColorPaletteType.hpp"
#include "game/theme/palette/ThemeType.hpp"
#include "platform/engine/Math.hpp"

namespace Platform::Json {
class Node;
}

namespace Lantrove::Theme {

class ColorPaletteGame {
public:
    using Color = ::Platform::Engine::Color;

    static constexpr Color Clear{0, 0, 0, 0};
    static constexpr Color White{1, 1, 1, 1};
    // What a type without a colour shows.
    static constexpr Color Missing{1, 0, 0, 1};

    // A colour field of the palette: its key in the asset and the palette type it is marked with.
    struct Field {
        std::string_view name;
        ColorPaletteType type;
    };
    static constexpr std::size_t FieldCount = 37;
    // The marked fields, in asset order (a fixed table, so the markers are looked up only once).
    static std::span<const Field> Fields();
    // The asset key of the field marked with `type` ("correctLetterFieldElement" for
    // CorrectLetterFieldBackground); empty for Empty, White and unmarked values.
    static std::string_view FieldName(ColorPaletteType type);

    // Every colour missing (red), `disable` 1.
    ColorPaletteGame();

    // The palette of a theme as the game ships it, for a configuration file that lacks it.
    static ColorPaletteGame BuiltIn(ThemeType theme);

    // Reads one palette object: {"<field>": [r, g, b, a], ..., "disable": number}. A colour of
    // three numbers is opaque. A member that is missing or malformed (numbers outside 0..1
    // included) keeps the value of `fallback`, with a warning naming `what` and the member.
    static ColorPaletteGame Parse(const ::Platform::Json::Node& obj, const ColorPaletteGame& fallback,
                                  std::string_view what);
    // Parse with nothing to fall back on: missing colours show red, `disable` is 1.
    static ColorPaletteGame FromJSON(const ::Platform::Json::Node& obj, std::string_view what) {
        return Parse(obj, ColorPaletteGame(), what);
    }

    Color GetColor(ColorPaletteType type) const;
    float Disable() const { return _disable; }

    // Sets the colour of the field marked with `type`; false (and nothing set) when there is none.
    bool SetColor(ColorPaletteType type, Color color);
    void SetDisable(float disable) { _disable = disable; }

private:
    std::array<Color, FieldCount> _colors;
    float _disable = 1;
};

// The palettes of both themes, indexed by ThemeType.
using ThemePalettes = std::array<ColorPaletteGame, 2>;

inline const ColorPaletteGame& PaletteOf(const ThemePalettes& palettes, ThemeType theme) {
    return palettes[theme == ThemeType::Dark ? 1 : 0];
}

}  // namespace Lantrove::Theme
