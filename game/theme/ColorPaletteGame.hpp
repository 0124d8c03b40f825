#pragma once
// The colour palette: one colour per palette type, and the opacity factor of disabled
// elements. The game configuration holds one palette per theme, with the same colour types;
// the palette setters read the one of the stored theme.
#include "platform/engine/Math.hpp"
#include "platform/json/Json.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace Lantrove::Theme {

enum class ColorPaletteType : std::int32_t {
    Empty = 0,
    White = 1,
    ShadingBackground = 2,
    ChangeBackground = 3,
    PrimaryElement = 4,
    SecondaryElement = 5,
    Accent = 6,
    AccentElement = 7,
    SecondAccent = 8,
    SecondAccentElement = 9,
    Positive = 10,
    PositiveElement = 11,
    Attention = 12,
    AttentionElement = 13,
    Divider = 14,
    SimpleBackground = 15,
    TopBackground = 16,
    BottomBackground = 17,
    EmptyLetterFieldBackground = 18,
    PreviewLetterFieldBackground = 19,
    PreviewLetterFieldElement = 20,
    CorrectLetterFieldBackground = 21,
    ErrorLetterFieldBackground = 22,
    WarningLetterFieldBackground = 23,
    ExtraLetterFieldBackground = 24,
    LightedLetterFieldElement = 25,
    StarBackground = 26,
    StarElement = 27,
};

inline constexpr std::int32_t ColorPaletteTypeCount = 28;

enum class ThemeType : std::int32_t { Light = 0, Dark = 1 };

// The theme of a stored number; anything but 0 and 1 reads as Dark, the settings' default.
ThemeType ThemeFromNumber(std::int32_t theme);

class ColorPaletteGame {
public:
    static constexpr Platform::Engine::Color Clear{0, 0, 0, 0};
    static constexpr Platform::Engine::Color White{1, 1, 1, 1};
    // What a type without a colour field gives.
    static constexpr Platform::Engine::Color Missing{1, 0, 0, 1};

    // The built-in palette of a theme (the values the game ships with).
    static ColorPaletteGame BuiltIn(ThemeType theme);
    // Reads a palette object ({"shadingBackground": [r, g, b, a], ..., "disable": 0.4}); a
    // member that is missing or not a colour keeps the value of `fallback`, with a log line
    // naming `what` and the member.
    static ColorPaletteGame Parse(const Platform::Json::Node& node, const ColorPaletteGame& fallback,
                                  const std::string& what);

    // Empty gives Clear, White gives White, every other type its field's colour.
    Platform::Engine::Color GetColor(ColorPaletteType type) const;
    void SetColor(ColorPaletteType type, Platform::Engine::Color color);
    float Disable() const { return _disable; }
    void SetDisable(float disable) { _disable = disable; }

    // The JSON member name of a type's field ("shadingBackground", ...; "correctLetterFieldElement"
    // for CorrectLetterFieldBackground); empty for Empty and White.
    static const char* FieldName(ColorPaletteType type);

private:
    std::array<Platform::Engine::Color, ColorPaletteTypeCount> _colors{};
    std::array<bool, ColorPaletteTypeCount> _has{};
    float _disable = 0.4f;
};

}  // namespace Lantrove::Theme
