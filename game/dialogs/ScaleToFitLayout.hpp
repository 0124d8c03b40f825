#pragma once
// Keeps a dialog's content at its design size, centred in its parent, and scales it down as a
// whole (texts, pictures and the distances of its animations together) so that it fits any
// window; it never grows past `maxScale`. It lays itself out at once when it becomes active, so
// a dialog that builds its show sequence in the same frame sees its final placement, and again
// whenever its parent changes size (the window turned or resized while the dialog is open).
#include "framework/layout/BaseUILayout.hpp"
#include "platform/engine/Math.hpp"

namespace Lantrove::GameSystem::Dialogs {

class ScaleToFitLayout final : public Tindrel::UI::BaseUILayout {
public:
    explicit ScaleToFitLayout(::Platform::Engine::Vector2 designSize, float share = 0.94f, float maxScale = 1.25f)
            : _designSize(designSize), _share(share), _maxScale(maxScale) {}

    void RebuildLayout() override;
    // The scale for a parent of `parentSize`.
    float ScaleFor(::Platform::Engine::Vector2 parentSize) const;

protected:
    void OnEnable() override;
    // The base rebuilds on a change of this rectangle's own size, which this layout keeps at the
    // design size: the scale follows the parent's size, so a change there asks for a rebuild too.
    void OnRectTransformDimensionsChange() override;

private:
    ::Platform::Engine::Vector2 _designSize;
    ::Platform::Engine::Vector2 _lastParentSize{-1, -1};
    float _share;
    float _maxScale;
};

}  // namespace Lantrove::GameSystem::Dialogs
