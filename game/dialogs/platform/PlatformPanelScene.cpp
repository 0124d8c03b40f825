#include "game/dialogs/platform/PlatformPanelScene.hpp"

#include "game/dialogs/platform/PlatformPanel.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

namespace Lantrove::GameSystem::Screens::Common::Platform {

using namespace ::Platform::Engine;
namespace UI = Tindrel::UI;

namespace {

template <class TButton>
TButton& Button(GameObject& parent, const char* name, Vector2 at, float width, const char* key) {
    GameObject& button = Theme::Kit::SecondaryButton(parent, name, at, {width, UI::Size::SmallButtonHeight}, key);
    // After its children: the button finds its press area among them.
    return button.AddComponent<TButton>();
}

}  // namespace

PlatformPanel& BuildPlatformPanel(GameObject& parent) {
    // A parent without a size of its own (a stretched one) gets the settings' inner width.
    const float width = parent.Transform().SizeDelta().x > 0 ? parent.Transform().SizeDelta().x : 768;
    // Built switched off, so that the panel wakes with its buttons in place even under an
    // active parent.
    GameObject& root = parent.AddChild("Platform");
    root.SetActive(false);
    root.Transform().Stretch();
    auto& panel = root.AddComponent<PlatformPanel>();
    // Signed out: sign in alone, in the middle; signed in: the services' two screens side by
    // side over sign out (a row of three would squeeze the longer languages' labels).
    const float gap = UI::Space::Small;
    const float half = (width - gap) / 2;
    const float row = (UI::Size::SmallButtonHeight + gap) / 2;
    panel._login = &Button<PlatformLoginComponent>(root, "SignIn", {0, 0}, width * 0.6f, "SETTINGS.SIGN_IN");
    panel._achievments = &Button<PlatformAchievmentsComponent>(root, "Achievements", {-(half + gap) / 2, row}, half,
                                                               "SETTINGS.ACHIEVEMENTS");
    panel._leaderboard = &Button<PlatformLeaderboardComponent>(root, "Leaderboards", {(half + gap) / 2, row}, half,
                                                               "SETTINGS.LEADERBOARD");
    panel._signOut = &Button<PlatformSignOutComponent>(root, "SignOut", {0, -row}, width * 0.5f, "SETTINGS.SIGN_OUT");
    root.SetActive(true);
    return panel;
}

}  // namespace Lantrove::GameSystem::Screens::Common::Platform
