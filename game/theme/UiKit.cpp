/*
 * Builds interface pieces by adding a drawable and the palette setters that colour it to a game
 * object. Shape is the base: Disc, Panel and both button builders go through it, and DialogPanel
 * goes through Panel. The drawable is added before its setters, which work on a component of the
 * same object. Builders that take a parent create the child object themselves; the others decorate
 * the object they are given, so calling one twice on the same object would add its components
 * twice.
 */
#include "game/theme/UiKit.hpp"

#include "framework/ui/GradientBackground.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/theme/GradientSetColorFromPaletteComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/ShapeSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Theme::Kit {

using namespace ::Platform::Engine;
namespace UI = Tindrel::UI;

namespace {

// Stretching ties the child to the parent's rectangle, so it needs no size of its own.
GameObject& Stretched(GameObject& parent, const std::string& name) {
    GameObject& child = parent.AddChild(name);
    child.Transform().Stretch();
    return child;
}

// The design's shadow (light theme) and top edge (dark theme) of a raised shape.
void ShadowAndEdge(GameObject& object) {
    using Slot = ShapeSetColorFromPaletteComponent::Slot;
    // Two setters of one class share the object; the slot tells them apart, so neither overwrites
    // the other's colour. The callers have already added the RoundedShape that both colour.
    object.AddComponent<ShapeSetColorFromPaletteComponent>(ColorPaletteType::Shadow, Slot::Shadow);
    object.AddComponent<ShapeSetColorFromPaletteComponent>(ColorPaletteType::PanelEdge, Slot::Edge);
}

// Shared by the two labelled buttons. It returns the outer object, not the overlay, so the caller
// can hang the label beside the overlay.
GameObject& Button(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, ColorPaletteType fill,
                   bool raised) {
    GameObject& button = parent.AddChild(name);
    button.Transform().SetAnchoredPosition(position);
    button.Transform().SetSizeDelta(size);
    Shape(button, fill, UI::Radius::Full, raised);
    PressOverlay(button, UI::Radius::Full);
    return button;
}

}  // namespace

UI::GradientBackground& ScreenBackground(GameObject& object, Vector2 glowCentre, float glowRadius) {
    auto& gradient = object.AddComponent<UI::GradientBackground>();
    gradient.SetGlow(glowCentre, glowRadius);
    gradient.SetVignette(0.12f);
    using Slot = UI::GradientBackground::Slot;
    // One gradient takes three palette colours, so it gets one setter per slot.
    object.AddComponent<GradientSetColorFromPaletteComponent>(ColorPaletteType::ScreenTopBackground, Slot::Top);
    object.AddComponent<GradientSetColorFromPaletteComponent>(ColorPaletteType::ScreenBottomBackground, Slot::Bottom);
    object.AddComponent<GradientSetColorFromPaletteComponent>(ColorPaletteType::ScreenGlow, Slot::Glow);
    return gradient;
}

UI::RoundedShape& Shape(GameObject& object, ColorPaletteType color, float radius, bool raised) {
    auto& shape = object.AddComponent<UI::RoundedShape>(raised ? UI::ShapeStyle::Raised(radius)
                                                               : UI::ShapeStyle::Flat(radius));
    // The fill is coloured as an image colour, so the plain image setter serves here; only shadow
    // and edge need the shape setter.
    object.AddComponent<ImageSetColorFromPaletteComponent>(color);
    if (raised) {
        ShadowAndEdge(object);
    }
    return shape;
}

UI::RoundedShape& Cell(GameObject& object, ColorPaletteType color) {
    // The inner rim is a darker tint of the cell's own colour, so a quiet hidden cell still reads
    // as a slot on a background of nearly its colour, and it is part of the cell's one texture.
    auto& shape = object.AddComponent<UI::RoundedShape>(UI::ShapeStyle::RaisedShareWithRim(0.2f, 3, 8, 2.5f, 0.86f));
    // A cell lets pointer events through to whatever lies behind it.
    shape.SetRaycastTarget(false);
    object.AddComponent<ImageSetColorFromPaletteComponent>(color);
    ShadowAndEdge(object);
    return shape;
}

UI::RoundedShape& Disc(GameObject& object, ColorPaletteType color, bool raised) {
    return Shape(object, color, UI::Radius::Full, raised);
}

UI::RoundedShape& Panel(GameObject& object, float radius) {
    return Shape(object, ColorPaletteType::PanelBackground, radius, true);
}

UI::RoundedShape& DialogPanel(GameObject& object, float radius) {
    UI::RoundedShape& shape = Panel(object, radius);
    // The lookup needs no null check because Panel adds this setter by way of Shape. SetOpaque
    // only stores a flag, which takes effect when the setter next applies a colour.
    object.GetComponent<ImageSetColorFromPaletteComponent>()->SetOpaque(true);
    return shape;
}

GameObject& PressOverlay(GameObject& button, float radius) {
    GameObject& overlay = Stretched(button, "Image");
    // No palette setter is added to the overlay, so a theme switch has nothing here that would
    // replace the clear colour with a palette one.
    overlay.AddComponent<UI::RoundedShape>(UI::ShapeStyle::Flat(radius)).SetColor(Color{0, 0, 0, 0});
    overlay.AddComponent<GameSystem::ClickComponent>();
    return overlay;
}

Text& Label(GameObject& object, const std::string& key, float size, ColorPaletteType color, bool bold, bool localised) {
    auto& text = object.AddComponent<Text>();
    // Without localisation this stays the shown text; with it, the LocaleText added below replaces
    // it by the dictionary entry for the same key.
    text.SetText(key);
    text.SetFontSize(size);
    text.SetBold(bold);
    // The label must not catch the pointer, or it would keep clicks from the press overlay of its
    // button.
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    text.SetBestFit(true, 12);
    object.AddComponent<TextSetColorFromPaletteComponent>(color);
    if (localised) {
        object.AddComponent<Localization::LocaleText>(key);
    }
    return text;
}

GameObject& PrimaryButton(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                          const std::string& label, bool localised) {
    GameObject& button = Button(parent, name, position, size, ColorPaletteType::Accent, true);
    GameObject& text = button.AddChild("Label");
    text.Transform().SetAnchors({0, 0}, {1, 1});
    // With anchors on the parent's corners the size delta is a difference from the parent's size,
    // so negative values inset the label. A 500 x 100 button gives a label box of 440 x 70 and a
    // font size of 40.
    text.Transform().SetSizeDelta({-size.y * 0.6f, -size.y * 0.3f});
    Label(text, label, size.y * 0.4f, ColorPaletteType::AccentElement, true, localised);
    return button;
}

GameObject& SecondaryButton(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                            const std::string& label, bool localised) {
    // Unlike the primary button it is flat, so it gets neither the shadow nor the edge setter.
    GameObject& button = Button(parent, name, position, size, ColorPaletteType::EmptyLetterFieldBackground, false);
    GameObject& text = button.AddChild("Label");
    text.Transform().SetAnchors({0, 0}, {1, 1});
    text.Transform().SetSizeDelta({-size.y * 0.6f, -size.y * 0.3f});
    Label(text, label, size.y * 0.4f, ColorPaletteType::PrimaryElement, false, localised);
    return button;
}

// Sets no position: the caller places the returned button.
GameObject& IconButton(GameObject& parent, const std::string& name, float side, const std::string& icon,
                       ColorPaletteType disc, ColorPaletteType glyph) {
    GameObject& button = parent.AddChild(name);
    button.Transform().SetSizeDelta({side, side});
    Shape(button, disc, UI::Radius::Full, true);
    GameObject& picture = button.AddChild("Icon");
    // The anchors leave 24 % free on each side, so the icon box spans 52 % of the disc: 52 units
    // for a side of 100. The zero size delta keeps the box exactly on the anchors.
    picture.Transform().SetAnchors({0.24f, 0.24f}, {0.76f, 0.76f});
    picture.Transform().SetSizeDelta({0, 0});
    auto& image = picture.AddComponent<Image>(icon);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // This setter sits on the child, apart from the disc's setter on the button, so glyph and disc
    // take different palette colours.
    picture.AddComponent<ImageSetColorFromPaletteComponent>(glyph);
    // Added after the icon, which ignores the pointer, so the overlay receives the click over the
    // whole disc.
    PressOverlay(button, UI::Radius::Full);
    return button;
}

UI::RoundedShape& FocusRing(GameObject& ring, float width) {
    auto& shape = ring.AddComponent<UI::RoundedShape>(UI::ShapeStyle::Ring(UI::Radius::Full, width));
    // The ring surrounds a control and must not take the clicks meant for it.
    shape.SetRaycastTarget(false);
    ring.AddComponent<ImageSetColorFromPaletteComponent>(ColorPaletteType::FocusRing);
    return shape;
}

}  // namespace Lantrove::Theme::Kit
