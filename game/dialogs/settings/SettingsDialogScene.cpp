/*
 * Builds the settings dialog from top to bottom in fixed reference units and returns its
 * controller. The full height is summed first, then a running `y` walks down the panel from the
 * title through the rows to the platform container and the tester's block, while the close button
 * is placed from the bottom edge. The sum and the walk have to agree, so a row added to one must
 * be added to the other. Children are added from back to front: shade, close control, then the
 * container with the panel.
 */
#include "game/dialogs/settings/SettingsDialogScene.hpp"

#include "framework/sound/SwitchImageComponent.hpp"
#include "game/dialogs/DialogSceneParts.hpp"
#include "game/dialogs/ScaleToFitLayout.hpp"
#include "game/dialogs/SoundSettingsComponent.hpp"
#include "game/dialogs/settings/CloseSettingsDialogComponent.hpp"
#include "game/dialogs/settings/SettingsDialogController.hpp"
#include "game/dialogs/settings/TesterButtonComponents.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/ContainerDialogComponents.hpp"
#include "game/system/OpenDialogByClickComponents.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "game/theme/ChangePaletteButtonComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <string>

namespace Lantrove::GameSystem::Dialogs::Settings {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

constexpr float PanelWidth = 880;
constexpr float RowHeight = 150;
constexpr float IconSide = 124;
constexpr float Padding = 56;
constexpr float TitleHeight = 130;
constexpr Vector2 CloseSize{420, 132};
constexpr float TesterRowHeight = 110;

// A row: the round control at the left, its label after it (left-aligned).
GameObject& Row(GameObject& panel, const std::string& name, float y, const std::string& key) {
    GameObject& row = Child(panel, name, {PanelWidth - 2 * Padding, RowHeight}, {0, y});
    // With a row 768 wide (880 less 56 on both sides) the label gets 768 - 124 - 40 = 604.
    // Shifting its centre by 82 makes it run from -220 to the row's right edge at 384, which
    // leaves 40 free beside the control.
    GameObject& label = Child(row, "Label", {PanelWidth - 2 * Padding - IconSide - 40, RowHeight * 0.8f},
                              {(IconSide + 40) * 0.5f, 0});
    LocalLabel(label, key, 56, ColorPaletteType::PrimaryElement, true)
            .SetHorizontalAlignment(Text::HorizontalAlignment::Left);
    return row;
}

// Centre of the round control, measured from the row's centre: -(768 - 124) / 2 = -322, so the
// control covers -384 to -260 and touches the row's left edge.
Vector2 IconAt() { return {-(PanelWidth - 2 * Padding - IconSide) * 0.5f, 0}; }

}  // namespace

SettingsDialogController& BuildSettingsDialog(GameObject& dialogs, const SettingsDialogOptions& options) {
    // The tester's title (91), three button rows (330) and 20 of spacing make 441.
    const float testerHeight = options.withTester ? TitleHeight * 0.7f + 3 * TesterRowHeight + 20 : 0;
    // Without the tester's block and platform panel: 56 + 130 + 450 + 30 + 132 + 56 = 854. The 30
    // is the gap above the close button.
    const float height = Padding + TitleHeight + 3 * RowHeight + options.platformPanelHeight + testerHeight + 30 +
                         CloseSize.y + Padding;
    const Vector2 panelSize{PanelWidth, height};

    GameObject& dialog = dialogs.AddChild("Settings");
    Stretch(dialog);
    auto& controller = dialog.AddComponent<SettingsDialogController>();
    controller._showSound = "sounds/pop.ogg";
    GameObject& shading = dialog.AddChild("Shading");
    Stretch(shading);
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>();

    // The close control over the opener: under the panel, so the panel keeps its own taps.
    GameObject& closeOver = dialog.AddChild("CloseOver");
    // Clear, so the opener's place shows no extra picture, yet still an image that can take the
    // tap.
    closeOver.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    closeOver.AddComponent<CloseDialogByClick>();
    closeOver.AddComponent<CloseSettingsDialogComponent>();

    GameObject& container = dialog.AddChild("Container");
    Stretch(container);
    container.AddComponent<CanvasGroup>();
    container.AddComponent<MovableScalableContainerDialogComponent>();
    // The container fills the dialog, while the panel keeps its reference size in this inner
    // object, so the fitting scale applies to the panel and not to the container itself.
    GameObject& fit = Child(container, "Fit", panelSize);
    fit.AddComponent<ScaleToFitLayout>(panelSize);
    RoundedPanel(fit, panelSize, 48, ColorPaletteType::SimpleBackground);

    // From here `y` is the centre of the next element, counted from the panel's middle. At a
    // height of 854 the title sits at 427 - 56 - 65 = 306.
    float y = height * 0.5f - Padding - TitleHeight * 0.5f;
    LocalLabel(Child(fit, "Title", {PanelWidth - 2 * Padding, TitleHeight}, {0, y}), "SETTINGS.TITLE", 80,
               ColorPaletteType::PrimaryElement, true);
    // Half the title plus half a row leads from centre to centre: 306 - 65 - 75 = 166 for the
    // first row, then 16 and -134.
    y -= TitleHeight * 0.5f + RowHeight * 0.5f;

    // Sound: the switch's picture follows the stored setting.
    GameObject& soundRow = Row(fit, "Sound", y, "SETTINGS.SOUND");
    GameObject& sound = RoundButton(soundRow, "Button", IconSide, IconAt(), "art/ui/sound_on.svg");
    // The list holds the off picture first and the on picture second. The result of Find is used
    // unchecked, so the button must have a child named "Icon".
    sound.Find("Icon")->AddComponent<Tindrel::Sound::SwitchImageComponent>(
            std::vector<std::string>{"art/ui/sound_off.svg", "art/ui/sound_on.svg"});
    auto& soundSwitch = sound.AddComponent<SoundSettingsComponent>();
    soundSwitch.onSoundPath = "sounds/toggle_on.ogg";
    soundSwitch.offSoundPath = "sounds/toggle_off.ogg";
    y -= RowHeight;

    // Theme: the button's own picture is the theme's icon, over an accent disc.
    GameObject& themeRow = Row(fit, "Theme", y, "SETTINGS.THEME");
    // Added before the button, so the disc lies behind the icon.
    Picture(Child(themeRow, "Disc", {IconSide, IconSide}, IconAt()), Circle, ColorPaletteType::Accent);
    GameObject& theme = Child(themeRow, "Button", {IconSide * 0.56f, IconSide * 0.56f}, IconAt());
    Picture(theme, "art/ui/theme_dark.svg", ColorPaletteType::AccentElement);
    theme.AddComponent<Theme::ChangePaletteButtonComponent>("art/ui/theme_light.svg", "art/ui/theme_dark.svg");
    // The icon is only 0.56 of the disc's side, about 69 units; this clear circle of 124 makes the
    // whole disc take the press.
    GameObject& themePress = Child(theme, "Image", {IconSide, IconSide});
    themePress.AddComponent<Image>(Circle).SetColor(Color{0, 0, 0, 0});
    themePress.AddComponent<ClickComponent>();
    y -= RowHeight;

    GameObject& languageRow = Row(fit, "Language", y, "SETTINGS.LANGUAGE");
    RoundButton(languageRow, "Button", IconSide, IconAt(), "art/ui/language.svg")
            .AddComponent<OpenLanguageDialogByClickComponent>();
    // Half a step: `y` changes from the last row's centre to its lower edge (-134 - 75 = -209),
    // and from here on it marks the edge where the next block begins.
    y -= RowHeight * 0.5f;

    // The seam for the platform's game services.
    Child(fit, "PlatformPanel", {PanelWidth - 2 * Padding, options.platformPanelHeight},
          {0, y - options.platformPanelHeight * 0.5f});
    y -= options.platformPanelHeight;

    if (options.withTester) {
        GameObject& tester =
                Child(fit, "Tester", {PanelWidth - 2 * Padding, testerHeight}, {0, y - testerHeight * 0.5f});
        // `ty` counts from the middle of the tester's block, not of the panel: 220.5 - 45.5 = 175
        // for its title.
        float ty = testerHeight * 0.5f - TitleHeight * 0.35f;
        LocalLabel(Child(tester, "Title", {PanelWidth - 2 * Padding, TitleHeight * 0.7f}, {0, ty}),
                   "SETTINGS.TESTER.TITLE", 48, ColorPaletteType::SecondaryElement, true);
        // The three buttons land at 64.5, -45.5 and -155.5. The last row ends at -210.5, so the 20
        // of spacing is split into 10 under the title and 10 at the bottom.
        ty -= TitleHeight * 0.35f + TesterRowHeight * 0.5f + 10;
        // Sixteen less than the row's height, which becomes the gap between neighbouring buttons.
        const Vector2 size{PanelWidth - 2 * Padding - 80, TesterRowHeight - 16};
        PillButton(tester, "AddHints", size, {0, ty}, "SETTINGS.TESTER.ADD_HINTS", ColorPaletteType::SecondAccent,
                   ColorPaletteType::SecondAccentElement)
                .AddComponent<CheatAddHintsComponent>();
        ty -= TesterRowHeight;
        PillButton(tester, "DeleteAll", size, {0, ty}, "SETTINGS.TESTER.DELETE_ALL", ColorPaletteType::Attention,
                   ColorPaletteType::AttentionElement)
                .AddComponent<CheatDeleteAllComponent>();
        ty -= TesterRowHeight;
        PillButton(tester, "Restore", size, {0, ty}, "SETTINGS.TESTER.RESTORE", ColorPaletteType::SecondAccent,
                   ColorPaletteType::SecondAccentElement)
                .AddComponent<CheatRestoreFromShortDataComponent>();
        y -= testerHeight;
    }

    // Placed from the bottom edge, independent of `y`: at a height of 854 its centre is -427 + 56
    // + 66 = -305 and its top -239, which is 30 below the rows' end at -209.
    PillButton(fit, "Close", CloseSize, {0, -height * 0.5f + Padding + CloseSize.y * 0.5f}, "BUTTON.CLOSE")
            .AddComponent<CloseDialogByClick>();
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::Settings
