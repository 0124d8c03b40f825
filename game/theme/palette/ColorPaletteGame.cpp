#include "game/theme/palette/ColorPaletteGame.hpp"

#include <algorithm>
#include <optional>

#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove::Theme {

using ::Platform::Json::Node;
using Type = ColorPaletteType;

namespace {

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
}};

constexpr int TypeSlots = 64;

// Field index per palette type value, -1 where no field is marked with it.
constexpr std::array<int, TypeSlots> BuildIndex() {
    std::array<int, TypeSlots> index{};
    for (int& i : index) {
        i = -1;
    }
    for (std::size_t f = 0; f < FieldTable.size(); ++f) {
        index[static_cast<std::size_t>(FieldTable[f].type)] = static_cast<int>(f);
    }
    return index;
}

constexpr std::array<int, TypeSlots> FieldIndex = BuildIndex();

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
    if (!(v >= 0.0 && v <= 1.0)) {
        return std::nullopt;
    }
    return static_cast<float>(v);
}

std::optional<::Platform::Engine::Color> ReadColor(const Node& n) {
    if (!n.IsArray() || (n.Count() != 3 && n.Count() != 4)) {
        return std::nullopt;
    }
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
        {0.1804f, 0.4902f, 0.3098f, 1.0f},
        {0.7529f, 0.2235f, 0.1686f, 1.0f},
        {0.6039f, 0.3843f, 0.0706f, 1.0f},
        {0.4157f, 0.298f, 0.5765f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.7882f, 0.5412f, 0.0706f, 1.0f},
        {1.0f, 0.9059f, 0.6588f, 1.0f},
        {1.0f, 1.0f, 1.0f, 0.35f},
        {1.0f, 1.0f, 1.0f, 1.0f},
};
constexpr float BuiltInLightDisable = 0.4f;
constexpr ::Platform::Engine::Color BuiltInDark[ColorPaletteTypeCount] = {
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
        {0.3608f, 0.7882f, 0.5412f, 1.0f},
        {0.9412f, 0.4431f, 0.4039f, 1.0f},
        {0.9137f, 0.7255f, 0.2863f, 1.0f},
        {0.7176f, 0.6118f, 0.9098f, 1.0f},
        {0.0784f, 0.0902f, 0.1333f, 1.0f},
        {0.949f, 0.7569f, 0.3059f, 1.0f},
        {1.0f, 0.9529f, 0.8196f, 1.0f},
        {1.0f, 1.0f, 1.0f, 0.08f},
        {0.2118f, 0.2314f, 0.3098f, 1.0f},
};
constexpr float BuiltInDarkDisable = 0.4f;

}  // namespace

std::span<const ColorPaletteGame::Field> ColorPaletteGame::Fields() { return FieldTable; }

ColorPaletteGame::ColorPaletteGame() { _colors.fill(Missing); }

ColorPaletteGame ColorPaletteGame::BuiltIn(ThemeType theme) {
    const Color* table = theme == ThemeType::Dark ? BuiltInDark : BuiltInLight;
    ColorPaletteGame palette;
    for (const Field& field : FieldTable) {
        palette.SetColor(field.type, table[static_cast<std::size_t>(field.type)]);
    }
    palette._disable = theme == ThemeType::Dark ? BuiltInDarkDisable : BuiltInLightDisable;
    return palette;
}

std::string_view ColorPaletteGame::FieldName(ColorPaletteType type) {
    int index = IndexOf(type);
    return index < 0 ? std::string_view{} : FieldTable[static_cast<std::size_t>(index)].name;
}

ColorPaletteGame ColorPaletteGame::Parse(const Node& obj, const ColorPaletteGame& fallback, std::string_view what) {
    ColorPaletteGame palette = fallback;
    if (!obj.IsObject()) {
        LOG_WARN("palette {} is missing or not an object; its fallback is used", what);
        return palette;
    }
    for (std::size_t f = 0; f < FieldTable.size(); ++f) {
        const Field& field = FieldTable[f];
        Node value = obj[field.name];
        if (std::optional<Color> color = ReadColor(value)) {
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
        LOG_WARN("palette {}.disable is missing or not a number in 0..1; {} is used", what, palette._disable);
    }
    return palette;
}

ColorPaletteGame::Color ColorPaletteGame::GetColor(ColorPaletteType type) const {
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
    if (index < 0) {
        return false;
    }
    _colors[static_cast<std::size_t>(index)] = color;
    return true;
}

}  // namespace Lantrove::Theme
