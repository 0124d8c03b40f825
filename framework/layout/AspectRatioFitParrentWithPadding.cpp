/*
 * Fits the largest rectangle of the stored ratio into the parent and shrinks both sides by the
 * padding share. The setters store a changed value and ask for a delayed rebuild. RebuildLayout
 * then does the arithmetic on the parent's current size.
 */
#include "framework/layout/AspectRatioFitParrentWithPadding.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Tindrel::UI {

using namespace Platform::Engine;

void AspectRatioFitParrentWithPadding::SetAspectRatio(float ratio) {
    if (ratio == _aspectRatio)
        return;
    _aspectRatio = ratio;
    SetDirtyDelayed();
}

void AspectRatioFitParrentWithPadding::SetPaddingShare(float padding) {
    if (padding == _padding)
        return;
    _padding = padding;
    SetDirtyDelayed();
}

void AspectRatioFitParrentWithPadding::RebuildLayout() {
    // Written as a negated test so that NaN, for which > is false, is caught too.
    if (!(_aspectRatio > 0) || !std::isfinite(_aspectRatio)) {
        if (_warned)
            return;
        _warned = true;
        LOG_WARN("'{}': aspect ratio {} is not a positive number; the rectangle is left as it is", Object().Path(),
                 _aspectRatio);
        return;
    }
    RectTransform& rect = UiRect();
    Vector2 parent = rect.ParentSize();  // (0, 0) for a root
    float w = std::min(parent.x, parent.y * _aspectRatio);
    float h = std::min(parent.y, parent.x / _aspectRatio);
    MutableTracker().Add(rect, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                                       DrivenTransformProperties::SizeDelta);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    // The anchors span the parent, so the size delta is the wanted size minus the parent's: a 200
    // x 100 parent with ratio 1 and padding 0.1 gives (-110, -10), hence 90 x 90.
    rect.SetSizeDelta({w - parent.x - w * _padding, h - parent.y - h * _padding});
}

}  // namespace Tindrel::UI
