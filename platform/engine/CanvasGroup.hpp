#pragma once
// Fades a whole subtree (alpha multiplies down the hierarchy), and can stop it from catching
// pointer input (blocksRaycasts off: the pointer goes through to what lies below) or from
// reacting to it (interactable off: the subtree still catches the pointer, but none of its
// handlers run).
#include "platform/engine/Component.hpp"

namespace Platform::Engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    // When set, groups above this one do not affect it.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

protected:
    bool ShapesThePicture() const override { return true; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// Clips the drawing and the pointer hits of its subtree to its own rectangle (scroll views'
// viewports).
class RectMask : public Component {
protected:
    bool ShapesThePicture() const override { return true; }
};

}  // namespace Platform::Engine
