/*
 * Gathers the children that take part in a rebuild and leaves their placement to the subclass's
 * RebuildGroupLayout. GetStartOffset and SetChildSize supply the arithmetic for it, measured from
 * the top-left corner. A changed padding or alignment requests a delayed rebuild.
 */
#include "framework/layout/BaseUILayoutGroup.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

namespace Tindrel::UI {

using namespace Platform::Engine;

void BaseUILayoutGroup::RebuildLayout() {
    _rectChildren.clear();
    // The children are those of UiRect's object, which is not this component's own object if
    // another rectangle was injected or set.
    for (const auto& child : UiRect().Object().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyPending())
            continue;
        RectTransform& rect = child->Transform();
        if (CheckChildren(rect))
            _rectChildren.push_back(&rect);
    }
    RebuildGroupLayout();
}

void BaseUILayoutGroup::SetPadding(RectOffset padding) {
    if (padding == _padding)
        return;
    _padding = padding;
    SetDirtyDelayed();
}

void BaseUILayoutGroup::SetChildAlignment(ChildAlignment alignment) {
    if (alignment == _childAlignment)
        return;
    _childAlignment = alignment;
    SetDirtyDelayed();
}

float BaseUILayoutGroup::GetStartOffset(int axis, float requaredSpaceWithoutPadding) const {
    Vector2 size2 = UiRect().Size();
    float size = axis == 0 ? size2.x : size2.y;
    float pad = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    int value = static_cast<int>(_childAlignment);
    int k = axis == 0 ? value % 3 : value / 3;
    float lead = axis == 0 ? _padding.left : _padding.top;
    // Free space times 0, 0.5 or 1, plus the leading inset: width 200, left 10, right 30 and a
    // block of 60 leave 100, so the start is 10, 60 or 110. A block that is too big makes the free
    // space negative, and centred or far alignment then starts before the inset.
    return (size - requaredSpaceWithoutPadding - pad) * (static_cast<float>(k) * 0.5f) + lead;
}

void BaseUILayoutGroup::SetChildSize(RectTransform& child, float posX, float posY, float sizeX, float sizeY) {
    MutableTracker().Add(child, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                                        DrivenTransformProperties::SizeDelta);
    // Anchored to the top-left corner, so the position is independent of the group's pivot.
    Vector2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({sizeX, sizeY});
    // The anchored position places the pivot, not the corner, with y growing upwards: posX 10,
    // sizeX 40 and pivot 0.5 give x = 30; posY 20, sizeY 60 and pivot 0.5 give y = -50.
    child.SetAnchoredPosition({posX + sizeX * pivot.x, -(posY + sizeY * (1 - pivot.y))});
}

Vector3 BaseUILayoutGroup::TransformAnchoredPoint(Vector2 point) const {
    RectTransform& rect = UiRect();
    Vector2 size = rect.Size();
    Vector2 pivot = rect.Pivot();
    // With the pivot at the centre this is (x - width / 2, height / 2 - y).
    Vector2 local{point.x - size.x * pivot.x, size.y * (1 - pivot.y) - point.y};
    return rect.TransformPoint(Vector3{local, 0});
}

}  // namespace Tindrel::UI
