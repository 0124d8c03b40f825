#include "game/app/ScreensScene.hpp"

#include "framework/focus/FocusGroupComponent.hpp"
#include "framework/focus/FocusTabOnlyComponent.hpp"
#include "framework/screens/ChangeScreenComponent.hpp"
#include "framework/screens/ContainerProgressbarChangeScreenComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "framework/screens/ScreensController.hpp"
#include "game/dialogs/SimpleDialogScene.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelDialogScene.hpp"
#include "game/dialogs/gift/GettingGiftDialogScene.hpp"
#include "game/level/GameController.hpp"
#include "game/level/GameInstaller.hpp"
#include "game/screen/GameScreenLayout.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/dial/DialPanelBuilder.hpp"
#include "game/screen/field/WordsFieldBuilder.hpp"
#include "game/screen/preview/PreviewWordBuilder.hpp"
#include "platform/di/ContextComponent.hpp"
#include "game/select/SelectLevelController.hpp"
#include "game/select/SelectLevelScreenBuilder.hpp"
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
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Text.hpp"

#include <memory>
#include <string>
#include <utility>

namespace Lantrove::GameSystem {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;

namespace {

// A button: an image with the behaviour, and its children Image (the press tint) and Label.
// `label` is a localisation key when `localised`, otherwise the text itself.
GameObject& Button(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                   const std::string& label, ColorPaletteType color, bool localised = false) {
    GameObject& button = parent.AddChild(name);
    button.Transform().SetAnchoredPosition(position);
    button.Transform().SetSizeDelta(size);
    button.AddComponent<Image>();
    button.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color);
    // The press tint: a clear overlay that darkens while pressed.
    GameObject& image = button.AddChild("Image");
    image.Transform().Stretch();
    image.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    image.AddComponent<ClickComponent>();
    GameObject& text = button.AddChild("Label");
    text.Transform().Stretch();
    auto& t = text.AddComponent<Text>();
    t.SetText(label);
    t.SetFontSize(size.y * 0.45f);
    t.SetRaycastTarget(false);
    t.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    t.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    text.AddComponent<Theme::TextSetColorFromPaletteComponent>(ColorPaletteType::AccentElement);
    if (localised) {
        text.AddComponent<Localization::LocaleText>(label);
    }
    return button;
}

void Background(GameObject& object, ColorPaletteType color) {
    object.AddComponent<Image>();
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color);
}

constexpr ColorPaletteType GameBackgroundColor = ColorPaletteType::TopBackground;
constexpr ColorPaletteType ButtonColor = ColorPaletteType::Accent;
constexpr ColorPaletteType PanelColor = ColorPaletteType::SimpleBackground;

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
    Background(game, GameBackgroundColor);
    auto& installer = game.AddComponent<GameScreen::GameInstaller>();
    game.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(installer);
    auto& gameController = game.AddComponent<GameScreen::GameController>();
    game.AddComponent<Tindrel::GameSystem::FocusTabOnlyComponent>();
    gameController._music = "sounds/music_dreamy.ogg";

    GameObject& regions = game.AddChild("Regions");
    regions.Transform().Stretch();
    auto& layout = regions.AddComponent<GameScreen::GameScreenLayout>();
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
    layout.top = &top.Transform();
    layout.field = &field.Transform();
    layout.preview = &preview.Transform();
    layout.dial = &dial.Transform();
    layout.leftControls = &left.Transform();
    layout.rightControls = &right.Transform();

    GameScreen::GameScreenParts parts;
    parts.wordsList = &Pieces::WordsField::BuildWordsList(field);
    Pieces::DialPanel::BuildPreviewWord(preview);
    parts.dialPanel = &Pieces::DialPanel::BuildDialPanel(dial);

    GameObject& flights = game.AddChild("Flights");
    flights.Transform().Stretch();
    Pieces::DialPanel::BuildTempLettersSpawner(flights);
    Pieces::GameControls controls;
    Pieces::BuildBottomControls(left, right, flights, controls);
    Pieces::BuildTopControls(top, false, controls);
    parts.hintButton = controls.hint;
    parts.badge = controls.badge;
    parts.extra = controls.extra;
    parts.hideAnimations = controls.hideAnimations;
    gameController.SetParts(std::move(parts));

    // Back: a round icon button in the top bar's left end, as tall as the bar.
    GameObject& gameBack = top.AddChild("Back");
    gameBack.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    gameBack.Transform().SetPivot({0, 0.5f});
    gameBack.Transform().SetSizeDelta({Pieces::IconButtonSize * 0.75f, Pieces::IconButtonSize * 0.75f});
    gameBack.AddComponent<Image>("art/ui/dial.svg").SetPreserveAspect(true);
    gameBack.AddComponent<Theme::ImageSetColorFromPaletteComponent>(ButtonColor);
    GameObject& backIcon = gameBack.AddChild("Icon");
    backIcon.Transform().SetAnchors({0.22f, 0.22f}, {0.78f, 0.78f});
    backIcon.Transform().SetSizeDelta({0, 0});
    auto& icon = backIcon.AddComponent<Image>("art/ui/back.svg");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    backIcon.AddComponent<Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::AccentElement);
    GameObject& backPress = gameBack.AddChild("Image");
    backPress.Transform().Stretch();
    backPress.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    backPress.AddComponent<ClickComponent>();
    gameBack.AddComponent<OpenSelectLevelScreenByClickComponent>()._openByBack = true;
}

void BuildScreens(GameObject& screens) {
    screens.AddComponent<Tindrel::GameSystem::ScreensController>();
    screens.AddComponent<ScreensOpenerComponent>();

    auto& selectController = Screens::SelectLevel::BuildSelectLevelScreen(screens);
    selectController._music = "sounds/music_calm.ogg";
    GameObject& back = selectController.Object().AddChild("Close");
    back.AddComponent<CloseApplicationByClickComponent>()._openByBack = true;

    BuildGameScreen(screens);
}

void BuildDialogs(GameObject& dialogs) {
    dialogs.AddComponent<Tindrel::GameSystem::DialogsController>();
    dialogs.AddComponent<DialogsOpenerComponent>();

    GameObject& language = dialogs.AddChild("Language");
    language.Transform().Stretch();
    language.AddComponent<Theme::LanguageDialogController>();
    GameObject& shading = language.AddChild("Shading");
    shading.Transform().Stretch();
    shading.AddComponent<Image>();
    shading.AddComponent<ShadingDialogComponent>();

    GameObject& container = language.AddChild("Container");
    container.Transform().SetSizeDelta({800, 1300});
    container.AddComponent<CanvasGroup>();
    Background(container, PanelColor);
    container.AddComponent<MovableScalableContainerDialogComponent>();
    container.AddComponent<Tindrel::GameSystem::FocusGroupComponent>();
    const std::pair<const char*, const char*> languages[] = {{"ru", "Русский"},  {"en", "English"}, {"fr", "Français"},
                                                             {"it", "Italiano"}, {"es", "Español"}, {"pt", "Português"},
                                                             {"pl", "Polski"},   {"de", "Deutsch"}};
    float y = 500;
    for (const auto& [code, name] : languages) {
        GameObject& button = Button(container, code, {0, y}, {600, 110}, name, ButtonColor);
        button.AddComponent<Localization::ChangeLanguageComponent>(code);
        y -= 130;
    }
    GameObject& close = Button(container, "Close", {0, -560}, {400, 110}, "BUTTON.OK", ButtonColor, true);
    close.AddComponent<CloseDialogByClick>();

    Dialogs::CompleteLevel::BuildSimpleCompleteLevelDialog(dialogs);
    Dialogs::Gift::BuildGettingGiftDialog(dialogs);
    Dialogs::BuildSimpleDialog(dialogs);
}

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
    progress.Transform().SetAnchoredPosition({0, -300});
    progress.Transform().SetSizeDelta({600, 16});
    progress.AddComponent<CanvasGroup>();
    progress.AddComponent<Tindrel::GameSystem::ContainerProgressbarChangeScreenComponent>();
    GameObject& bar = progress.AddChild("Bar");
    bar.Transform().Stretch();
    bar.AddComponent<Image>().SetColor(Color{1, 1, 1, 0.8f});
}

}  // namespace Lantrove::GameSystem
