#pragma once
// Something the keyboard can move the focus to and activate: a button. The focus navigator
// finds these among the components of the active screen or the topmost dialog.
namespace Platform::Engine {
class GameObject;
}

namespace Tindrel::GameSystem {

class IFocusable {
public:
    virtual ~IFocusable() = default;
    // The object whose rectangle the focus ring surrounds.
    virtual Platform::Engine::GameObject& FocusTarget() = 0;
    // Whether the keyboard may take it now (active, enabled, catching input).
    virtual bool CanFocus() const = 0;
    // Does what a click on it does.
    virtual void Activate() = 0;
    // Told when the focus comes or goes, for a button that shows its own focused state.
    virtual void SetFocused(bool /*focused*/) {}
    // True for a button that draws a focus ring of its own: the navigator's ring then stays
    // hidden while it has the focus.
    virtual bool DrawsOwnFocusRing() const { return false; }
};

}  // namespace Tindrel::GameSystem
