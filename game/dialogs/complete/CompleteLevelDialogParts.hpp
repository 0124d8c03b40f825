#pragma once
// The parts both level-completion dialogs are built from (the pack dialog and the daily one), in
// the 1080x1920 reference units of their content: the screen-wide background that fades in, the
// content scaled to fit the window, the title, a badge panel with its medallion (waves, a disc
// and the icon that punches and changes colour), a pill progress bar, the row of home and play
// buttons, and the video bonus with the hint counter it fills. Each scene adds its own
// components to what these answer.
#include "game/content/GameMode.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/engine/Math.hpp"

#include <string>

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Lantrove::Localization {
class LocaleText;
}

namespace Lantrove::GameSystem {
class OpenGameScreenByClickComponent;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class IconCompleteLevelComponent;
class ProgressbarCompleteLevelComponent;
class VideoBonusCompleteLevelComponent;

namespace Parts {

using ::Platform::Engine::GameObject;
using ::Platform::Engine::Vector2;
using Theme::ColorPaletteType;

// The design size of the dialogs' content (scaled down as a whole to fit the window).
inline constexpr Vector2 DesignSize{1000, 1760};

// The background over the whole window (the screens' gradient): it fades in from opacity 0 and
// takes every tap no part takes. Answers its opacity.
::Platform::Engine::CanvasGroup& Background(GameObject& dialog);
// The content: `DesignSize`, centred, scaled to fit.
GameObject& Content(GameObject& dialog);
// The title of `key` (a list entry picks one at random) on a band of `size` at `position`.
::Platform::Engine::RectTransform& Title(GameObject& content, const std::string& key, Vector2 size, Vector2 position);
// A raised card of `size` at `position` that fades as a whole (a CanvasGroup on it).
GameObject& Card(GameObject& content, const std::string& name, Vector2 size, Vector2 position);
// The medallion in `card`: the child "IconArea" of `side` at `position` with its waves, a disc
// and the child "Icon", coloured `simple` and turning `complete` when the badge completes.
IconCompleteLevelComponent& Medallion(GameObject& card, float side, Vector2 position, ColorPaletteType simple,
                                      ColorPaletteType complete);
// The badge's progress bar "Bar" of `size` at `position` in `fill` on its track.
ProgressbarCompleteLevelComponent& Bar(GameObject& card, Vector2 size, Vector2 position, ColorPaletteType fill);

// The home and play buttons, in the child "Buttons" at height `y`, with Enter for play (or home)
// once they show; the scene puts its button container on `object`.
struct ButtonRow {
    GameObject* object = nullptr;
    ::Platform::Engine::CanvasGroup* home = nullptr;
    OpenGameScreenByClickComponent* play = nullptr;
    Localization::LocaleText* playLabel = nullptr;
};
ButtonRow Buttons(GameObject& content, const std::string& playKey, float y);

// The video bonus "VideoBonus" at height `y` (the button that offers the hints and the hint
// counter "HintPanel" beside it), the hints flying over the dialog.
VideoBonusCompleteLevelComponent& VideoBonus(GameObject& dialog, GameObject& content, Screens::Game::GameMode mode,
                                             float y);

}  // namespace Parts
}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
