/*
 * Assembles the platform panel and its four buttons in code. Each button is built whole, children
 * first, and its component is handed to the panel through a public pointer. The root stays off
 * until the four pointers are set, because the panel uses them as soon as it wakes.
 */
#include "game/dialogs/platform/PlatformPanelScene.hpp"

#include "game/dialogs/platform/PlatformPanel.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Screens::Common::Platform {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;

namespace {

// Builds one button of type TButton: the coloured image, the clear press area, the label, and last
// the component that handles the click.
template <class TButton>
TButton& Button(GameObject& parent, const char* name, float y, const char* key) {
    GameObject& button = parent.AddChild(name);
    button.Transform().SetAnchoredPosition({0, y});
    button.Transform().SetSizeDelta({560, 100});
    button.AddComponent<Image>();
    button.AddComponent<Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::SecondAccent);
    GameObject& press = button.AddChild("Image");
    press.Transform().Stretch();
    // Fully transparent: the area is there to take the press, while the picture below it stays
    // visible.
    press.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    press.AddComponent<ClickComponent>();
    GameObject& label = button.AddChild("Label");
    label.Transform().Stretch();
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(42);
    // The label lies over the press area, so it must let taps through.
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    label.AddComponent<Theme::TextSetColorFromPaletteComponent>(ColorPaletteType::SecondAccentElement);
    label.AddComponent<Localization::LocaleText>(key);
    // After its children: the button finds its press area among them.
    return button.AddComponent<TButton>();
}

}  // namespace

PlatformPanel& BuildPlatformPanel(GameObject& parent) {
    // Built switched off, so that the panel wakes with its buttons in place even under an
    // active parent.
    GameObject& root = parent.AddChild("Platform");
    root.SetActive(false);
    root.Transform().SetSizeDelta({560, 230});
    auto& panel = root.AddComponent<PlatformPanel>();
    // Signed out: one button; signed in: three, in two rows.
    panel._login = &Button<PlatformLoginComponent>(root, "SignIn", 0, "SETTINGS.SIGN_IN");
    // Buttons are 100 high with centres 120 apart, which leaves gaps of 20. "SignIn" at 0 overlaps
    // the first two (it covers -50 to 50, "Achievements" 10 to 110), which works because Refresh
    // does not show it together with them.
    panel._achievments = &Button<PlatformAchievmentsComponent>(root, "Achievements", 60, "SETTINGS.ACHIEVEMENTS");
    panel._leaderboard = &Button<PlatformLeaderboardComponent>(root, "Leaderboards", -60, "SETTINGS.LEADERBOARD");
    panel._signOut = &Button<PlatformSignOutComponent>(root, "SignOut", -180, "SETTINGS.SIGN_OUT");
    root.SetActive(true);
    return panel;
}

}  // namespace Lantrove::GameSystem::Screens::Common::Platform
