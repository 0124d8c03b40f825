/*
 * Holds the colours of a palette in an array ordered like one table of fields, which pairs each
 * configuration key with its palette type. A reverse index, built at compile time from that table,
 * turns a type into its array position for reading and setting single colours. Parsing walks the
 * table itself and writes by position. The built-in colours are ordered by type value instead, so
 * they go through the reverse index when a built-in palette is filled.
 */
#include "game/theme/palette/ColorPaletteGame.hpp"

#include <algorithm>
#include <optional>

#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove::Theme {

using ::Platform::Json::Node;
using Type = ColorPaletteType;

namespace {

// A row's position here is also the position of its colour in _colors. That order is not the
// enum's order: the error background (type 22) sits at position 19 and the correct background
// (type 21) at 20. FieldCount must match the number of rows: a surplus row does not compile, while
// a lacking one would leave an entry with an empty name and type Empty.
constexpr std::array<ColorPaletteGame::Field, ColorPaletteGame::FieldCount> FieldTable{{
        {"shadingBackground", Type::ShadingBackground},
        {"changeBackground", Type::ChangeBackground},
        {"primaryElement", Type::PrimaryElement},
        {"secondaryElement", Type::SecondaryElement},
        {"accent", Type::Accent},
        {"accentElement", Type::AccentElement},
        {"secondAccent", Type::SecondAccent},
        {"secondAccentElement", Type::SecondAccentElement},
        {"positive", Type::Positive},
        {"positiveElement", Type::PositiveElement},
        {"attention", Type::Attention},
        {"attentionElement", Type::AttentionElement},
        {"divider", Type::Divider},
        {"simpleBackground", Type::SimpleBackground},
        {"topBackground", Type::TopBackground},
        {"bottomBackground", Type::BottomBackground},
        {"emptyLetterFieldBackground", Type::EmptyLetterFieldBackground},
        {"previewLetterFieldBackground", Type::PreviewLetterFieldBackground},
        {"previewLetterFieldElement", Type::PreviewLetterFieldElement},
        {"errorLetterFieldBackground", Type::ErrorLetterFieldBackground},
        // The asset names this field after the element, but it colours the background of a
        // correctly found letter.
        {"correctLetterFieldElement", Type::CorrectLetterFieldBackground},
        {"warningLetterFieldBackground", Type::WarningLetterFieldBackground},
        {"extraLetterFieldBackground", Type::ExtraLetterFieldBackground},
        {"lightedLetterFieldElement", Type::LightedLetterFieldElement},
        {"starBackground", Type::StarBackground},
        {"starElement", Type::StarElement},
        {"dialBackground", Type::DialBackground},
        {"dialLetterBackground", Type::DialLetterBackground},
        {"screenTopBackground", Type::ScreenTopBackground},
        {"screenBottomBackground", Type::ScreenBottomBackground},
        {"screenGlow", Type::ScreenGlow},
        {"panelBackground", Type::PanelBackground},
        {"panelEdge", Type::PanelEdge},
        {"shadow", Type::Shadow},
        {"focusRing", Type::FocusRing},
        {"iconButtonBackground", Type::IconButtonBackground},
        {"iconButtonElement", Type::IconButtonElement},
}};

// Must stay above the largest type value in FieldTable. A larger value would make BuildIndex write
// outside its array, which stops the build because it runs at compile time.
constexpr int TypeSlots = 64;

// Field index per palette type value, -1 where no field is marked with it.
constexpr std::array<int, TypeSlots> BuildIndex() {
    std::array<int, TypeSlots> index{};
    for (int& i : index) {
        // Zero is a real position (ShadingBackground), so "no field" needs a value of its own.
        i = -1;
    }
    for (std::size_t f = 0; f < FieldTable.size(); ++f) {
        // ShadingBackground, type 2, gets 0, and CorrectLetterFieldBackground, type 21, gets 20;
        // entries 0 and 1 (Empty and White) stay at -1. If two rows named the same type, the later
        // one would win.
        index[static_cast<std::size_t>(FieldTable[f].type)] = static_cast<int>(f);
    }
    return index;
}

constexpr std::array<int, TypeSlots> FieldIndex = BuildIndex();

// Position of a type's colour in FieldTable and _colors, or -1. An enum variable can hold a number
// without a name, so the range is tested before the array is read; 39 to 63 pass the test but find
// -1 there.
int IndexOf(Type type) {
    auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value >= TypeSlots) {
        return -1;
    }
    return FieldIndex[static_cast<std::size_t>(value)];
}

// A number in 0..1, or nothing.
std::optional<float> Unit(const Node& n) {
    if (!n.IsNumber()) {
        return std::nullopt;
    }
    double v = n.AsDouble();
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(v >= 0.0 && v <= 1.0)) {
        return std::nullopt;
    }
    return static_cast<float>(v);
}

// One bad component rejects the whole colour, so a result never mixes read and default channels.
std::optional<::Platform::Engine::Color> ReadColor(const Node& n) {
    // The count test also keeps the loop below within the four elements of v.
    if (!n.IsArray() || (n.Count() != 3 && n.Count() != 4)) {
        return std::nullopt;
    }
    // Opacity starts at 1 and is overwritten only by a fourth number: [0.2, 0.4, 0.6] becomes
    // {0.2, 0.4, 0.6, 1}.
    std::array<float, 4> v{0, 0, 0, 1};
    for (std::size_t i = 0; i < n.Count(); ++i) {
        std::optional<float> c = Unit(n[i]);
        if (!c) {
            return std::nullopt;
        }
        v[i] = *c;
    }
    return ::Platform::Engine::Color{v[0], v[1], v[2], v[3]};
}

// The palettes the game ships with (assets/config/GameConfig.json), indexed by palette type, for
// a configuration file that lacks a colour.
constexpr ::Platform::Engine::Color BuiltInLight[ColorPaletteTypeCount] = {
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0.1647f, 0.1059f, 0.0706f, 0.5f},
        {0.9529f, 0.7725f, 0.5569f, 1.0f},
        {0.2314f, 0.1647f, 0.1255f, 1.0f},
        {0.4314f, 0.3373f, 0.2784f, 1.0f},
        {0.7059f, 0.3255f, 0.0353f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.7608f, 0.2549f, 0.0471f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.1804f, 0.4902f, 0.3098f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.7529f, 0.2235f, 0.1686f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.9216f, 0.8627f, 0.7882f, 1.0f},
        {1.0f, 0.9608f, 0.9098f, 1.0f},
        {0.9882f, 0.902f, 0.8314f, 1.0f},
        {0.9725f, 0.8941f, 0.8118f, 1.0f},
        {0.9529f, 0.8902f, 0.8118f, 1.0f},
        {0.2314f, 0.1647f, 0.1255f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.1804f, 0.4902f, 0.3098f, 1.0f},
        {0.7529f, 0.2235f, 0.1686f, 1.0f},
        {0.6039f, 0.3843f, 0.0706f, 1.0f},
        {0.4549f, 0.3216f, 0.6588f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.7882f, 0.5412f, 0.0706f, 1.0f},
        {1.0f, 0.9059f, 0.6588f, 1.0f},
        {1.0f, 1.0f, 1.0f, 0.4f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.9765f, 0.8471f, 0.7608f, 1.0f},
        {1.0f, 0.9647f, 0.9137f, 1.0f},
        {1.0f, 0.98f, 0.93f, 0.6f},
        {1.0f, 1.0f, 1.0f, 0.95f},
        {1.0f, 1.0f, 1.0f, 0.0f},
        {0.35f, 0.2f, 0.1f, 0.2f},
        {0.1843f, 0.4353f, 0.8157f, 1.0f},
        {1.0f, 1.0f, 1.0f, 0.96f},
        {0.6392f, 0.2941f, 0.0196f, 1.0f},
};
constexpr float BuiltInLightDisable = 0.4f;
// Rows are matched to types by position alone, so a new type needs its row at the same place in
// both tables. Rows 0 and 1 only keep the numbering in step: Empty and White have no field, and
// BuiltIn does not read them.
constexpr ::Platform::Engine::Color BuiltInDark[ColorPaletteTypeCount] = {
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0.0f, 0.0f, 0.0f, 0.6f},
        {0.0824f, 0.102f, 0.2275f, 1.0f},
        {0.9569f, 0.9373f, 0.902f, 1.0f},
        {0.7255f, 0.7137f, 0.8f, 1.0f},
        {0.949f, 0.7098f, 0.2667f, 1.0f},
        {0.1647f, 0.102f, 0.0f, 1.0f},
        {1.0f, 0.5412f, 0.3961f, 1.0f},
        {0.1647f, 0.0549f, 0.0196f, 1.0f},
        {0.3608f, 0.7882f, 0.5412f, 1.0f},
        {0.0471f, 0.1412f, 0.0863f, 1.0f},
        {0.9412f, 0.4431f, 0.4039f, 1.0f},
        {0.1686f, 0.0353f, 0.0235f, 1.0f},
        {0.1843f, 0.2118f, 0.3843f, 1.0f},
        {0.0863f, 0.1059f, 0.2196f, 1.0f},
        {0.102f, 0.1255f, 0.2667f, 1.0f},
        {0.0667f, 0.0824f, 0.1804f, 1.0f},
        {0.1686f, 0.1961f, 0.3882f, 1.0f},
        {0.9569f, 0.9373f, 0.902f, 1.0f},
        {0.0863f, 0.1059f, 0.2196f, 1.0f},
        {0.3608f, 0.7882f, 0.5412f, 1.0f},
        {0.9412f, 0.4431f, 0.4039f, 1.0f},
        {0.9137f, 0.7255f, 0.2863f, 1.0f},
        {0.7176f, 0.6118f, 0.9098f, 1.0f},
        {0.0784f, 0.0902f, 0.1333f, 1.0f},
        {0.949f, 0.7569f, 0.3059f, 1.0f},
        {1.0f, 0.9529f, 0.8196f, 1.0f},
        {1.0f, 1.0f, 1.0f, 0.08f},
        {0.1686f, 0.1961f, 0.3882f, 1.0f},
        {0.0549f, 0.0745f, 0.1882f, 1.0f},
        {0.1529f, 0.1176f, 0.3059f, 1.0f},
        {0.98f, 0.72f, 0.36f, 0.16f},
        {0.165f, 0.188f, 0.325f, 0.92f},
        {1.0f, 1.0f, 1.0f, 0.16f},
        {0, 0, 0, 0},
        {0.549f, 0.7843f, 1.0f, 1.0f},
        {0.2f, 0.23f, 0.38f, 0.96f},
        {0.949f, 0.7098f, 0.2667f, 1.0f},
};
constexpr float BuiltInDarkDisable = 0.4f;

}  // namespace

std::span<const ColorPaletteGame::Field> ColorPaletteGame::Fields() { return FieldTable; }

// Gives every position a defined, conspicuous colour before anything is read or set.
ColorPaletteGame::ColorPaletteGame() { _colors.fill(Missing); }

ColorPaletteGame ColorPaletteGame::BuiltIn(ThemeType theme) {
    // A theme other than Dark takes the light table, the same rule as in PaletteOf.
    const Color* table = theme == ThemeType::Dark ? BuiltInDark : BuiltInLight;
    ColorPaletteGame palette;
    for (const Field& field : FieldTable) {
        // The table is read by type value and SetColor stores by field position, so row 21 ends up
        // in _colors[20]. The result can be ignored, since a type taken from FieldTable has a
        // position.
        palette.SetColor(field.type, table[static_cast<std::size_t>(field.type)]);
    }
    palette._disable = theme == ThemeType::Dark ? BuiltInDarkDisable : BuiltInLightDisable;
    return palette;
}

// The returned view points into the constant table, so it stays valid for the whole run.
std::string_view ColorPaletteGame::FieldName(ColorPaletteType type) {
    int index = IndexOf(type);
    return index < 0 ? std::string_view{} : FieldTable[static_cast<std::size_t>(index)].name;
}

// Works on a copy of the fallback and overwrites just the members that read well, so the result is
// complete whatever the input holds.
ColorPaletteGame ColorPaletteGame::Parse(const Node& obj, const ColorPaletteGame& fallback, std::string_view what) {
    ColorPaletteGame palette = fallback;
    // Leaving here gives one warning for the whole palette instead of one for each of its members.
    if (!obj.IsObject()) {
        LOG_WARN("palette {} is missing or not an object; its fallback is used", what);
        return palette;
    }
    for (std::size_t f = 0; f < FieldTable.size(); ++f) {
        const Field& field = FieldTable[f];
        Node value = obj[field.name];
        if (std::optional<Color> color = ReadColor(value)) {
            // The loop runs in table order, so f is already the storage position and no lookup by
            // type is needed.
            palette._colors[f] = *color;
        } else {
            LOG_WARN(
                    "palette {}.{} is missing or not an [r, g, b(, a)] colour in 0..1 ({}); the fallback colour is "
                    "used",
                    what, field.name, value.IsMissing() ? "absent" : value.ToString());
        }
    }
    if (std::optional<float> disable = Unit(obj["disable"])) {
        palette._disable = *disable;
    } else {
        // The factor still holds the fallback's value here, so the warning prints the number that
        // will be used.
        LOG_WARN("palette {}.disable is missing or not a number in 0..1; {} is used", what, palette._disable);
    }
    return palette;
}

ColorPaletteGame::Color ColorPaletteGame::GetColor(ColorPaletteType type) const {
    // Empty and White have no field, so without these two answers the lookup below would give them
    // the red of Missing.
    if (type == Type::Empty) {
        return Clear;
    }
    if (type == Type::White) {
        return White;
    }
    int index = IndexOf(type);
    return index < 0 ? Missing : _colors[static_cast<std::size_t>(index)];
}

bool ColorPaletteGame::SetColor(ColorPaletteType type, Color color) {
    int index = IndexOf(type);
    // Empty and White end here as well: their colours are fixed and cannot be replaced.
    if (index < 0) {
        return false;
    }
    _colors[static_cast<std::size_t>(index)] = color;
    return true;
}

}  // namespace Lantrove::Theme
