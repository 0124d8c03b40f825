#pragma once
// The "settings" record: sound effects, music and the colour theme. Stored with JSON booleans
// for the two switches: {"sound":true,"music":true,"theme":1}.
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"
#include "game/theme/palette/ColorPaletteGame.hpp"

namespace Lantrove::Data::Player {

class SettingsSimplePlayerData final : public BaseSimplePlayerData {
public:
    SettingsSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override;

    bool Sound() const { return _sound; }
    bool Music() const { return _music; }
    std::int32_t Theme() const { return _theme; }
    // The palette of the stored theme (any number but the dark theme's reads as light), from the
    // game configuration.
    const Lantrove::Theme::ColorPaletteGame& Palette() const;

    PlayerData& SetSound(bool sound);
    PlayerData& SetMusic(bool music);
    // Fires the theme signal even when the theme does not change.
    PlayerData& SetTheme(std::int32_t theme);

private:
    bool _sound = true;
    bool _music = true;
    std::int32_t _theme = 1;
};

}  // namespace Lantrove::Data::Player
