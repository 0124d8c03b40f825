#pragma once
// The colour themes the settings switch between. The settings record stores the theme as a
// number; anything but the dark theme's number reads as the light theme.
#include <cstdint>

namespace Lantrove::Theme {

enum class ThemeType : std::int32_t {
    Light = 0,
    Dark = 1,
};

constexpr ThemeType ThemeFromNumber(std::int32_t number) {
    return number == static_cast<std::int32_t>(ThemeType::Dark) ? ThemeType::Dark : ThemeType::Light;
}

constexpr ThemeType OtherTheme(ThemeType theme) {
    return theme == ThemeType::Dark ? ThemeType::Light : ThemeType::Dark;
}

constexpr const char* ThemeName(ThemeType theme) { return theme == ThemeType::Dark ? "Dark" : "Light"; }

}  // namespace Lantrove::Theme
