#pragma once
// The game configuration asset: the palette of each theme, the level packs, the names of the
// four UI materials and the month award pictures. Loaded from assets/config/GameConfig.json and
// assets/config/Packs.json; a missing or malformed member falls back to the built-in value of
// that member (with a log line), so a broken file never stops the game. The game scene's
// context binds it as an instance.
#include "game/data/PackInfo.hpp"
#include "game/theme/palette/ColorPaletteGame.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Lantrove {

// The material names of the grayscale components.
struct Materials {
    std::string dynamicGrayscale = "dynamicGrayscale";
    std::string halfGrayscale = "halfGrayscale";
    std::string grayscale = "grayscale";
    std::string simple = "simple";
};

struct MonthAwards {
    // Award pictures (resource paths), one per month of a cycle that starts at the calendar's
    // first global month.
    std::vector<std::string> months;
    // Shown in place of a month's award until it is revealed.
    std::string hiddenMonth;

    // The award picture of a global month; none before the calendar's first month (or with no
    // pictures). The pictures repeat: months[(globalMonth - first) mod count].
    std::optional<std::string> GetMonthAward(std::int32_t globalMonth) const;
};

class GameConfigAsset {
public:
    // The built-in configuration (what the shipped files hold).
    GameConfigAsset();

    // Reads both texts; an absent text (nullopt) counts as a missing file.
    static GameConfigAsset FromTexts(const std::optional<std::string>& gameConfig,
                                     const std::optional<std::string>& packs);
    // Reads config/GameConfig.json and config/Packs.json under the assets folder.
    static GameConfigAsset Load(const std::filesystem::path& assetsRoot);

    // The palette of a theme. Both palettes have the same colour types.
    const Theme::ColorPaletteGame& Palette(Theme::ThemeType theme) const;
    const std::vector<Data::PackInfo>& Packs() const { return packs; }
    const Lantrove::Materials& GetMaterials() const { return materials; }
    const Lantrove::MonthAwards& GetMonthAwards() const { return monthAwards; }

    std::array<Theme::ColorPaletteGame, 2> palettes;
    std::vector<Data::PackInfo> packs;
    Lantrove::Materials materials;
    Lantrove::MonthAwards monthAwards;
};

}  // namespace Lantrove
