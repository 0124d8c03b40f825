#pragma once
// Base of the layouts that place their children (the dial, the word field, the pack list,
// the calendar grid, the pages of a paged scroll). A rebuild collects the children that take
// part (direct children whose objects are active in the hierarchy and that CheckChildren
// accepts, in hierarchy order; an inactive child takes no space, nor does one whose
// destruction is pending at the end of the frame), then calls RebuildGroupLayout(), which
// places each of them with SetChildSize and may resize the group's own rectangle.
//
// Positions handed to SetChildSize and TransformAnchoredPoint are measured from the group
// rectangle's left and top edges, y growing downwards.
#include "framework/layout/BaseUILayout.hpp"

#include <vector>

namespace Tindrel::UI {

// Nine-way alignment numbered row by row: value % 3 is the horizontal part (0 left, 1 centre,
// 2 right), value / 3 the vertical part (0 top, 1 middle, 2 bottom).
enum class ChildAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Insets from the group rectangle's edges, in UI units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

class BaseUILayoutGroup : public BaseUILayout {
public:
    // Collects the children, then RebuildGroupLayout().
    void RebuildLayout() override;

    const RectOffset& Padding() const { return _padding; }
    // Settings changes ask for a delayed rebuild.
    void SetPadding(RectOffset padding);
    ChildAlignment GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(ChildAlignment alignment);
    // The children of the last rebuild, in hierarchy order.
    const std::vector<Platform::Engine::RectTransform*>& RectChildren() const { return _rectChildren; }

    // Where a block of `requaredSpaceWithoutPadding` starts along an axis (0 horizontal,
    // 1 vertical), from the left or top edge, by the alignment and padding.
    float GetStartOffset(int axis, float requaredSpaceWithoutPadding) const;
    // Places `child` with its left edge `posX` from this rectangle's left edge, its top edge
    // `posY` from the top edge, and size (sizeX, sizeY); records its anchors, anchored position
    // and size as driven.
    void SetChildSize(Platform::Engine::RectTransform& child, float posX, float posY, float sizeX, float sizeY);
    // The world position of a point measured like SetChildSize positions.
    Platform::Engine::Vector3 TransformAnchoredPoint(Platform::Engine::Vector2 point) const;

protected:
    // Whether a collected child takes part; all do by default.
    virtual bool CheckChildren(Platform::Engine::RectTransform& /*child*/) { return true; }
    virtual void RebuildGroupLayout() = 0;

    ChildAlignment _childAlignment = ChildAlignment::UpperLeft;
    RectOffset _padding;
    std::vector<Platform::Engine::RectTransform*> _rectChildren;  // non-owning, refreshed per rebuild
};

}  // namespace Tindrel::UI
