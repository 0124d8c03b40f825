/*
 * Assembles the game scene's object tree under the places passed in: the level selection and game
 * screens, the dialogs, and the cover for screen switches. The builders add objects and attach
 * behaviour components; for the screens they also hand pointers to those objects to the layouts
 * and controllers that work with them. They run straight through and keep no state of their own,
 * so what happens later is up to the attached components. Sibling order matters, since later
 * children lie over earlier ones.
 */
#include "game/app/ScreensScene.hpp"

#include "framework/focus/FocusGroupComponent.hpp"
#include "framework/focus/FocusTabOnlyComponent.hpp"
#include "framework/screens/ChangeScreenComponent.hpp"
#include "framework/screens/ContainerProgressbarChangeScreenComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "framework/screens/ScreensController.hpp"
#include "game/dialogs/SimpleDialogScene.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelDialogScene.hpp"
#include "game/dialogs/daily/DailyCompleteLevelDialogScene.hpp"
#include "game/dialogs/gift/GettingGiftDialogScene.hpp"
#include "game/dialogs/minor/MinorDialogsScene.hpp"
#include "game/dialogs/platform/PlatformPanelScene.hpp"
#include "game/dialogs/settings/SettingsDialogController.hpp"
#include "game/dialogs/settings/SettingsDialogScene.hpp"
#include "game/level/GameController.hpp"
#include "game/level/GameInstaller.hpp"
#include "game/screen/BannerRoomComponent.hpp"
#include "game/screen/GameScreenLayout.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/dial/DialPanelBuilder.hpp"
#include "game/screen/field/WordsFieldBuilder.hpp"
#include "game/screen/preview/PreviewWordBuilder.hpp"
#include "platform/di/ContextComponent.hpp"
#include "game/select/SelectLevelController.hpp"
#include "game/select/SelectLevelScreenBuilder.hpp"
#include "game/select/SelectLevelScreenLayout.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/ContainerDialogComponents.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "game/system/OpenDialogByClickComponents.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "game/theme/ChangeLanguageComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LanguageDialogController.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Text.hpp"
#include "platform/core/Log.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace Lantrove::GameSystem {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;

namespace {

namespace UI = Tindrel::UI;

// A round settings button of `side`, for a screen's corner; the caller places it.
GameObject& SettingsButton(GameObject& parent, float side) {
    // No anchors or pivot are set here because the two callers differ: the game screen pins the
    // button to its top bar, the level selection leaves that to its layout.
    GameObject& button = Theme::Kit::IconButton(parent, "Settings", side, "art/ui/settings.svg");
    button.AddComponent<OpenSettingsDialogByClickComponent>();
    return button;
}

// The environment says this is a test build: the tester's buttons appear in the settings.
bool TesterBuild() {
    // Only the exact text "1" counts. An unset variable gives null, which must be tested before
    // strcmp; "0", "true" or "1 " all give false.
    const char* value = std::getenv("LANTROVE_TESTER");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// The game's page in the store (the rate-us dialog's store button).
constexpr const char* StoreUrl = "https://lantrove.example/store";

}  // namespace

// The game screen: its context (the screen's signal, the open level), the regions placed by
// the screen's layout, and in them the title badge and top controls, the word field, the
// preview word, the dial and the bottom controls; the letter flights and hint tokens fly on
// top of everything.
void BuildGameScreen(GameObject& screens) {
    namespace GameScreen = Screens::Game;
    namespace Pieces = Screens::Game::Components;
    GameObject& game = screens.AddChild("Game");
    game.Transform().Stretch();
    // The glow sits behind the dial (the layout moves it there).
    auto& background = Theme::Kit::ScreenBackground(game, {0.5f, 0.72f}, 0.36f);
    // Installer, context and controller sit on the same object. The context takes the installer by
    // reference, so the installer has to be added first.
    auto& installer = game.AddComponent<GameScreen::GameInstaller>();
    game.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(installer);
    auto& gameController = game.AddComponent<GameScreen::GameController>();
    game.AddComponent<Tindrel::GameSystem::FocusTabOnlyComponent>();
    gameController._music = "sounds/music_dreamy.ogg";

    GameObject& regions = game.AddChild("Regions");
    regions.Transform().Stretch();
    auto& layout = regions.AddComponent<GameScreen::GameScreenLayout>();
    layout.background = &background;
    regions.AddComponent<GameScreen::BannerRoomComponent>();
    // Anchors and pivot are all the top left corner, so a region's anchored position is simply the
    // offset of its own top left corner from that of Regions. No size or position is given here;
    // that is the layout's work.
    auto region = [&regions](const char* name) -> GameObject& {
        GameObject& child = regions.AddChild(name);
        child.Transform().SetAnchors({0, 1}, {0, 1});
        child.Transform().SetPivot({0, 1});
        return child;
    };
    GameObject& top = region("Top");
    GameObject& field = region("Field");
    GameObject& preview = region("Preview");
    GameObject& dial = region("Dial");
    GameObject& left = region("LeftControls");
    GameObject& right = region("RightControls");
    GameObject& leftUpper = region("LeftUpperControls");
    GameObject& rightUpper = region("RightUpperControls");
    // The layout gets plain pointers to the transforms of its own child regions. A region added
    // above also needs its pointer set here, or the layout knows nothing of it.
    layout.top = &top.Transform();
    layout.field = &field.Transform();
    layout.preview = &preview.Transform();
    layout.dial = &dial.Transform();
    layout.leftControls = &left.Transform();
    layout.rightControls = &right.Transform();
    layout.leftUpperControls = &leftUpper.Transform();
    layout.rightUpperControls = &rightUpper.Transform();

    // Collects what the controller needs from the separate builders. It is filled piece by piece
    // and handed over only once, after the last control exists.
    GameScreen::GameScreenParts parts;
    parts.wordsList = &Pieces::WordsField::BuildWordsList(field);
    Pieces::DialPanel::BuildPreviewWord(preview);
    parts.dialPanel = &Pieces::DialPanel::BuildDialPanel(dial);

    // Added after Regions so that its contents fly above them, and before the controls because
    // BuildBottomControls takes it as an argument.
    GameObject& flights = game.AddChild("Flights");
    flights.Transform().Stretch();
    Pieces::DialPanel::BuildTempLettersSpawner(flights);
    Pieces::GameControls controls;
    // Both calls fill the same controls record, so its pointers are copied into parts only after
    // the second one. Copying earlier could miss what the top bar's builder sets.
    Pieces::BuildBottomControls(left, right, leftUpper, rightUpper, flights, controls);
    Pieces::BuildTopControls(top, false, controls);
    parts.hintButton = controls.hint;
    parts.badge = controls.badge;
    parts.extra = controls.extra;
    parts.hideAnimations = controls.hideAnimations;
    // The parts are moved away here; nothing below may read them again.
    gameController.SetParts(std::move(parts));

    // Back: a round icon button in the top bar's left end, as tall as the bar.
    GameObject& gameBack = Theme::Kit::IconButton(top, "Back", Pieces::IconButtonSize * 0.75f, "art/ui/back.svg");
    // Anchor and pivot share the left edge at half height, so with no offset the button touches
    // the bar's left end and is centred vertically.
    gameBack.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    gameBack.Transform().SetPivot({0, 0.5f});
    // The back key triggers this button too, so the key leads from the game to the level
    // selection.
    gameBack.AddComponent<OpenSelectLevelScreenByClickComponent>()._openByBack = true;

    // Settings: the same round button in the bar's right end.
    GameObject& gameSettings = SettingsButton(top, Pieces::IconButtonSize * 0.75f);
    gameSettings.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    gameSettings.Transform().SetPivot({1, 0.5f});
}

// Sets up the screens' controller and opener first, then the level selection, then the game
// screen.
void BuildScreens(GameObject& screens) {
    screens.AddComponent<Tindrel::GameSystem::ScreensController>();
    screens.AddComponent<ScreensOpenerComponent>();

    auto& selectController = Screens::SelectLevel::BuildSelectLevelScreen(screens);
    selectController._music = "sounds/music_calm.ogg";
    // At the tab bar's right end, placed by the screen's layout clear of the tab headers.
    GameObject& selectSettings = SettingsButton(selectController.Object(), 140);
    // If the level selection has no such layout, nothing places the button and it stays where
    // IconButton put it.
    if (auto* layout = selectController.Object().GetComponent<Screens::SelectLevel::SelectLevelScreenLayout>()) {
        layout->corner = &selectSettings.Transform();
    }
    // Gets no picture, label or size here: it exists to answer the back key on the level
    // selection, as Back does on the game screen.
    GameObject& back = selectController.Object().AddChild("Close");
    back.AddComponent<CloseApplicationByClickComponent>()._openByBack = true;

    BuildGameScreen(screens);
}

// Adds the dialogs from bottom to top. Settings must come before Language, or the language dialog
// would open underneath the settings that opened it.
void BuildDialogs(GameObject& dialogs) {
    dialogs.AddComponent<Tindrel::GameSystem::DialogsController>();
    dialogs.AddComponent<DialogsOpenerComponent>();
    // Below the language dialog, which the settings open over themselves.
    namespace PlatformUi = Screens::Common::Platform;
    auto& settings = Dialogs::Settings::BuildSettingsDialog(
            dialogs, {.withTester = TesterBuild(), .platformPanelHeight = PlatformUi::PlatformPanelHeight});
    // The panel's place is looked up by path, so renaming any object along it in the settings
    // dialog leads to the error branch. The dialog is still built then, just without the panel.
    if (GameObject* seam = settings.Object().Find("Container/Fit/PlatformPanel")) {
        PlatformUi::BuildPlatformPanel(*seam);
    } else {
        LOG_ERROR("settings dialog: no place for the platform panel; the game's services cannot be signed in to");
    }

    GameObject& language = dialogs.AddChild("Language");
    language.Transform().Stretch();
    language.AddComponent<Theme::LanguageDialogController>();
    // Added before Container so that the shading lies behind the panel.
    GameObject& shading = language.AddChild("Shading");
    shading.Transform().Stretch();
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>();

    // The panel: a title with the language icon, the languages in two columns (each in its own
    // name), and OK. Short enough for a landscape window.
    constexpr float ButtonWidth = 380, ButtonHeight = UI::Size::SmallButtonHeight, Gap = UI::Space::Medium;
    // Two columns, the gap between them and a margin on both sides. Half of it is ButtonWidth +
    // Gap / 2 + XLarge, so the outer button edges end exactly one XLarge from the panel's sides.
    constexpr float Width = 2 * ButtonWidth + Gap + 2 * UI::Space::XLarge;
    constexpr float Height = 940;
    GameObject& container = language.AddChild("Container");
    container.Transform().SetSizeDelta({Width, Height});
    container.AddComponent<CanvasGroup>();
    Theme::Kit::DialogPanel(container);
    container.AddComponent<MovableScalableContainerDialogComponent>();
    container.AddComponent<Tindrel::GameSystem::FocusGroupComponent>();

    GameObject& title = container.AddChild("Title");
    title.Transform().SetAnchors({0, 1}, {1, 1});
    title.Transform().SetPivot({0.5f, 1});
    // The shift to the right makes room for the icon: with the size below, the title starts 1.75
    // XLarge + 48 from the left edge and ends 0.25 XLarge + 48 from the right.
    title.Transform().SetAnchoredPosition({UI::Space::XLarge * 0.75f, -UI::Space::XLarge});
    title.Transform().SetSizeDelta({-2 * UI::Space::XLarge - 96, 96});
    Theme::Kit::Label(title, "DIALOG.LANGUAGE.TITLE", UI::FontSize::Title, ColorPaletteType::PrimaryElement);
    GameObject& globe = container.AddChild("Icon");
    globe.Transform().SetAnchors({0, 1}, {0, 1});
    globe.Transform().SetPivot({0, 1});
    // The extra 8 centres the 80 high icon on the 96 high title: (96 - 80) / 2 = 8.
    globe.Transform().SetAnchoredPosition({UI::Space::XLarge, -UI::Space::XLarge - 8});
    globe.Transform().SetSizeDelta({80, 80});
    globe.AddComponent<Image>("art/ui/language.svg").SetPreserveAspect(true);
    globe.GetComponent<Image>()->SetRaycastTarget(false);
    globe.AddComponent<Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::Accent);

    // The same eight codes, in the same order, as the message for --lang in Program.cpp. The code
    // becomes both the button's object name and the language it selects.
    const std::pair<const char*, const char*> languages[] = {{"ru", "Русский"},  {"en", "English"}, {"fr", "Français"},
                                                             {"it", "Italiano"}, {"es", "Español"}, {"pt", "Português"},
                                                             {"pl", "Polski"},   {"de", "Deutsch"}};
    // Centre of the first row, measured up from the panel's middle: from the top edge at 470 it
    // goes down past the margin, the title's 96, a gap and half a button.
    const float top = Height / 2 - UI::Space::XLarge - 96 - UI::Space::Large - ButtonHeight / 2;
    int index = 0;
    for (const auto& [code, name] : languages) {
        // Even indexes go left, odd ones right, and the integer division gives the row. "pt" has
        // index 5: 5 % 2 = 1 puts it in the right column, 5 / 2 = 2 in the third row. Eight
        // languages fill four rows; a ninth would start a fifth, while Height stays fixed at 940.
        float x = (index % 2 == 0 ? -1.0f : 1.0f) * (ButtonWidth + Gap) / 2;
        float y = top - static_cast<float>(index / 2) * (ButtonHeight + Gap);
        GameObject& button =
                Theme::Kit::SecondaryButton(container, code, {x, y}, {ButtonWidth, ButtonHeight}, name, false);
        // Carries only the change of language; closing the dialog is left to the OK button below.
        button.AddComponent<Localization::ChangeLanguageComponent>(code);
        ++index;
    }
    GameObject& close = Theme::Kit::PrimaryButton(container, "Close",
                                                  {0, -Height / 2 + UI::Space::XLarge + UI::Size::ButtonHeight / 2},
                                                  {440, UI::Size::ButtonHeight}, "BUTTON.OK");
    close.AddComponent<CloseDialogByClick>();

    Dialogs::CompleteLevel::BuildSimpleCompleteLevelDialog(dialogs);
    Dialogs::CompleteLevel::BuildDailyCompleteLevelDialog(dialogs);
    Dialogs::Gift::BuildGettingGiftDialog(dialogs);
    Dialogs::Minor::BuildRateUsDialog(dialogs, StoreUrl);
    Dialogs::Minor::BuildConfirmDialog(dialogs);
    Dialogs::BuildSimpleDialog(dialogs);
}

// The cover's image fills the canvas, with the progress bar as its child so that it lies on top.
void BuildChangeScreen(GameObject& canvas) {
    GameObject& cover = canvas.AddChild("ChangeScreen");
    cover.Transform().Stretch();
    auto& image = cover.AddComponent<Image>();
    image.SetMaterial(std::make_shared<Material>("cover"));
    image.SetRaycastTarget(true);  // nothing under the cover takes presses during a switch
    auto& change = cover.AddComponent<Tindrel::GameSystem::ChangeScreenComponent>();
    change.showSound = "sounds/screen_show.ogg";
    change.hideSound = "sounds/screen_hide.ogg";

    GameObject& progress = cover.AddChild("Progress");
    // A strip 600 wide and 16 high, 300 below the cover's middle.
    progress.Transform().SetAnchoredPosition({0, -300});
    progress.Transform().SetSizeDelta({600, 16});
    progress.AddComponent<CanvasGroup>();
    progress.AddComponent<Tindrel::GameSystem::ContainerProgressbarChangeScreenComponent>();
    GameObject& bar = progress.AddChild("Bar");
    // The bar takes its size from Progress, so only the strip's size needs changing to resize it.
    bar.Transform().Stretch();
    bar.AddComponent<Image>().SetColor(Color{1, 1, 1, 0.8f});
}

}  // namespace Lantrove::GameSystem
