/*
 * Builds the game configuration in layers: a GameConfigAsset is constructed complete from built-in
 * values, and FromTexts then overwrites the parts that parse well. The helpers receive the member
 * they may replace, already holding its built-in value, so leaving it untouched is the fallback.
 * The two texts are handled independently, so a broken configuration file does not discard a good
 * pack list. Load only adds the reading of the files in front of FromTexts.
 */
#include "game/core/GameConfigAsset.hpp"

#include "game/data/CalendarHelper.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove {

using ::Platform::Json::Node;
using Theme::ColorPaletteGame;
using Theme::ThemeType;

namespace {

using ::Platform::Core::ReadFile;

std::vector<Data::PackInfo> BuiltInPacks() {
    // One ordinary pack over the first level pack of every language.
    Data::PackInfo pack;
    pack.Icon = "packs/pack_0";
    pack.CountLetters = 4;
    pack.CountLevels = 40;
    return {pack};
}

MonthAwards BuiltInAwards() {
    MonthAwards awards;
    // The cycle starts at the calendar's first month (October), pictures named by calendar month.
    for (int i = 0; i < 12; ++i) {
        // Names count months from 0, so i = 0 gives (9 + 0) % 12 = 9, October, and i = 3 wraps to
        // 0, January.
        awards.months.push_back("awards/month_" + std::to_string((9 + i) % 12));
    }
    awards.hiddenMonth = "awards/hidden";
    return awards;
}

// Each name is judged separately: one bad entry keeps its own built-in name while the others are
// still taken from the file.
void ReadMaterials(const Node& node, Materials& materials) {
    if (!node.IsObject()) {
        LOG_WARN("game config: materials is missing or not an object; using the built-in names");
        return;
    }
    // `field` still holds the built-in name when the check fails, which is why the log line can
    // print it as the name in use.
    auto read = [&](const char* key, std::string& field) {
        const Node& value = node[key];
        if (value.IsString() && !value.AsString().empty()) {
            field = value.AsString();
        } else {
            LOG_WARN("game config: materials.{} is missing or not a name; using \"{}\"", key, field);
        }
    };
    read("dynamicGrayscale", materials.dynamicGrayscale);
    read("halfGrayscale", materials.halfGrayscale);
    read("grayscale", materials.grayscale);
    read("simple", materials.simple);
}

// The month list and the hidden picture are checked apart, so either can fall back while the other
// is taken from the file.
void ReadAwards(const Node& node, MonthAwards& awards) {
    if (!node.IsObject()) {
        LOG_WARN("game config: monthAwards is missing or not an object; using the built-in pictures");
        return;
    }
    const Node& months = node["months"];
    // Entries are collected here first, so a list that turns out bad halfway never leaves `awards`
    // partly replaced.
    std::vector<std::string> read;
    bool good = months.IsArray() && months.Count() > 0;
    // One bad entry ends the loop and rejects the whole list. Skipping it instead would shift the
    // later pictures to the wrong months, since the position in the list decides the month.
    for (std::size_t i = 0; good && i < months.Count(); ++i) {
        const Node& m = months[i];
        good = m.IsString() && !m.AsString().empty();
        if (good) {
            read.push_back(m.AsString());
        }
    }
    if (good) {
        awards.months = std::move(read);
    } else {
        LOG_WARN("game config: monthAwards.months is missing or not a list of pictures; using the built-in ones");
    }
    const Node& hidden = node["hiddenMonth"];
    if (hidden.IsString() && !hidden.AsString().empty()) {
        awards.hiddenMonth = hidden.AsString();
    } else {
        LOG_WARN("game config: monthAwards.hiddenMonth is missing or not a picture; using \"{}\"", awards.hiddenMonth);
    }
}

}  // namespace

// The check against the first month also keeps the difference below from going negative, and the
// check for an empty list prevents a modulo by zero.
std::optional<std::string> MonthAwards::GetMonthAward(std::int32_t globalMonth) const {
    const std::int32_t first = Data::Player::CalendarHelper::StartGlobalMonth;
    if (globalMonth < first || months.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<std::int32_t>(months.size());
    // With 12 pictures and first month 9, global month 14 takes index 5 and month 21 wraps back to
    // index 0.
    return months[static_cast<std::size_t>((globalMonth - first) % count)];
}

// The palettes stand in the order Light, Dark; FromTexts relies on the same positions when it
// fills indexes 0 and 1.
GameConfigAsset::GameConfigAsset()
        : palettes{ColorPaletteGame::BuiltIn(ThemeType::Light), ColorPaletteGame::BuiltIn(ThemeType::Dark)},
          packs(BuiltInPacks()),
          monthAwards(BuiltInAwards()) {}

const ColorPaletteGame& GameConfigAsset::Palette(ThemeType theme) const { return Theme::PaletteOf(palettes, theme); }

GameConfigAsset GameConfigAsset::FromTexts(const std::optional<std::string>& gameConfig,
                                           const std::optional<std::string>& packsText) {
    GameConfigAsset asset;
    Node root;
    if (!gameConfig) {
        LOG_ERROR("game config: the game configuration file is missing; using the built-in configuration");
    } else {
        root = ::Platform::Json::Parse(*gameConfig, "game configuration");
        if (!root.IsObject()) {
            LOG_ERROR("game config: the game configuration is not a JSON object; using the built-in configuration");
        }
    }
    // When the text is absent or not an object this block is skipped as a whole, so the log gets
    // one error rather than a warning for each member.
    if (root.IsObject()) {
        const Node& palettes = root["palettes"];
        if (!palettes.IsObject()) {
            LOG_WARN("game config: palettes is missing or not an object; using the built-in palettes");
        } else {
            // The current built-in palette is passed along as the fallback for the parser, and the
            // last argument is the path of the node within the configuration.
            asset.palettes[0] = ColorPaletteGame::Parse(palettes["Light"], asset.palettes[0], "palettes.Light");
            asset.palettes[1] = ColorPaletteGame::Parse(palettes["Dark"], asset.palettes[1], "palettes.Dark");
        }
        ReadMaterials(root["materials"], asset.materials);
        ReadAwards(root["monthAwards"], asset.monthAwards);
    }

    if (!packsText) {
        LOG_ERROR("game config: the pack list file is missing; using the built-in pack list");
    } else {
        std::vector<Data::PackInfo> read = Data::ParsePackList(*packsText);
        // The pack list is replaced as a whole or not at all, so the asset keeps at least the
        // built-in pack.
        if (read.empty()) {
            LOG_ERROR("game config: the pack list holds no pack; using the built-in pack list");
        } else {
            asset.packs = std::move(read);
        }
    }
    return asset;
}

GameConfigAsset GameConfigAsset::Load(const std::filesystem::path& assetsRoot) {
    return FromTexts(ReadFile(assetsRoot / "config" / "GameConfig.json"),
                     ReadFile(assetsRoot / "config" / "Packs.json"));
}

}  // namespace Lantrove
