/*
 * Each component anchors its rectangle between one screen edge and the safe area, as fractions of
 * the screen's width or height, and leaves the anchors alone when that dimension is practically
 * zero.
 */
#include "framework/layout/FillUnsafeAreaComponents.hpp"

#include "platform/engine/RectTransform.hpp"

namespace Tindrel::UI {

using namespace Platform::Engine;

namespace {
constexpr float MinPixels = 1e-5f;
}

void FillBottomUnsafeAreaComponent::UpdateSafeArea(Rect safe) {
    float h = CanvasPixelSize().y;
    if (h < MinPixels)
        return;
    UiRect().SetAnchors({0, 0}, {1, safe.y / h});
}

void FillTopUnsafeAreaComponent::UpdateSafeArea(Rect safe) {
    float h = CanvasPixelSize().y;
    if (h < MinPixels)
        return;
    // Safe y 100 and height 1800 on a 2000 pixel screen give vertical anchors from 0.95 to 1; a
    // safe area that reaches the top makes both 1.
    UiRect().SetAnchors({0, (safe.y + safe.height) / h}, {1, 1});
}

void FillLeftUnsafeAreaComponent::UpdateSafeArea(Rect safe) {
    float w = CanvasPixelSize().x;
    if (w < MinPixels)
        return;
    UiRect().SetAnchors({0, 0}, {safe.x / w, 1});
}

void FillRightUnsafeAreaComponent::UpdateSafeArea(Rect safe) {
    float w = CanvasPixelSize().x;
    if (w < MinPixels)
        return;
    UiRect().SetAnchors({(safe.x + safe.width) / w, 0}, {1, 1});
}

}  // namespace Tindrel::UI
