#pragma once
// Keeps a dialog's content at its design size, centred in its parent, and scales it down as a
// whole (texts, pictures and the distances of its animations together) so that it fits any
// window; it never grows past `maxScale`. It lays itself out at once when it becomes active, so
// a dialog that builds its show sequence in the same frame sees its final placement.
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

private:
    ::Platform::Engine::Vector2 _designSize;
    float _share;
    float _maxScale;
};

}  // namespace Lantrove::GameSystem::Dialogs
