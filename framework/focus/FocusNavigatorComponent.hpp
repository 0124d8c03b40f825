#pragma once
// Keyboard navigation over the buttons of whatever the player faces: the topmost shown dialog,
// else the current screen. Tab and Shift+Tab move the focus through its buttons in the order
// they were built (hierarchy order), wrapping at the ends; the arrow keys move it to the
// nearest button in their direction (within the button's FocusGroupComponent when it has
// one); Enter or Space does what a click does. Escape stays the back key of the screens and
// dialogs. A screen marked FocusTabOnlyComponent keeps its keys for typing (see there).
//
// The focus ring shows only while the keyboard is used: a pointer press hides it, and the next
// Tab brings it back where it was. When a dialog opens over a keyboard player the focus moves
// into it; when it closes, back to where it was on the screen below. A dialog with a
// FocusDefaultComponent button puts the ring there for a player whose last input was the
// keyboard (also typing, which hides the ring), as soon as that button can take it.
//
// It reads the keys in a frame hook that runs before the components' updates and takes the
// keys it acts on away from later readers, so a button activated by Enter does not also
// submit a word.
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/WeakRef.hpp"

#include <map>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Tindrel::GameSystem {

class DialogsController;
class IFocusable;
class ScreensController;

class FocusNavigatorComponent final : public Components::BaseTindrelComponent {
public:
    // The ring drawn around the focused button (its object is sized over the button's
    // rectangle, `ringPadding` canvas units larger on every side); may be null.
    Platform::Engine::GameObject* ring = nullptr;
    float ringPadding = 10;

    enum class Direction { Left, Right, Up, Down };

    // The object the keyboard works in now: the topmost shown dialog or the current screen;
    // null during a screen switch.
    Platform::Engine::GameObject* Scope() const;
    // The buttons of the scope that can take the focus now, in Tab order.
    std::vector<IFocusable*> Focusables() const;
    IFocusable* Focused() const;
    bool RingShown() const { return _ringShown && Focused() != nullptr; }

    // What the keys do, for tests and for screens with keys of their own.
    void MoveFocus(int step);
    void MoveFocus(Direction direction);
    bool ActivateFocused();
    void HideRing();

protected:
    void Construct(Platform::DI::Injector& in) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnFrame();
    void RemoveHook();
    void Focus(IFocusable* item);
    void FollowScope();
    // The scope's FocusDefaultComponent button among `items`, else null.
    IFocusable* DefaultOf(const std::vector<IFocusable*>& items) const;
    // The first focusable below the buttons in _pendingDefaults, else null.
    IFocusable* PendingDefault() const;
    void PlaceRing();
    static Platform::Engine::GameObject* GroupOf(const Platform::Engine::GameObject& item,
                                                 const Platform::Engine::GameObject* scope);
    static bool Below(const Platform::Engine::GameObject& item, const Platform::Engine::GameObject& root);

    ScreensController* _screens = nullptr;
    DialogsController* _dialogs = nullptr;
    int _hook = 0;
    bool _ringShown = false;
    bool _wasPressed = false;
    bool _keyboardLast = false;  // the last input was a key or typed text, not a pointer press
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _scope;
    Platform::Engine::WeakRef<Platform::Engine::Component> _focused;
    // The new scope's FocusDefaultComponent buttons while one of them is to take the focus.
    std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> _pendingDefaults;
    // Where the focus was in each scope it left, to come back to.
    std::map<const Platform::Engine::GameObject*, Platform::Engine::WeakRef<Platform::Engine::Component>> _lastFocused;
};

}  // namespace Tindrel::GameSystem
