#pragma once
// The pieces the dialogs' scene builders are made of, sized in the 1080x1920 reference units:
// plain children, palette-coloured pictures and labels, and the design's shapes from the theme's
// kit (raised rounded panels, pill and round buttons with the press overlay, pill progress
// bars, round badges), and a wave context. Every colour is a palette type and every text a
// dictionary key (or set by a component), so the pieces follow the theme and language.
#include "game/theme/palette/ColorPaletteGame.hpp"
#include "platform/engine/Math.hpp"

#include <string>

namespace Platform::Engine {
class GameObject;
class Text;
class Image;
}  // namespace Platform::Engine

namespace Lantrove::GameSystem::Dialogs::Scene {

using ::Platform::Engine::GameObject;
using ::Platform::Engine::Vector2;
using Theme::ColorPaletteType;

inline constexpr const char* Circle = "art/ui/dial.svg";

// Anchors over the whole parent.
void Stretch(GameObject& object);
// A child of `size` centred on `position` (from the parent's centre).
GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {0, 0});
// A child over a share of its parent (anchors from `min` to `max`).
GameObject& Part(GameObject& parent, const std::string& name, Vector2 min = {0, 0}, Vector2 max = {1, 1});
// An image of `sprite` (empty: a plain rectangle) in a palette colour; takes no taps.
::Platform::Engine::Image& Picture(GameObject& object, const std::string& sprite, ColorPaletteType color,
                                   float alpha = 1);
// A centred label in a palette colour; best fit down to a third of `size`, wrapping when asked.
::Platform::Engine::Text& Label(GameObject& object, float size, ColorPaletteType color, bool bold, bool wrap = false);
// The same with the localised text of `key`.
::Platform::Engine::Text& LocalLabel(GameObject& object, const std::string& key, float size, ColorPaletteType color,
                                     bool bold, bool wrap = false);
// A dialog's panel (Kit::DialogPanel: raised, the panel colour at full opacity) over the whole of
// `object` (its child "Panel"), with the design's soft shadow and top edge; it takes taps so
// they stop there.
void RoundedPanel(GameObject& object, float radius);
// A quiet inset card inside a panel: a flat rounded shape of `color` under the object's other
// children (its child "Card"); takes no taps.
void InsetCard(GameObject& object, float radius, ColorPaletteType color = ColorPaletteType::EmptyLetterFieldBackground);
// A flat pill of `color` on the object (a disc when it is square: round badges, icon grounds,
// bar tracks); takes no taps.
void Pill(GameObject& object, ColorPaletteType color);
// A pill button of `size` in `color` with the bold label of `key` in `labelColor`. The
// behaviour goes on the answer; its press overlay is the child "Image", its label "Label".
GameObject& PillButton(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                       const std::string& key, ColorPaletteType color = ColorPaletteType::Accent,
                       ColorPaletteType labelColor = ColorPaletteType::AccentElement);
// A round button of diameter `side` with `icon` on it (child "Icon").
GameObject& RoundButton(GameObject& parent, const std::string& name, float side, Vector2 position,
                        const std::string& icon, ColorPaletteType color = ColorPaletteType::Accent,
                        ColorPaletteType iconColor = ColorPaletteType::AccentElement);
// A pill progress bar of `size` at `position`: the answer is the track (of `track`), its child
// "Fill" (of `fill`) spans the share of the track from its left anchor to its right anchor.
GameObject& ProgressBar(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                        ColorPaletteType fill = ColorPaletteType::Accent,
                        ColorPaletteType track = ColorPaletteType::Divider);
// A wave context filling `parent` whose waves spread to `factor` times its size, drawn where
// it sits among its siblings; answers the spawner's object.
GameObject& Waves(GameObject& parent, float factor);

// The hint counter panel (GettingHintComponent) of `size` at `position`: a rounded panel with
// the hint picture and the player's hint count (a CountHintsComponent that never offers a video).
GameObject& HintPanel(GameObject& parent, const std::string& name, Vector2 size, Vector2 position);
// The hint tokens that fly from `owner` into a hint counter: the token pool's context on `owner`
// (tokens fly in `flights`) and the spawner, a child of `owner` of `side` at its centre.
void HintTokens(GameObject& owner, GameObject& flights, float side);

}  // namespace Lantrove::GameSystem::Dialogs::Scene
