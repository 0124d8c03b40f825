#pragma once
// The design's pieces, built from the framework's shapes and coloured from the palette: screen
// backgrounds, panels, primary and secondary buttons, round icon buttons, labels, tiles and the
// keyboard focus ring. Every screen and dialog builds its look from these, so the look changes
// in one place. Sizes are reference canvas units (1080 x 1920); the named sizes are in
// framework/ui/ShapeStyle.hpp (Tindrel::UI::Radius, Space, FontSize, Size).
//
// Buttons follow one shape: the button object carries the fill (a RoundedShape) and gets the
// behaviour; its child "Image" is the press overlay (same shape, clear, darkening while pressed,
// with the ClickComponent that scales the button on press and hover and passes the click up);
// its child "Label" or "Icon" shows what it does. Automation clicks ".../<button>/Image".
#include "framework/ui/ShapeStyle.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/engine/Math.hpp"

#include <string>

namespace Platform::Engine {
class GameObject;
class Text;
}  // namespace Platform::Engine
namespace Tindrel::UI {
class GradientBackground;
class RoundedShape;
}  // namespace Tindrel::UI

namespace Lantrove::Theme::Kit {

using ::Platform::Engine::GameObject;
using ::Platform::Engine::Vector2;

// The gradient of a screen (top and bottom from the palette, the glow where the eye rests:
// shares of width and height from the top) on the object, which should cover the whole canvas.
Tindrel::UI::GradientBackground& ScreenBackground(GameObject& object, Vector2 glowCentre = {0.5f, 0.62f},
                                                  float glowRadius = 0.42f);

// A rounded shape of a palette colour on the object; raised adds the soft shadow (light theme)
// and the light top edge (dark theme) from the palette.
Tindrel::UI::RoundedShape& Shape(GameObject& object, ColorPaletteType color, float radius, bool raised = true);
// A letter cell of the word field or the preview: a rounded square (corners 20 % of its side,
// whatever size it takes) with a small soft shadow and the light top edge.
Tindrel::UI::RoundedShape& Cell(GameObject& object, ColorPaletteType color);
// A disc of a palette colour (a dial tile, a round control); raised as Shape.
Tindrel::UI::RoundedShape& Disc(GameObject& object, ColorPaletteType color, bool raised = true);
// A dialog or card panel: raised, large corners, the panel colour.
Tindrel::UI::RoundedShape& Panel(GameObject& object, float radius = Tindrel::UI::Radius::Large);
// The same panel at full opacity, for a dialog over a screen: the panel colour lets the
// background through a little, and the dial's letters under it would show as ghosts.
Tindrel::UI::RoundedShape& DialogPanel(GameObject& object, float radius = Tindrel::UI::Radius::Large);

// The press overlay of a button (child "Image", stretched, clear, same corners).
GameObject& PressOverlay(GameObject& button, float radius);

// A label on the object: centred, best fit down to 12 units, bold or regular, a palette colour;
// `key` localised when `localised`, otherwise the text itself.
::Platform::Engine::Text& Label(GameObject& object, const std::string& key, float size, ColorPaletteType color,
                                bool bold = true, bool localised = true);

// A pill button in the accent colour with a bold label in the accent's element colour, at
// `position` with `size` (parent-centred anchors).
GameObject& PrimaryButton(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                          const std::string& label, bool localised = true);
// The quieter button: the panel colour, the label in the primary element colour.
GameObject& SecondaryButton(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                            const std::string& label, bool localised = true);
// A round icon button (a disc with an icon from assets/art/ui) of `side`.
GameObject& IconButton(GameObject& parent, const std::string& name, float side, const std::string& icon,
                       ColorPaletteType disc = ColorPaletteType::IconButtonBackground,
                       ColorPaletteType glyph = ColorPaletteType::IconButtonElement);

// The keyboard focus ring on the object (the focus navigator places it around the focused
// control, a little larger): a pill ring of the focus colour, `width` wide.
Tindrel::UI::RoundedShape& FocusRing(GameObject& ring, float width = 8);

}  // namespace Lantrove::Theme::Kit
