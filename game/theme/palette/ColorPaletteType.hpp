#pragma once
// The names of the palette colours. Scene objects name the colour they wear by one of these,
// never by a value, so a theme change can re-colour them.
#include <cstdint>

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
    DialBackground = 28,
    DialLetterBackground = 29,
    ScreenTopBackground = 30,
    ScreenBottomBackground = 31,
    ScreenGlow = 32,
    PanelBackground = 33,
    PanelEdge = 34,
    Shadow = 35,
    FocusRing = 36,
    IconButtonBackground = 37,
    IconButtonElement = 38,
};

// One past the largest palette type.
inline constexpr std::int32_t ColorPaletteTypeCount = 39;

}  // namespace Lantrove::Theme
