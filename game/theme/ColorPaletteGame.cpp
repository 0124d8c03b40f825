/*
 * Turns palette types into colours through tables indexed by the type's number. BuiltIn fills a
 * palette from the compiled-in tables; Parse copies a fallback palette and overwrites the members
 * that read correctly, so one bad entry costs only that entry. A flag beside each colour records
 * that it was set, and GetColor checks it before answering. The enum, the member names and both
 * colour tables share one order, so a new type needs its row at the same position in each, and a
 * higher count.
 */
#include "game/theme/ColorPaletteGame.hpp"

#include <spdlog/spdlog.h>

#include <cstddef>

namespace Lantrove::Theme {

using Platform::Engine::Color;
using Platform::Json::Node;

namespace {
// The position is the type's number: "divider" stands at 14 because Divider is 14. The first two
// are empty since Empty and White are not read from the configuration.
constexpr const char* kFieldNames[ColorPaletteTypeCount] = {
    "",
    "",
    "shadingBackground",
    "changeBackground",
    "primaryElement",
    "secondaryElement",
    "accent",
    "accentElement",
    "secondAccent",
    "secondAccentElement",
    "positive",
    "positiveElement",
    "attention",
    "attentionElement",
    "divider",
    "simpleBackground",
    "topBackground",
    "bottomBackground",
    "emptyLetterFieldBackground",
    "previewLetterFieldBackground",
    "previewLetterFieldElement",
    "correctLetterFieldElement",
    "errorLetterFieldBackground",
    "warningLetterFieldBackground",
    "extraLetterFieldBackground",
    "lightedLetterFieldElement",
    "starBackground",
    "starElement",
};
// The shipped light palette (assets/config/GameConfig.json), used where the file lacks a colour.
constexpr Color kLight[ColorPaletteTypeCount] = {
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0.0627f, 0.0706f, 0.102f, 0.6f},
    {0.1686f, 0.1765f, 0.2588f, 1.0f},
    {0.1686f, 0.1765f, 0.2588f, 1.0f},
    {0.3608f, 0.3804f, 0.4471f, 1.0f},
    {0.1843f, 0.4353f, 0.5608f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.7098f, 0.3294f, 0.1176f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.1804f, 0.4902f, 0.3098f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.7529f, 0.2235f, 0.1686f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.851f, 0.8157f, 0.749f, 1.0f},
    {0.9686f, 0.9529f, 0.9176f, 1.0f},
    {0.9373f, 0.9059f, 0.8471f, 1.0f},
    {0.902f, 0.8627f, 0.7843f, 1.0f},
    {0.8118f, 0.7608f, 0.6588f, 1.0f},
    {0.1686f, 0.1765f, 0.2588f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.1843f, 0.4353f, 0.5608f, 1.0f},
    {0.7529f, 0.2235f, 0.1686f, 1.0f},
    {0.6039f, 0.3843f, 0.0706f, 1.0f},
    {0.4157f, 0.298f, 0.5765f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.7882f, 0.5412f, 0.0706f, 1.0f},
    {1.0f, 0.9059f, 0.6588f, 1.0f},
};
constexpr float kLightDisable = 0.4f;
// The shipped dark palette (assets/config/GameConfig.json), used where the file lacks a colour.
constexpr Color kDark[ColorPaletteTypeCount] = {
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0.0f, 0.0f, 0.0f, 0.65f},
    {0.0824f, 0.0941f, 0.1333f, 1.0f},
    {0.9255f, 0.9176f, 0.949f, 1.0f},
    {0.6627f, 0.6824f, 0.7529f, 1.0f},
    {0.4235f, 0.7569f, 0.8784f, 1.0f},
    {0.0588f, 0.1059f, 0.1412f, 1.0f},
    {0.949f, 0.6196f, 0.3608f, 1.0f},
    {0.1647f, 0.0784f, 0.0196f, 1.0f},
    {0.3608f, 0.7882f, 0.5412f, 1.0f},
    {0.0471f, 0.1412f, 0.0863f, 1.0f},
    {0.9412f, 0.4431f, 0.4039f, 1.0f},
    {0.1686f, 0.0353f, 0.0235f, 1.0f},
    {0.2078f, 0.2275f, 0.298f, 1.0f},
    {0.1098f, 0.1216f, 0.1647f, 1.0f},
    {0.1373f, 0.1529f, 0.2078f, 1.0f},
    {0.0824f, 0.0941f, 0.1333f, 1.0f},
    {0.2275f, 0.251f, 0.3333f, 1.0f},
    {0.9255f, 0.9176f, 0.949f, 1.0f},
    {0.1098f, 0.1216f, 0.1647f, 1.0f},
    {0.4235f, 0.7569f, 0.8784f, 1.0f},
    {0.9412f, 0.4431f, 0.4039f, 1.0f},
    {0.9137f, 0.7255f, 0.2863f, 1.0f},
    {0.7176f, 0.6118f, 0.9098f, 1.0f},
    {0.0784f, 0.0902f, 0.1333f, 1.0f},
    {0.949f, 0.7569f, 0.3059f, 1.0f},
    {1.0f, 0.9529f, 0.8196f, 1.0f},
};
constexpr float kDarkDisable = 0.4f;

// [r, g, b, a] with four numbers, each in 0..1.
bool ReadColor(const Node& node, Color& out) {
    // The count must be exactly four, so a colour written without its alpha is refused and not
    // completed.
    if (!node.IsArray() || node.Count() != 4) {
        return false;
    }
    float v[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const Node& e = node[i];
        if (!e.IsNumber()) {
            return false;
        }
        v[i] = static_cast<float>(e.AsDouble(0));
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too. The ends 0 and 1 are accepted; a component on a 0..255 scale, such as 128, is not.
        if (!(v[i] >= 0.0f && v[i] <= 1.0f)) {
            return false;
        }
    }
    // Written only after all four components have passed, so a refused colour leaves the caller's
    // value untouched.
    out = Color{v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

ThemeType ThemeFromNumber(std::int32_t theme) { return theme == 0 ? ThemeType::Light : ThemeType::Dark; }

const char* ColorPaletteGame::FieldName(ColorPaletteType type) {
    const auto i = static_cast<std::int32_t>(type);
    // The range test keeps a number cast to the enum, such as -1 or 28, from reading outside the
    // table.
    return i >= 0 && i < ColorPaletteTypeCount ? kFieldNames[i] : "";
}

ColorPaletteGame ColorPaletteGame::BuiltIn(ThemeType theme) {
    ColorPaletteGame p;
    const Color* table = theme == ThemeType::Light ? kLight : kDark;
    // Starts at 2 because GetColor answers Empty and White from constants; their flags stay false.
    for (std::int32_t i = 2; i < ColorPaletteTypeCount; ++i) {
        p._colors[i] = table[i];
        p._has[i] = true;
    }
    p._disable = theme == ThemeType::Light ? kLightDisable : kDarkDisable;
    return p;
}

ColorPaletteGame ColorPaletteGame::Parse(const Node& node, const ColorPaletteGame& fallback, const std::string& what) {
    // Starting from a copy means a refused member needs no handling beyond the log line: its
    // fallback colour and flag are already in place.
    ColorPaletteGame p = fallback;
    if (!node.IsObject()) {
        spdlog::warn("game config: {} is missing or not an object; using the built-in palette", what);
        return p;
    }
    for (std::int32_t i = 2; i < ColorPaletteTypeCount; ++i) {
        Color c;
        if (ReadColor(node[kFieldNames[i]], c)) {
            p._colors[i] = c;
            p._has[i] = true;
        } else {
            spdlog::warn("game config: {}.{} is missing or not an [r, g, b, a] colour; using the built-in one", what,
                         kFieldNames[i]);
        }
    }
    const Node& disable = node["disable"];
    // A missing or non-numeric value becomes -1, which the range test below refuses, so one branch
    // covers every bad case. For example, 0.25 is taken, while 1.5 keeps the fallback's factor.
    const double d = disable.IsNumber() ? disable.AsDouble(-1) : -1;
    if (d >= 0.0 && d <= 1.0) {
        p._disable = static_cast<float>(d);
    } else {
        spdlog::warn("game config: {}.disable is missing or not a number in 0..1; using {}", what, p._disable);
    }
    return p;
}

Color ColorPaletteGame::GetColor(ColorPaletteType type) const {
    const auto i = static_cast<std::int32_t>(type);
    if (type == ColorPaletteType::Empty) {
        return Clear;
    }
    if (type == ColorPaletteType::White) {
        return White;
    }
    // The bounds are tested before the flag, which is indexed by the same number. In a
    // default-constructed palette no flag is set, so types 2 to 27 all give the opaque red of
    // Missing.
    if (i < 0 || i >= ColorPaletteTypeCount || !_has[i]) {
        return Missing;
    }
    return _colors[i];
}

void ColorPaletteGame::SetColor(ColorPaletteType type, Color color) {
    const auto i = static_cast<std::int32_t>(type);
    // Empty, White and numbers out of range are ignored, so the two constant colours cannot be
    // replaced.
    if (i >= 2 && i < ColorPaletteTypeCount) {
        _colors[i] = color;
        _has[i] = true;
    }
}

}  // namespace Lantrove::Theme
