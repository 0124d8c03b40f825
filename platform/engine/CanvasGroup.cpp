/*
 * Keeps a group's alpha within 0 to 1 and requests a redraw only when the stored value changes.
 */
#include "platform/engine/CanvasGroup.hpp"

#include "platform/engine/Application.hpp"

#include <algorithm>

namespace Platform::Engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == _alpha)
        return;
    _alpha = alpha;
    App().RequestRedraw();
}

}  // namespace Platform::Engine
