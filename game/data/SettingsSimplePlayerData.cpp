/*
 * Loads three player settings from a JSON node, hands them out and writes them back under the same
 * keys. The record passes NoProperties() to its base and maps its fields by hand, so a key has to
 * match in the constructor and in ToJSONObject(). Setters report to analytics first, then store
 * the value and mark the record when it differs, and answer the player for chaining.
 */
#include "game/data/SettingsSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"
#include "game/theme/palette/ThemeType.hpp"
#include "game/online/analytics/MetricaHelper.hpp"

namespace Lantrove::Data::Player {

using Lantrove::Helpers::MetricaHelper;
using ::Platform::Json::Node;
using ::Platform::Services::AnalyticsParams;

SettingsSimplePlayerData::SettingsSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, NoProperties()) {
    // Any other kind of node leaves the member initialisers in force: true, true and 1.
    if (obj.IsObject()) {
        _sound = obj["sound"].AsBool(true);
        _music = obj["music"].AsBool(true);
        _theme = obj["theme"].AsInt(1);
    }
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldSound, _sound);
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldTheme, static_cast<double>(_theme));
}

Node SettingsSimplePlayerData::ToJSONObject() {
    Node obj = Node::Object();
    obj.Set("sound", Node::Boolean(_sound));
    obj.Set("music", Node::Boolean(_music));
    obj.Set("theme", Node::Integer(_theme));
    return obj;
}

PlayerData& SettingsSimplePlayerData::SetSound(bool sound) {
    MetricaHelper::Event("set_sound", AnalyticsParams{{"sound", sound}});
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldSound, sound);
    if (_sound != sound) {
        _sound = sound;
        SetHasUpdate();
    }
    return Player();
}

PlayerData& SettingsSimplePlayerData::SetMusic(bool music) {
    MetricaHelper::Event("set_music", AnalyticsParams{{"music", music}});
    if (_music != music) {
        _music = music;
        SetHasUpdate();
    }
    return Player();
}

const Lantrove::Theme::ColorPaletteGame& SettingsSimplePlayerData::Palette() const {
    // Resolved on each call from the stored number, so nothing cached here has to be refreshed
    // when the theme changes.
    return Lantrove::Theme::PaletteOf(Player().Config().Palettes, Lantrove::Theme::ThemeFromNumber(_theme));
}

PlayerData& SettingsSimplePlayerData::SetTheme(std::int32_t theme) {
    MetricaHelper::Event("set_theme", AnalyticsParams{{"theme", theme}});
    MetricaHelper::SetProfile(MetricaHelper::ProfileFieldTheme, static_cast<double>(theme));
    if (_theme != theme) {
        _theme = theme;
        SetHasUpdate();
    }
    // Fired after _theme is assigned, so a listener that asks for Palette() gets the new colours.
    Player().Fire(PlayerSignal::ThemeUpdate);
    return Player();
}

}  // namespace Lantrove::Data::Player
