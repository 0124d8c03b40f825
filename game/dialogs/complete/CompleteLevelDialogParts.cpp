/*
 * Builds the scene objects of a level-completion dialog from shared helpers and attaches the
 * components that later animate them or take their clicks. The dialog root gets the background and
 * the layer for flying hints, while the content holds the title, cards, buttons and bonus, so
 * those scale together. A card has to exist before its medallion and bar can be placed in it. The
 * functions answer references or plain pointers into the scene they have just built, for the
 * caller to wire into its own controller; nothing is animated here.
 */
#include "game/dialogs/complete/CompleteLevelDialogParts.hpp"

#include "framework/focus/FocusDefaultComponent.hpp"
#include "framework/ui/GradientBackground.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "game/dialogs/DialogSceneParts.hpp"
#include "game/dialogs/ScaleToFitLayout.hpp"
#include "game/dialogs/complete/ButtonVideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"
#include "game/dialogs/complete/KeyboardButtonsCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel::Parts {

using namespace ::Platform::Engine;
using namespace Scene;
namespace UI = Tindrel::UI;
namespace Kit = Theme::Kit;

namespace {

// The rows share a content 1000 units wide: the buttons take 160 + 640 = 800 and the bonus with
// its hint panel 600 + 260 = 860, each before the gap between the two. The home button's side
// equals the play button's height, so both fill the row's height.
constexpr float HomeSide = 160;
constexpr Vector2 PlaySize{640, 160};
constexpr Vector2 BonusSize{600, 132};
constexpr Vector2 HintPanelSize{260, 120};

}  // namespace

CanvasGroup& Background(GameObject& dialog) {
    GameObject& background = dialog.AddChild("Background");
    Stretch(background);
    auto& group = background.AddComponent<CanvasGroup>();
    Kit::ScreenBackground(background, {0.5f, 0.4f}, 0.5f).SetRaycastTarget(true);
    // The opacity is left as it is here; the dialog's controller sets it to 0 before each show and
    // fades it in.
    return group;
}

GameObject& Content(GameObject& dialog) {
    GameObject& content = Child(dialog, "Content", DesignSize);
    // The layout gets the same size the object was made with. The two must stay equal, or the
    // scale would be worked out for a different area than the parts are placed in.
    content.AddComponent<ScaleToFitLayout>(DesignSize);
    return content;
}

RectTransform& Title(GameObject& content, const std::string& key, Vector2 size, Vector2 position) {
    GameObject& title = Child(content, "Title", size, position);
    Kit::Label(title, key, UI::FontSize::Heading + 16, ColorPaletteType::PrimaryElement, true);
    // The transform is answered because the title appears by scale, not by opacity.
    return title.Transform();
}

GameObject& Card(GameObject& content, const std::string& name, Vector2 size, Vector2 position) {
    GameObject& card = Child(content, name, size, position);
    card.AddComponent<CanvasGroup>();
    RoundedPanel(card, UI::Radius::Large);
    return card;
}

IconCompleteLevelComponent& Medallion(GameObject& card, float side, Vector2 position, ColorPaletteType simple,
                                      ColorPaletteType complete) {
    GameObject& area = Child(card, "IconArea", {side, side}, position);
    Waves(area, 1.9f);
    Pill(Part(area, "Disc"), ColorPaletteType::EmptyLetterFieldBackground);
    // The icon spans 0.16 to 0.84 of the area on both axes, so it takes 68 % of the side: 68 units
    // in an area of 100. The rest leaves the disc visible around it.
    GameObject& icon = Part(area, "Icon", {0.16f, 0.16f}, {0.84f, 0.84f});
    Picture(icon, "", simple);
    auto& component = icon.AddComponent<IconCompleteLevelComponent>();
    // The component keeps both colours because it has to return to the simple one on a reset after
    // a completed badge has changed it.
    component._simpleColor = simple;
    component._completeColor = complete;
    component.completeSound = "sounds/star.ogg";
    return component;
}

ProgressbarCompleteLevelComponent& Bar(GameObject& card, Vector2 size, Vector2 position, ColorPaletteType fill) {
    GameObject& bar = ProgressBar(card, "Bar", size, position, fill);
    // The component goes on the bar itself, since it looks for its "Fill" among this object's
    // children and shrinks this object's scale.
    auto& component = bar.AddComponent<ProgressbarCompleteLevelComponent>();
    component.progressAddSound = "sounds/pop.ogg";
    return component;
}

ButtonRow Buttons(GameObject& content, const std::string& playKey, float y) {
    ButtonRow row;
    // The row is as wide as its two buttons and the gap g between them, 800 + g. Home is centred
    // at -(640 + g) / 2 and play at (160 + g) / 2, so their outer edges meet the row's edges and
    // exactly g stays between them.
    const float width = HomeSide + UI::Space::XLarge + PlaySize.x;
    GameObject& buttons = Child(content, "Buttons", {width, PlaySize.y}, {0, y});
    buttons.AddComponent<CanvasGroup>();
    row.object = &buttons;
    GameObject& home = RoundButton(buttons, "Home", HomeSide, {-(width - HomeSide) * 0.5f, 0}, "art/ui/home.svg",
                                   ColorPaletteType::IconButtonBackground, ColorPaletteType::IconButtonElement);
    // Home has an opacity of its own, apart from the row's, so it can be faded separately from
    // play.
    row.home = &home.AddComponent<CanvasGroup>();
    home.AddComponent<OpenSelectLevelScreenByClickComponent>();
    GameObject& play = PillButton(buttons, "Play", PlaySize, {(width - PlaySize.x) * 0.5f, 0}, playKey);
    row.play = &play.AddComponent<OpenGameScreenByClickComponent>();
    row.play->place = Environment::Ads::PlaceInterstitial::StartFromCompleteDialog;
    // This relies on the pill button naming its text child "Label"; renaming it there breaks the
    // lookup here.
    row.playLabel = play.Find("Label")->GetComponent<Localization::LocaleText>();
    // The key handler sits on the row's object because it reads the opacity of the CanvasGroup
    // beside it to tell whether the buttons have appeared.
    auto& keys = buttons.AddComponent<KeyboardButtonsCompleteLevelComponent>();
    keys.play = &play;
    play.AddComponent<Tindrel::GameSystem::FocusDefaultComponent>();
    keys.home = &home;
    return row;
}

VideoBonusCompleteLevelComponent& VideoBonus(GameObject& dialog, GameObject& content, Screens::Game::GameMode mode,
                                             float y) {
    // The layer for the flights belongs to the dialog and not to the content, so it covers the
    // whole dialog and is not tied to the content's design size.
    GameObject& flights = dialog.AddChild("Flights");
    Stretch(flights);
    // The bonus stands alone in the middle; when its hints are granted it moves aside for the
    // hint counter, the two then centred together.
    const float width = BonusSize.x + UI::Space::Medium + HintPanelSize.x;
    GameObject& bonus = Child(content, "VideoBonus", BonusSize, {0, y});
    auto& component = bonus.AddComponent<VideoBonusCompleteLevelComponent>();
    component.mode = mode;
    // With a gap g the pair is 860 + g wide. The bonus moves left to -(260 + g) / 2 and the panel
    // is centred at (600 + g) / 2, which puts the pair's outer edges at equal distances from the
    // middle.
    component.besideX = -(width - BonusSize.x) * 0.5f;
    HintTokens(bonus, flights, 90);
    GameObject& button = PillButton(bonus, "Button", BonusSize, {0, 0}, "COMPLETE.VIDEO_BONUS",
                                    ColorPaletteType::SecondAccent, ColorPaletteType::SecondAccentElement);
    // The picture is a 66-unit square centred at -300 + 72.6 = -227.4, near the button's left end.
    GameObject& video = Child(button, "Video", {BonusSize.y * 0.5f, BonusSize.y * 0.5f},
                              {-BonusSize.x * 0.5f + BonusSize.y * 0.55f, 0});
    Picture(video, "art/ui/video.svg", ColorPaletteType::SecondAccentElement);
    GameObject* label = button.Find("Label");
    // The label makes room for the picture: it moves 39.6 to the right and its size becomes 600 -
    // 184.8 = 415.2 by 92.4.
    label->Transform().SetAnchoredPosition({BonusSize.y * 0.3f, 0});
    label->Transform().SetSizeDelta({BonusSize.x - BonusSize.y * 1.4f, BonusSize.y * 0.7f});
    component.button = &button.AddComponent<CanvasGroup>();
    button.AddComponent<ButtonVideoBonusCompleteLevelComponent>();
    // The panel is placed at its final position from the start; only the bonus has to move when
    // the hints are granted.
    GameObject& panel = HintPanel(content, "HintPanel", HintPanelSize, {(width - HintPanelSize.x) * 0.5f, y});
    component.hint = panel.GetComponent<Gift::GettingHintComponent>();
    return component;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel::Parts
