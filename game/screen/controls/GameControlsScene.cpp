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
#include "game/system/ClickComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/PaletteWave.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <string>

namespace Lantrove::GameSystem::Screens::Game::Components {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;
using Theme::ImageSetColorFromPaletteComponent;
using Theme::TextSetColorFromPaletteComponent;

namespace {

constexpr const char* Circle = "art/ui/dial.svg";
// How far the bottom controls drop when a level completes.
constexpr float HideDropY = 420;

void Stretch(GameObject& object) {
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetSizeDelta({0, 0});
}

GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {0, 0}) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetSizeDelta(size);
    child.Transform().SetAnchoredPosition(position);
    return child;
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

// The press overlay of a button: a clear shape over the whole button that darkens while
// pressed and passes the click to the button's root.
void PressOverlay(GameObject& button, const std::string& shape) {
    GameObject& overlay = button.AddChild("Image");
    Stretch(overlay);
    auto& image = overlay.AddComponent<Image>(shape);
    image.SetColor(Color{0, 0, 0, 0});
    overlay.AddComponent<ClickComponent>();
}

// A round icon button: an accent disc, the press overlay, the icon in the accent's element
// colour. The behaviour goes on the answer.
GameObject& RoundButton(GameObject& parent, const std::string& name, const std::string& icon) {
    GameObject& button = Child(parent, name, {IconButtonSize, IconButtonSize});
    GameObject& disc = button.AddChild("Disc");
    Stretch(disc);
    Picture(disc, Circle, ColorPaletteType::Accent);
    PressOverlay(button, Circle);
    GameObject& picture = Child(button, "Icon", {IconButtonSize * 0.56f, IconButtonSize * 0.56f});
    Picture(picture, icon, ColorPaletteType::AccentElement);
    return button;
}

// A wave context under `parent`: the pool of waves and one spawner of `size`, drawn where the
// context sits among its siblings.
void Waves(GameObject& parent, float size, float sizeFactor) {
    GameObject& waves = Child(parent, "Waves", {size, size});
    auto& installer = waves.AddComponent<Tindrel::Animations::WaveSpawnerInstaller<Theme::PaletteWave>>(
            [](GameObject& wave) {
                wave.AddComponent<Image>(Circle).SetRaycastTarget(false);
                wave.AddComponent<ImageSetColorFromPaletteComponent>(ColorPaletteType::Accent);
                wave.AddComponent<Tindrel::Animations::SimpleWaveComponent<Theme::PaletteWave>>();
            },
            2);
    waves.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(installer);
    GameObject& spawner = Child(waves, "Spawner", {size * sizeFactor, size * sizeFactor});
    spawner.AddComponent<Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>>(Circle, nullptr);
}

}  // namespace

Buttons::Hint::HintGameButtonComponent& BuildHintButton(GameObject& parent) {
    GameObject& button = RoundButton(parent, "Hint", "art/ui/hint.svg");
    auto& behaviour = button.AddComponent<Buttons::Hint::HintGameButtonComponent>();
    button.AddComponent<HideAnimation::MoveYHideAnimationGameComponent>(HideDropY);

    // The count badge on the upper right, with its waves behind it.
    const float badgeSize = IconButtonSize * 0.46f;
    GameObject& badge =
            Child(button, "Badge", {badgeSize, badgeSize}, {IconButtonSize * 0.36f, IconButtonSize * 0.36f});
    Waves(badge, badgeSize, 2.4f);
    GameObject& disc = badge.AddChild("Disc");
    Stretch(disc);
    Picture(disc, Circle, ColorPaletteType::SecondAccent);
    GameObject& count = badge.AddChild("Count");
    Stretch(count);
    Label(count, badgeSize * 0.56f, ColorPaletteType::SecondAccentElement);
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
                GameObject& icon = token.AddChild("Icon");
                icon.Transform().SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
                icon.Transform().SetSizeDelta({0, 0});
                Picture(icon, "art/ui/hint.svg", ColorPaletteType::StarElement);
                token.AddComponent<Extra::HintExtraBadgeComponent>();
            },
            &flights);
    meter.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(tokens);
    auto& behaviour = meter.AddComponent<Extra::ExtraBadgeContainerComponent>();
    meter.AddComponent<HideAnimation::ScaleHideAnimationGameComponent>();

    Waves(meter, ExtraMeterSize, 1.9f);
    GameObject& disc = meter.AddChild("Disc");
    Stretch(disc);
    Picture(disc, Circle, ColorPaletteType::SimpleBackground);
    // The bar: a violet pie filled clockwise from the top, under an inner disc, so it reads as
    // a ring around the number.
    Picture(Child(meter, "Track", {ExtraMeterSize * 0.9f, ExtraMeterSize * 0.9f}), Circle, ColorPaletteType::Divider);
    GameObject& bar = Child(meter, "Bar", {ExtraMeterSize * 0.9f, ExtraMeterSize * 0.9f});
    Image& fill = Picture(bar, Circle, ColorPaletteType::ExtraLetterFieldBackground);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Radial360);
    fill.SetFillOrigin(Image::FillOrigin::Top);
    fill.SetFillAmount(0);
    bar.AddComponent<Extra::ProgressbarExtraBadgeComponent>();
    GameObject& inner = Child(meter, "Inner", {ExtraMeterSize * 0.7f, ExtraMeterSize * 0.7f});
    Picture(inner, Circle, ColorPaletteType::SimpleBackground);
    GameObject& number = Child(meter, "Text", {ExtraMeterSize * 0.6f, ExtraMeterSize * 0.4f});
    Label(number, ExtraMeterSize * 0.3f, ColorPaletteType::ExtraLetterFieldBackground);
    number.AddComponent<Extra::TextExtraBadgeComponent>();
    // The token starts over the number, at the hint badge's size.
    Child(meter, "Spawner", {ExtraMeterSize * 0.5f, ExtraMeterSize * 0.5f})
            .AddComponent<Extra::TempHintSpawnerExtraBadgeComponent>();
    // A tap anywhere on the meter explains extra words.
    GameObject& info = meter.AddChild("Info");
    Stretch(info);
    info.AddComponent<Image>(Circle).SetColor(Color{0, 0, 0, 0});
    info.AddComponent<ClickComponent>();
    meter.AddComponent<Extra::ExtraInfoComponent>();
    return behaviour;
}

Badge::BadgeContainerGameComponent& BuildTitleBadge(GameObject& parent) {
    GameObject& badge = Child(parent, "Badge", {BadgeWidth, BadgeHeight});
    auto& behaviour = badge.AddComponent<Badge::BadgeContainerGameComponent>();
    badge.AddComponent<HideAnimation::ScaleHideAnimationGameComponent>();

    // A pill: a bar between two discs of the panel colour.
    const float h = BadgeHeight;
    GameObject& body = Child(badge, "Panel", {BadgeWidth - h, h});
    Picture(body, "", ColorPaletteType::SimpleBackground);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& end = Child(badge, side < 0 ? "Left" : "Right", {h, h}, {side * (BadgeWidth - h) * 0.5f, 0});
        Picture(end, Circle, ColorPaletteType::SimpleBackground);
    }
    const float iconSize = h * 0.74f;
    GameObject& icon = Child(badge, "Icon", {iconSize, iconSize}, {-BadgeWidth * 0.5f + h * 0.55f, 0});
    Picture(icon, "", ColorPaletteType::Accent);
    icon.AddComponent<Badge::IconBadgeGameComponent>();

    const float textLeft = h * 1.05f;
    const float textWidth = BadgeWidth - textLeft - h * 0.45f;
    GameObject& title = Child(badge, "Title", {textWidth, h * 0.46f},
                              {-BadgeWidth * 0.5f + textLeft + textWidth * 0.5f, h * 0.12f});
    Label(title, h * 0.3f, ColorPaletteType::PrimaryElement);
    title.AddComponent<Localization::LocaleText>();
    title.AddComponent<Badge::TitleBadgeGameComponent>();

    const Vector2 trackPosition{-BadgeWidth * 0.5f + textLeft + textWidth * 0.5f, -h * 0.24f};
    GameObject& track = Child(badge, "Track", {textWidth, h * 0.1f}, trackPosition);
    Picture(track, "", ColorPaletteType::Divider);
    GameObject& progress = Child(badge, "Progress", {textWidth, h * 0.1f}, trackPosition);
    Image& bar = Picture(progress, "", ColorPaletteType::Accent);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillOrigin(Image::FillOrigin::Left);
    progress.AddComponent<Badge::ProgressBadgeGameComponent>();
    return behaviour;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components
