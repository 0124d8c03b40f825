#pragma once
// Shared helpers for the layout tests: the canvas fixture of tests/support, where a rectangle
// sits in its parent, and test layouts that count their rebuilds.
#include "framework/layout/BaseUILayoutGroup.hpp"
#include "platform/engine/RectTransform.hpp"
#include "support/CanvasFixture.hpp"

#include <string>
#include <vector>

namespace LayoutTest {

using namespace Platform::Engine;
using namespace Tindrel::UI;

using Fixture = TestSupport::CanvasFixture;
using TestSupport::Solid;

// Where a rectangle sits in its parent: its left and top edges measured from the parent's left
// and top edges (y down), and its size.
struct Placement {
    float left, top, width, height;
};

inline Placement PlacementInParent(const RectTransform& child) {
    const RectTransform* parent = child.Parent();
    Rect pr = parent->LocalRect();
    Vector3 p = child.LocalPosition();
    Rect r = child.LocalRect();
    float left = p.x + r.x - pr.x;
    float top = (pr.y + pr.height) - (p.y + r.y + r.height);
    return {left, top, r.width, r.height};
}

// Divides its own rectangle (less the padding) into equal cells in one row, one per child, and
// counts its rebuilds; each rebuild is also appended to a shared log when one is given.
class RowLayout : public BaseUILayoutGroup {
public:
    explicit RowLayout(std::vector<std::string>* log = nullptr, std::string tag = {})
            : _log(log), _tag(std::move(tag)) {}

    int rebuilds = 0;
    std::string excludeName;      // a child of this name is left out
    float fixedCellWidth = 0;     // > 0: cells of this width, block aligned by the alignment
    float resizeSelfWidthTo = 0;  // > 0: the rebuild sets its own width
    bool dirtyInsideRebuild = false;

protected:
    bool CheckChildren(RectTransform& child) override { return child.Object().Name() != excludeName; }
    void RebuildGroupLayout() override {
        ++rebuilds;
        if (_log)
            _log->push_back(_tag);
        if (resizeSelfWidthTo > 0)
            UiRect().SetSizeWithCurrentAnchors(0, resizeSelfWidthTo);
        if (dirtyInsideRebuild)
            SetDirty();
        Vector2 size = UiRect().Size();
        float n = static_cast<float>(RectChildren().size());
        if (n == 0)
            return;
        float cell = fixedCellWidth > 0 ? fixedCellWidth : (size.x - Padding().Horizontal()) / n;
        float height = size.y - Padding().Vertical();
        float x = GetStartOffset(0, cell * n);
        float y = GetStartOffset(1, height);
        for (RectTransform* child : RectChildren()) {
            SetChildSize(*child, x, y, cell, height);
            x += cell;
        }
    }

private:
    std::vector<std::string>* _log;
    std::string _tag;
};

}  // namespace LayoutTest
