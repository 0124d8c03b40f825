/*
 * Lays the settings dialog out by hand from the top down and wires its controls. The panel's
 * height is summed first from the same constants that later place the blocks, and a running `y`
 * then steps from one block to the next, so a change to a row, gap or optional block has to be
 * made in both places. Each row is a card with a round control, and PressWithRow makes the whole
 * card press that control. The tester's block and the platform panel's room are decided by the
 * options. The caller gets the controller that sits on the dialog's root object.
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
#include "game/system/PressAreaComponent.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "game/theme/ChangePaletteButtonComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <string>

namespace Lantrove::GameSystem::Dialogs::Settings {

using namespace ::Platform::Engine;
using namespace Scene;

namespace {

namespace UI = Tindrel::UI;
namespace Kit = Theme::Kit;

constexpr float PanelWidth = 880;
constexpr float Pad = UI::Space::XLarge;
// The usable width between the side paddings. Rows, the platform container and the tester's
// buttons all take it, so their edges line up.
constexpr float Inner = PanelWidth - 2 * Pad;
constexpr float TitleHeight = 104;
constexpr float RowHeight = 128;
constexpr float RowGap = UI::Space::Small;
constexpr float IconSide = 100;
constexpr Vector2 CloseSize{420, UI::Size::ButtonHeight};
constexpr float TesterCaption = 64;
constexpr float TesterRowHeight = 96;
constexpr float TesterGap = 12;

// A row on a quiet inset card: the round control at the left, its label after it
// (left-aligned). The control is built by the caller at IconAt().
GameObject& Row(GameObject& panel, const std::string& name, float y, const std::string& key) {
    // `y` is the row's centre measured from the panel's centre, as for the other blocks placed by
    // the running cursor.
    GameObject& row = Child(panel, name, {Inner, RowHeight}, {0, y});
    InsetCard(row, UI::Radius::Large);
    // Distance from the card's left edge to the label: a small margin, the 100-unit control and a
    // large gap. The label ends a large margin short of the right edge, so its centre lies at half
    // of (labelLeft - Large) from the card's centre. Changing one margin means changing both the
    // width and that offset.
    const float labelLeft = UI::Space::Small + IconSide + UI::Space::Large;
    GameObject& label = Child(row, "Label", {Inner - labelLeft - UI::Space::Large, RowHeight * 0.7f},
                              {(labelLeft - UI::Space::Large) * 0.5f, 0});
    Kit::Label(label, key, UI::FontSize::Label, ColorPaletteType::PrimaryElement, true)
            .SetHorizontalAlignment(Text::HorizontalAlignment::Left);
    return row;
}

// Centre of a row's control relative to the row's centre: from the left edge go in by the small
// margin and half of the 100-unit control. Row leaves the space for the label on the same sums.
Vector2 IconAt() { return {-Inner * 0.5f + UI::Space::Small + IconSide * 0.5f, 0}; }

// The row looks like one button, so a tap anywhere on its card (its label too) presses the
// row's control: `press` is the control's press overlay.
void PressWithRow(GameObject& row, GameObject& press) {
    // The card comes from Row and the click component from the control's press overlay, so this
    // runs after both are built. If either is missing the row is left as it was, and only the
    // control itself takes taps.
    GameObject* card = row.Find("Card");
    auto* click = press.GetComponent<ClickComponent>();
    auto* shape = card != nullptr ? card->GetComponent<UI::RoundedShape>() : nullptr;
    if (shape == nullptr || click == nullptr) {
        return;
    }
    // The card has to be a raycast target to receive taps at all; the press area on it then passes
    // them to the control's own ClickComponent, so the row has one click path and not two.
    shape->SetRaycastTarget(true);
    card->AddComponent<PressAreaComponent>(*click);
}

}  // namespace

SettingsDialogController& BuildSettingsDialog(GameObject& dialogs, const SettingsDialogOptions& options) {
    // With the tester's block: 64 + 3 * (96 + 12) = 388 units. Without it the height is 0, so the
    // panel closes up with no hole.
    const float testerHeight = options.withTester ? TesterCaption + 3 * (TesterRowHeight + TesterGap) : 0;
    // These terms follow the order in which the blocks are placed below: title, three rows each
    // with its gap, platform room, tester's block, a medium gap, the close button. A block added
    // below without its term here would run into the close button, which is placed from the bottom
    // edge.
    const float height = Pad + TitleHeight + RowGap + 3 * (RowHeight + RowGap) + options.platformPanelHeight +
                         testerHeight + UI::Space::Medium + CloseSize.y + Pad;
    const Vector2 panelSize{PanelWidth, height};

    GameObject& dialog = dialogs.AddChild("Settings");
    Stretch(dialog);
    auto& controller = dialog.AddComponent<SettingsDialogController>();
    controller._showSound = "sounds/pop.ogg";
    // Children are added from back to front: the shade, the close control over the opener, then
    // the container with the panel.
    GameObject& shading = dialog.AddChild("Shading");
    Stretch(shading);
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>();

    // The close control over the opener: under the panel, so the panel keeps its own taps.
    GameObject& closeOver = dialog.AddChild("CloseOver");
    // Alpha is zero, so nothing is seen, but the image is still what receives the tap.
    closeOver.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    closeOver.AddComponent<CloseDialogByClick>();
    closeOver.AddComponent<CloseSettingsDialogComponent>();

    // The container carries the dialog's movement and scaling, while the fitting to the window
    // sits on its child "Fit". Keeping them on separate objects gives each its own transform to
    // change.
    GameObject& container = dialog.AddChild("Container");
    Stretch(container);
    container.AddComponent<CanvasGroup>();
    container.AddComponent<MovableScalableContainerDialogComponent>();
    GameObject& fit = Child(container, "Fit", panelSize);
    fit.AddComponent<ScaleToFitLayout>(panelSize);
    RoundedPanel(fit, UI::Radius::Large);

    // The title with the settings' own icon before it.
    float y = height * 0.5f - Pad - TitleHeight * 0.5f;
    // The title's box gives up 96 units on both sides and so stays centred on the panel. The
    // 72-unit icon at the left edge fits in that room with 24 units to spare.
    GameObject& title = Child(fit, "Title", {Inner - 2 * 96, TitleHeight}, {0, y});
    Kit::Label(title, "SETTINGS.TITLE", UI::FontSize::Title + 8, ColorPaletteType::PrimaryElement, true);
    Picture(Child(fit, "Icon", {72, 72}, {-Inner * 0.5f + 36, y}), "art/ui/settings.svg", ColorPaletteType::Accent);
    // From here `y` is the centre of the next row: down by half the title, the gap and half a row.
    y -= TitleHeight * 0.5f + RowGap + RowHeight * 0.5f;

    // Sound: the switch's picture follows the stored setting.
    GameObject& soundRow = Row(fit, "Sound", y, "SETTINGS.SOUND");
    // RoundButton has to supply children named "Icon" and "Image": both are looked up by name and
    // used without a null test, here and in the language row.
    GameObject& sound = RoundButton(soundRow, "Button", IconSide, IconAt(), "art/ui/sound_on.svg");
    sound.Find("Icon")->AddComponent<Tindrel::Sound::SwitchImageComponent>(
            std::vector<std::string>{"art/ui/sound_off.svg", "art/ui/sound_on.svg"});
    auto& soundSwitch = sound.AddComponent<SoundSettingsComponent>();
    soundSwitch.onSoundPath = "sounds/toggle_on.ogg";
    soundSwitch.offSoundPath = "sounds/toggle_off.ogg";
    PressWithRow(soundRow, *sound.Find("Image"));
    y -= RowHeight + RowGap;

    // Theme: the button's own picture is the theme's icon, over an accent disc.
    GameObject& themeRow = Row(fit, "Theme", y, "SETTINGS.THEME");
    // The disc is a sibling built before the button, so it lies behind the picture. It is no
    // raycast target, which leaves the taps to the press overlay.
    GameObject& disc = Child(themeRow, "Disc", {IconSide, IconSide}, IconAt());
    Kit::Shape(disc, ColorPaletteType::Accent, UI::Radius::Full, true).SetRaycastTarget(false);
    GameObject& theme = Child(themeRow, "Button", {IconSide * 0.52f, IconSide * 0.52f}, IconAt());
    Picture(theme, "art/ui/theme_dark.svg", ColorPaletteType::AccentElement);
    theme.AddComponent<Theme::ChangePaletteButtonComponent>("art/ui/theme_light.svg", "art/ui/theme_dark.svg");
    // The picture is only 52 units wide, so the press overlay is made as large as the disc, 100
    // units. It has the name "Image", like the overlay that RoundButton gives the other rows.
    GameObject& themePress = Child(theme, "Image", {IconSide, IconSide});
    themePress.AddComponent<UI::RoundedShape>(UI::ShapeStyle::Flat(UI::Radius::Full)).SetColor(Color{0, 0, 0, 0});
    themePress.AddComponent<ClickComponent>();
    PressWithRow(themeRow, themePress);
    y -= RowHeight + RowGap;

    GameObject& languageRow = Row(fit, "Language", y, "SETTINGS.LANGUAGE");
    GameObject& language = RoundButton(languageRow, "Button", IconSide, IconAt(), "art/ui/language.svg");
    language.AddComponent<OpenLanguageDialogByClickComponent>();
    PressWithRow(languageRow, *language.Find("Image"));
    // Only half a row is taken here, so `y` changes its meaning from a row's centre to the top
    // edge of the next block. The platform container and the tester's block therefore subtract
    // half of their own height.
    y -= RowHeight * 0.5f + RowGap;

    // The seam for the platform's game services.
    Child(fit, "PlatformPanel", {Inner, options.platformPanelHeight}, {0, y - options.platformPanelHeight * 0.5f});
    y -= options.platformPanelHeight;

    if (options.withTester) {
        // Inside this child the positions are measured from its own centre, by a second cursor
        // `ty`.
        GameObject& tester = Child(fit, "Tester", {Inner, testerHeight}, {0, y - testerHeight * 0.5f});
        float ty = testerHeight * 0.5f - TesterCaption * 0.5f;
        Kit::Label(Child(tester, "Title", {Inner, TesterCaption}, {0, ty}), "SETTINGS.TESTER.TITLE", UI::FontSize::Body,
                   ColorPaletteType::SecondaryElement, true);
        // Traced with a block of 388: the caption is centred at 194 - 32 = 162, the buttons at 70,
        // -38 and -146. The last one ends at -146 - 48 = -194, exactly the block's bottom edge.
        ty -= TesterCaption * 0.5f + TesterGap + TesterRowHeight * 0.5f;
        const Vector2 size{Inner, TesterRowHeight};
        PillButton(tester, "AddHints", size, {0, ty}, "SETTINGS.TESTER.ADD_HINTS", ColorPaletteType::SecondAccent,
                   ColorPaletteType::SecondAccentElement)
                .AddComponent<CheatAddHintsComponent>();
        ty -= TesterRowHeight + TesterGap;
        PillButton(tester, "DeleteAll", size, {0, ty}, "SETTINGS.TESTER.DELETE_ALL", ColorPaletteType::Attention,
                   ColorPaletteType::AttentionElement)
                .AddComponent<CheatDeleteAllComponent>();
        ty -= TesterRowHeight + TesterGap;
        PillButton(tester, "Restore", size, {0, ty}, "SETTINGS.TESTER.RESTORE", ColorPaletteType::SecondAccent,
                   ColorPaletteType::SecondAccentElement)
                .AddComponent<CheatRestoreFromShortDataComponent>();
        y -= testerHeight;
    }

    // Placed from the panel's bottom edge and not from `y`, so it keeps its padding whichever
    // optional blocks are present.
    Kit::PrimaryButton(fit, "Close", {0, -height * 0.5f + Pad + CloseSize.y * 0.5f}, CloseSize, "BUTTON.CLOSE")
            .AddComponent<CloseDialogByClick>();
    return controller;
}

}  // namespace Lantrove::GameSystem::Dialogs::Settings
