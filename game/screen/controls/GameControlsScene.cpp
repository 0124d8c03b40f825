#include "game/screen/controls/GameControlsScene.hpp"

#include "framework/animations/ShowHideAnimation.hpp"
#include "framework/animations/SimpleWaveComponent.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "framework/animations/WaveSpawnerInstaller.hpp"
#include "game/screen/badge/BadgeContainerGameComponent.hpp"
#include "game/screen/badge/IconBadgeGameComponent.hpp"
#include "game/screen/badge/ProgressBadgeGameComponent.hpp"
#include "game/screen/badge/TitleBadgeGameComponent.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/controls/DebugCheatGameButtonComponent.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/controls/ShuffleGameButtonComponent.hpp"
#include "game/screen/controls/VideoHintComponent.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/extra/ExtraInfoComponent.hpp"
#include "game/screen/extra/HintExtraBadgeComponent.hpp"
#include "game/screen/extra/ProgressbarExtraBadgeComponent.hpp"
#include "game/screen/extra/TempHintSpawnerExtraBadgeComponent.hpp"
#include "game/screen/extra/TempHintSpawnerInstaller.hpp"
#include "game/screen/extra/TextExtraBadgeComponent.hpp"
#include "game/screen/hide/MoveYHideAnimationGameComponent.hpp"
#include "game/screen/hide/ScaleHideAnimationGameComponent.hpp"
#include "game/screen/tutorial/TutorialBuilder.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/PaletteWave.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "framework/layout/AspectRatioFitParrentWithPadding.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <string>
#include <utility>

namespace Lantrove::GameSystem::Screens::Game::Components {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;
using Theme::ImageSetColorFromPaletteComponent;
using Theme::TextSetColorFromPaletteComponent;

namespace {

constexpr const char* Circle = "art/ui/dial.svg";
// How far the bottom controls drop when a level completes.
constexpr float HideDropY = 420;

GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {0, 0}) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetSizeDelta(size);
    child.Transform().SetAnchoredPosition(position);
    return child;
}

// A child over a share of its parent: anchors from `min` to `max` (fractions of the parent,
// may reach outside it), so it follows whatever size the parent takes.
GameObject& Part(GameObject& parent, const std::string& name, Vector2 min = {0, 0}, Vector2 max = {1, 1}) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetAnchors(min, max);
    child.Transform().SetSizeDelta({0, 0});
    return child;
}

// A square centred on (x, y) with the side `side`, all as fractions of the parent.
GameObject& Square(GameObject& parent, const std::string& name, float x, float y, float side) {
    return Part(parent, name, {x - side * 0.5f, y - side * 0.5f}, {x + side * 0.5f, y + side * 0.5f});
}

// The body of a control: the largest rectangle of `ratio` (width over height) centred in the
// control's rectangle, so the control may be given any size and keeps its shape.
GameObject& Body(GameObject& control, float ratio) {
    GameObject& body = Part(control, "Body");
    body.AddComponent<Tindrel::UI::AspectRatioFitParrentWithPadding>(ratio, 0.0f);
    return body;
}

Image& Picture(GameObject& object, const std::string& sprite, ColorPaletteType color, float alpha = 1,
               bool raycast = false) {
    auto& image = object.AddComponent<Image>(sprite);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(raycast);
    auto& setter = object.AddComponent<ImageSetColorFromPaletteComponent>(color);
    setter.SetAlpha(alpha);
    return image;
}

Text& Label(GameObject& object, float size, ColorPaletteType color, bool bold = true) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    text.SetBestFit(true, 12);
    object.AddComponent<TextSetColorFromPaletteComponent>(color);
    return text;
}

// A round icon button: a raised accent disc, the icon in the accent's element colour, the
// press overlay (the design's round overlay, which darkens while pressed and passes the click
// to the button's root) on top. The behaviour goes on the answer, the parts on its Body.
GameObject& RoundButton(GameObject& parent, const std::string& name, const std::string& icon) {
    GameObject& button = Child(parent, name, {IconButtonSize, IconButtonSize});
    GameObject& body = Body(button, 1);
    Theme::Kit::Disc(Part(body, "Disc"), ColorPaletteType::Accent).SetRaycastTarget(false);
    Picture(Square(body, "Icon", 0.5f, 0.5f, 0.52f), icon, ColorPaletteType::AccentElement);
    Theme::Kit::PressOverlay(body, Tindrel::UI::Radius::Full);
    return button;
}

// A wave context over `parent`: the pool of waves and one spawner `factor` times the parent's
// size, drawn where the context sits among its siblings.
void Waves(GameObject& parent, float factor) {
    GameObject& waves = Part(parent, "Waves");
    auto& installer = waves.AddComponent<Tindrel::Animations::WaveSpawnerInstaller<Theme::PaletteWave>>(
            [](GameObject& wave) {
                wave.AddComponent<Image>(Circle).SetRaycastTarget(false);
                wave.AddComponent<ImageSetColorFromPaletteComponent>(ColorPaletteType::Accent);
                wave.AddComponent<Tindrel::Animations::SimpleWaveComponent<Theme::PaletteWave>>();
            },
            2);
    waves.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(installer);
    Square(waves, "Spawner", 0.5f, 0.5f, factor)
            .AddComponent<Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>>(Circle, nullptr);
}

}  // namespace

Buttons::Hint::HintGameButtonComponent& BuildHintButton(GameObject& parent) {
    GameObject& button = RoundButton(parent, "Hint", "art/ui/hint.svg");
    auto& behaviour = button.AddComponent<Buttons::Hint::HintGameButtonComponent>();
    button.AddComponent<HideAnimation::MoveYHideAnimationGameComponent>(HideDropY);

    // The count badge on the upper right, with its waves behind it.
    GameObject& badge = Square(*button.Find("Body"), "Badge", 0.86f, 0.86f, 0.46f);
    Waves(badge, 2.4f);
    Theme::Kit::Disc(Part(badge, "Disc"), ColorPaletteType::SecondAccent).SetRaycastTarget(false);
    Label(Part(badge, "Count"), IconButtonSize * 0.26f, ColorPaletteType::SecondAccentElement);
    badge.AddComponent<Buttons::Hint::CountHintsComponent>().addHintSound = "sounds/coin.ogg";
    return behaviour;
}

Buttons::VideoHint::VideoHintComponent& BuildVideoHintButton(GameObject& parent) {
    GameObject& button = RoundButton(parent, "VideoHint", "art/ui/video.svg");
    button.AddComponent<CanvasGroup>();
    button.AddComponent<Tindrel::Animations::ShowHideAnimation>();
    auto& behaviour = button.AddComponent<Buttons::VideoHint::VideoHintComponent>();
    button.AddComponent<HideAnimation::MoveYHideAnimationGameComponent>(HideDropY);
    return behaviour;
}

Buttons::ShuffleGameButtonComponent& BuildShuffleButton(GameObject& parent) {
    GameObject& button = RoundButton(parent, "Shuffle", "art/ui/shuffle.svg");
    auto& behaviour = button.AddComponent<Buttons::ShuffleGameButtonComponent>();
    button.AddComponent<HideAnimation::MoveYHideAnimationGameComponent>(HideDropY);
    return behaviour;
}

Buttons::DebugCheatGameButtonComponent& BuildDebugCheatButton(GameObject& parent) {
    GameObject& button = RoundButton(parent, "DebugCheat", "art/ui/check.svg");
    return button.AddComponent<Buttons::DebugCheatGameButtonComponent>();
}

Extra::ExtraBadgeContainerComponent& BuildExtraMeter(GameObject& parent, GameObject& flights) {
    GameObject& meter = Child(parent, "Extra", {ExtraMeterSize, ExtraMeterSize});
    meter.AddComponent<CanvasGroup>();
    auto& tokens = meter.AddComponent<Extra::TempHintSpawnerInstaller>(
            [](GameObject& token) {
                token.AddComponent<CanvasGroup>();
                Picture(token, Circle, ColorPaletteType::StarBackground);
                Picture(Square(token, "Icon", 0.5f, 0.5f, 0.6f), "art/ui/hint.svg", ColorPaletteType::StarElement);
                token.AddComponent<Extra::HintExtraBadgeComponent>();
            },
            &flights);
    meter.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(tokens);
    auto& behaviour = meter.AddComponent<Extra::ExtraBadgeContainerComponent>();
    meter.AddComponent<HideAnimation::ScaleHideAnimationGameComponent>();

    GameObject& body = Body(meter, 1);
    Waves(body, 1.9f);
    Theme::Kit::Disc(Part(body, "Disc"), ColorPaletteType::SimpleBackground).SetRaycastTarget(false);
    // The bar: a violet pie filled clockwise from the top over a quiet track, under an inner
    // disc, so it reads as a ring around the number.
    Theme::Kit::Disc(Square(body, "Track", 0.5f, 0.5f, 0.9f), ColorPaletteType::Divider, false).SetRaycastTarget(false);
    GameObject& bar = Square(body, "Bar", 0.5f, 0.5f, 0.9f);
    Image& fill = Picture(bar, Circle, ColorPaletteType::ExtraLetterFieldBackground);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Radial360);
    fill.SetFillOrigin(Image::FillOrigin::Top);
    fill.SetFillAmount(0);
    bar.AddComponent<Extra::ProgressbarExtraBadgeComponent>();
    Theme::Kit::Disc(Square(body, "Inner", 0.5f, 0.5f, 0.7f), ColorPaletteType::SimpleBackground, false)
            .SetRaycastTarget(false);
    GameObject& number = Part(body, "Text", {0.2f, 0.3f}, {0.8f, 0.7f});
    Label(number, ExtraMeterSize * 0.3f, ColorPaletteType::ExtraLetterFieldBackground);
    number.AddComponent<Extra::TextExtraBadgeComponent>();
    // The token starts over the number, at the size of the hint button's count badge.
    Square(body, "Spawner", 0.5f, 0.5f, 0.5f).AddComponent<Extra::TempHintSpawnerExtraBadgeComponent>();
    // A tap anywhere on the meter explains extra words.
    GameObject& info = Part(body, "Info");
    info.AddComponent<Tindrel::UI::RoundedShape>(Tindrel::UI::ShapeStyle::Flat(Tindrel::UI::Radius::Full))
            .SetColor(Color{0, 0, 0, 0});
    info.AddComponent<ClickComponent>();
    meter.AddComponent<Extra::ExtraInfoComponent>();
    return behaviour;
}

Badge::BadgeContainerGameComponent& BuildTitleBadge(GameObject& parent) {
    GameObject& badge = Child(parent, "Badge", {BadgeWidth, BadgeHeight});
    auto& behaviour = badge.AddComponent<Badge::BadgeContainerGameComponent>();
    badge.AddComponent<HideAnimation::ScaleHideAnimationGameComponent>();
    GameObject& body = Body(badge, BadgeWidth / BadgeHeight);

    // A raised pill of the panel colour (h is the height's share of the width).
    const float h = BadgeHeight / BadgeWidth;
    Theme::Kit::Shape(Part(body, "Panel"), ColorPaletteType::SimpleBackground, Tindrel::UI::Radius::Full)
            .SetRaycastTarget(false);
    GameObject& icon = Part(body, "Icon", {h * 0.18f, 0.13f}, {h * 0.92f, 0.87f});
    Picture(icon, "", ColorPaletteType::Accent);
    icon.AddComponent<Badge::IconBadgeGameComponent>();

    const float left = h * 1.05f;
    const float right = 1 - h * 0.45f;
    GameObject& title = Part(body, "Title", {left, 0.4f}, {right, 0.86f});
    Label(title, BadgeHeight * 0.3f, ColorPaletteType::PrimaryElement);
    title.AddComponent<Localization::LocaleText>();
    title.AddComponent<Badge::TitleBadgeGameComponent>();

    Theme::Kit::Shape(Part(body, "Track", {left, 0.21f}, {right, 0.31f}), ColorPaletteType::Divider,
                      Tindrel::UI::Radius::Full, false)
            .SetRaycastTarget(false);
    // The fill is a pill of its own that ends where the share does: round at both ends.
    GameObject& progress = Part(body, "Progress", {left, 0.21f}, {right, 0.31f});
    Theme::Kit::Shape(Part(progress, "Fill", {0, 0}, {0, 1}), ColorPaletteType::Accent, Tindrel::UI::Radius::Full,
                      false)
            .SetRaycastTarget(false);
    progress.AddComponent<Badge::ProgressBadgeGameComponent>();
    return behaviour;
}

namespace {

// Stretches a built control over its cell (anchors as shares of the cell's parent).
template <class T>
T& Place(T& control, Vector2 min, Vector2 max) {
    control.Transform().SetAnchors(min, max);
    control.Transform().SetSizeDelta({0, 0});
    control.Transform().SetAnchoredPosition({0, 0});
    return control;
}

void AddHide(GameControls& controls, const GameObject& object) {
    if (auto* hide = object.GetComponent<HideAnimation::BaseHideAnimationGameComponent>()) {
        controls.hideAnimations.push_back(hide);
    }
}

}  // namespace

void BuildBottomControls(GameObject& left, GameObject& right, GameObject& leftUpper, GameObject& rightUpper,
                         GameObject& flights, GameControls& controls) {
    constexpr Vector2 Min{0, 0}, Max{1, 1};
    controls.extra = &Place(BuildExtraMeter(leftUpper, flights), Min, Max);
    controls.shuffle = &Place(BuildShuffleButton(left), Min, Max);
    controls.videoHint = &Place(BuildVideoHintButton(rightUpper), Min, Max);
    controls.hint = &Place(BuildHintButton(right), Min, Max);
    // The tutorial hand over the hint button, its fingertip on the button's centre.
    controls.hint->SetTutorial(&Common::BuildTutorialPointer(controls.hint->Object()));
    for (const Component* control :
         {static_cast<const Component*>(controls.extra), static_cast<const Component*>(controls.shuffle),
          static_cast<const Component*>(controls.videoHint), static_cast<const Component*>(controls.hint)}) {
        AddHide(controls, control->Object());
    }
}

void BuildTopControls(GameObject& top, bool withDebugCheat, GameControls& controls) {
    controls.badge = &Place(BuildTitleBadge(top), {0.17f, 0.05f}, {0.83f, 0.95f});
    AddHide(controls, controls.badge->Object());
    if (withDebugCheat) {
        controls.debugCheat = &Place(BuildDebugCheatButton(top), {0.86f, 0.15f}, {1, 0.85f});
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components
