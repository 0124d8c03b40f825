#pragma once
// Edge positions of UI rectangles in world space (used to tell which pack cards are in view).
#include "platform/engine/RectTransform.hpp"

namespace Tindrel::Components {

class UIHelper {
public:
    // The world y of the rectangle's top edge (its top-right corner).
    static float GetTopPositionRect(const Platform::Engine::RectTransform& rt) { return rt.WorldCorners()[2].y; }
    // The world y of the rectangle's bottom edge (its bottom-left corner).
    static float GetBottomPositionRect(const Platform::Engine::RectTransform& rt) { return rt.WorldCorners()[0].y; }
};

}  // namespace Tindrel::Components
