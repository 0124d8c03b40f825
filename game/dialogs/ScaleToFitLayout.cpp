/*
 * Computes one uniform scale from the parent's size and applies it to a centred rectangle that
 * keeps its design size. Enabling the object rebuilds at once, while a later change of the
 * parent's size only marks the layout dirty. The parent size stored by each rebuild is what tells
 * the two kinds of dimension change apart.
 */
#include "game/dialogs/ScaleToFitLayout.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Dialogs {

using ::Platform::Engine::Vector2;

float ScaleToFitLayout::ScaleFor(Vector2 parentSize) const {
    if (_designSize.x <= 0 || _designSize.y <= 0) {
        return 1;
    }
    // The tighter axis wins: a design of 880x720 in a 1080x1920 parent with share 0.94 gives
    // min(1.15, 2.51, 1.25) = 1.15.
    return std::min({parentSize.x * _share / _designSize.x, parentSize.y * _share / _designSize.y, _maxScale});
}

void ScaleToFitLayout::RebuildLayout() {
    auto& rect = UiRect();
    _lastParentSize = rect.ParentSize();
    const float scale = ScaleFor(_lastParentSize);
    // Written as a negation so that NaN is turned away too.
    if (!(scale > 0)) {
        return;  // a parent without a size yet: keep the last placement
    }
    MutableTracker().Add(rect, Tindrel::UI::DrivenTransformProperties::Anchors |
                                       Tindrel::UI::DrivenTransformProperties::AnchoredPosition |
                                       Tindrel::UI::DrivenTransformProperties::SizeDelta);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(_designSize);
    rect.SetLocalScale({scale, scale, 1});
}

void ScaleToFitLayout::OnRectTransformDimensionsChange() {
    BaseUILayout::OnRectTransformDimensionsChange();
    if (UiRect().ParentSize() != _lastParentSize) {
        SetDirtyDelayed();
    }
}

void ScaleToFitLayout::OnEnable() {
    BaseUILayout::OnEnable();
    RebuildLayout();
}

}  // namespace Lantrove::GameSystem::Dialogs
