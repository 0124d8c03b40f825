/*
 * Builds the recurring pieces of dialog scenes out of game objects. Two ways of placing a child
 * carry the rest: a fixed size at an offset, or a share of the parent given by anchors. Texts,
 * pictures, shapes and buttons are put on such objects and coloured by palette type, and the hint
 * panel and the hint tokens are assembled from them. Pictures and labels give up raycasts, so they
 * do not take presses meant for the controls under them.
 */
#include "game/dialogs/DialogSceneParts.hpp"

#include "framework/animations/SimpleWaveComponent.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "framework/animations/WaveSpawnerInstaller.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "game/dialogs/gift/GettingHintComponent.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/extra/HintExtraBadgeComponent.hpp"
#include "game/screen/extra/TempHintSpawnerExtraBadgeComponent.hpp"
#include "game/screen/extra/TempHintSpawnerInstaller.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/PaletteWave.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Dialogs::Scene {

using namespace ::Platform::Engine;
namespace UI = Tindrel::UI;

// Anchors on opposite corners with a zero size delta make the object follow its parent's
// rectangle, whatever size that takes later.
void Stretch(GameObject& object) {
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetSizeDelta({0, 0});
}

GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetSizeDelta(size);
    child.Transform().SetAnchoredPosition(position);
    return child;
}

// Sizes the child as a share of the parent: {0.2, 0.2} to {0.8, 0.8} covers the middle 60 percent
// each way. The zero size delta adds nothing to that span.
GameObject& Part(GameObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    GameObject& child = parent.AddChild(name);
    child.Transform().SetAnchors(min, max);
    child.Transform().SetSizeDelta({0, 0});
    return child;
}

Image& Picture(GameObject& object, const std::string& sprite, ColorPaletteType color, float alpha) {
    auto& image = object.AddComponent<Image>(sprite);
    // Without a sprite there are no proportions to keep, so the plain fill takes the whole
    // rectangle.
    image.SetPreserveAspect(!sprite.empty());
    image.SetRaycastTarget(false);
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color).SetAlpha(alpha);
    return image;
}

Text& Label(GameObject& object, float size, ColorPaletteType color, bool bold, bool wrap) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetRaycastTarget(false);
    text.SetWordWrap(wrap);
    // Best fit may shrink a long text to a third of the size, so 60 goes no lower than 20.
    text.SetBestFit(true, size / 3);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    object.AddComponent<Theme::TextSetColorFromPaletteComponent>(color);
    return text;
}

Text& LocalLabel(GameObject& object, const std::string& key, float size, ColorPaletteType color, bool bold, bool wrap) {
    Text& text = Label(object, size, color, bold, wrap);
    object.AddComponent<Localization::LocaleText>(key);
    return text;
}

// The shape goes on a child of its own, so call this before adding content: later siblings are
// drawn over it.
void RoundedPanel(GameObject& object, float radius) {
    GameObject& panel = object.AddChild("Panel");
    Stretch(panel);
    Theme::Kit::DialogPanel(panel, radius);
}

void InsetCard(GameObject& object, float radius, ColorPaletteType color) {
    GameObject& card = object.AddChild("Card");
    Stretch(card);
    Theme::Kit::Shape(card, color, radius, false).SetRaycastTarget(false);
}

void Pill(GameObject& object, ColorPaletteType color) {
    Theme::Kit::Shape(object, color, UI::Radius::Full, false).SetRaycastTarget(false);
}

GameObject& PillButton(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                       const std::string& key, ColorPaletteType color, ColorPaletteType labelColor) {
    GameObject& button = Child(parent, name, size, position);
    Theme::Kit::Shape(button, color, UI::Radius::Full, true);
    Theme::Kit::PressOverlay(button, UI::Radius::Full);
    // Half the height is left free across the width, a quarter at each round end: a 400 by 100
    // button gets a 350 by 70 label with text of size 40.
    GameObject& label = Child(button, "Label", {size.x - size.y * 0.5f, size.y * 0.7f});
    Theme::Kit::Label(label, key, size.y * 0.4f, labelColor, true);
    return button;
}

GameObject& RoundButton(GameObject& parent, const std::string& name, float side, Vector2 position,
                        const std::string& icon, ColorPaletteType color, ColorPaletteType iconColor) {
    GameObject& button = Theme::Kit::IconButton(parent, name, side, icon, color, iconColor);
    button.Transform().SetAnchoredPosition(position);
    return button;
}

GameObject& ProgressBar(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                        ColorPaletteType fill, ColorPaletteType track) {
    GameObject& bar = Child(parent, name, size, position);
    Pill(bar, track);
    // Both horizontal anchors start at 0, so the fill has no width at first; moving the right one
    // to 0.4 would cover 40 percent of the track.
    Pill(Part(bar, "Fill", {0, 0}, {0, 1}), fill);
    return bar;
}

GameObject& Waves(GameObject& parent, float factor) {
    GameObject& waves = Part(parent, "Waves");
    // The function dresses one wave. It captures nothing, so it can run after Waves has returned.
    auto& installer = waves.AddComponent<Tindrel::Animations::WaveSpawnerInstaller<Theme::PaletteWave>>(
            [](GameObject& wave) {
                wave.AddComponent<Image>(Circle).SetRaycastTarget(false);
                wave.AddComponent<Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::Accent);
                wave.AddComponent<Tindrel::Animations::SimpleWaveComponent<Theme::PaletteWave>>();
            },
            2);
    // The context gets its installer before the spawner beneath it is made.
    waves.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(installer);
    // Centres the spawner on the parent and scales it by the factor: 1 gives anchors 0 to 1, and 2
    // gives -0.5 to 1.5, twice the parent's size.
    const float lo = 0.5f - factor * 0.5f;
    const float hi = 0.5f + factor * 0.5f;
    GameObject& spawner = Part(waves, "Spawner", {lo, lo}, {hi, hi});
    spawner.AddComponent<Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>>(Circle, nullptr);
    return spawner;
}

GameObject& HintPanel(GameObject& parent, const std::string& name, Vector2 size, Vector2 position) {
    GameObject& panel = Child(parent, name, size, position);
    panel.AddComponent<CanvasGroup>();
    RoundedPanel(panel, UI::Radius::Full);
    const float side = size.y * 0.8f;
    GameObject& counter = Child(panel, "Counter", {size.x - size.y * 0.3f, size.y});
    // Burst, disc and icon share one centre and are added from back to front. For a 300 by 100
    // panel the side is 80 and the centre lies at -110 + 5 = -105, which leaves 5 between the disc
    // and the panel's left edge. Change the offset in all three together.
    Waves(Child(counter, "Burst", {side, side}, {-(size.x - side) * 0.5f + size.y * 0.05f, 0}), 2.0f);
    Pill(Child(counter, "Disc", {side, side}, {-(size.x - side) * 0.5f + size.y * 0.05f, 0}),
         ColorPaletteType::StarBackground);
    Picture(Child(counter, "Icon", {side * 0.6f, side * 0.6f}, {-(size.x - side) * 0.5f + size.y * 0.05f, 0}),
            "art/ui/hint.svg", ColorPaletteType::StarElement);
    // Fills the room right of the disc: in the same panel it is 190 wide around 40, from -55 to
    // 135, which is the counter's right edge.
    GameObject& count = Child(counter, "Count", {size.x - side - size.y * 0.3f, size.y * 0.8f}, {side * 0.5f, 0});
    Label(count, size.y * 0.5f, ColorPaletteType::PrimaryElement, true);
    auto& hints = counter.AddComponent<Screens::Game::Components::Buttons::Hint::CountHintsComponent>();
    hints.showAd = false;
    hints.addHintSound = "sounds/coin.ogg";
    panel.AddComponent<Gift::GettingHintComponent>();
    return panel;
}

void HintTokens(GameObject& owner, GameObject& flights, float side) {
    namespace Extra = Screens::Game::Components::Extra;
    auto& tokens = owner.AddComponent<Extra::TempHintSpawnerInstaller>(
            [](GameObject& token) {
                token.AddComponent<CanvasGroup>();
                Picture(token, Circle, ColorPaletteType::StarBackground);
                // The icon keeps to the middle 60 percent, so the disc shows as a rim at whatever
                // size the token has.
                Picture(Part(token, "Icon", {0.2f, 0.2f}, {0.8f, 0.8f}), "art/ui/hint.svg",
                        ColorPaletteType::StarElement);
                token.AddComponent<Extra::HintExtraBadgeComponent>();
            },
            &flights);
    owner.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(tokens);
    Child(owner, "Spawner", {side, side}).AddComponent<Extra::TempHintSpawnerExtraBadgeComponent>();
}

}  // namespace Lantrove::GameSystem::Dialogs::Scene
