#pragma once
// One round letter tile of the dial. Pointer events on its rectangle drive the dial: a press
// starts the drag and chooses it, entering (and leaving) it while the finger is down asks the dial
// to choose it or to step back to it, a release anywhere after a press on it submits the word.
// While chosen it wears the accent colours and grows a little.
#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/di/Access.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Platform::Engine {
class Text;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::Theme {
class ImageSetColorFromPaletteComponent;
class TextSetColorFromPaletteComponent;
}  // namespace Lantrove::Theme

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

class WordDialPanelComponent;

class LetterWordDialPanelComponent final : public BaseGameComponent,
                                           public ::Platform::Engine::IPointerDownHandler,
                                           public ::Platform::Engine::IPointerUpHandler,
                                           public ::Platform::Engine::IPointerEnterHandler,
                                           public ::Platform::Engine::IPointerExitHandler {
public:
    char16_t Letter() const { return _letter; }
    bool IsChosen() const { return _chosen; }
    // Animates into (or out of) the chosen look; nothing when already there.
    void SetChosen(bool chosen);
    // The look of an unchosen tile at once (colours, scale), running look changes dropped.
    void FastResetLook();

    void OnPointerDown(::Platform::Engine::PointerEventData& e) override;
    void OnPointerUp(::Platform::Engine::PointerEventData& e) override;
    void OnPointerEnter(::Platform::Engine::PointerEventData& e) override;
    void OnPointerExit(::Platform::Engine::PointerEventData& e) override;

    // Visual tuning, set by the scene.
    Theme::ColorPaletteType normalBackground = Theme::ColorPaletteType::DialLetterBackground;
    Theme::ColorPaletteType normalLetter = Theme::ColorPaletteType::PrimaryElement;
    Theme::ColorPaletteType chosenBackground = Theme::ColorPaletteType::Accent;
    Theme::ColorPaletteType chosenLetter = Theme::ColorPaletteType::AccentElement;
    float chosenScale = 1.08f;
    float chosenDuration = 0.12f;
    // The letter's size as a share of the tile's diameter.
    float letterSizeFactor = 0.56f;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void OnRectTransformDimensionsChange() override;

private:
    friend struct ::Platform::DI::Access;
    // Taken from the dial's pool with its letter.
    void OnSpawned(char16_t letter);
    void OnDespawned();

    WordDialPanelComponent* _panel = nullptr;   // the dial that owns the pool (an ancestor)
    ::Platform::Engine::Text* _text = nullptr;  // the letter, on a child object
    Theme::ImageSetColorFromPaletteComponent* _background = nullptr;
    Theme::TextSetColorFromPaletteComponent* _letterColor = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    char16_t _letter = 0;
    bool _chosen = false;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
