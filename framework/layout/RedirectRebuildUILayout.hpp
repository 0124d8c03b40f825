#pragma once
// Hands its rebuilds to another layout: where a rectangle's size change must rebuild a layout
// elsewhere (a child whose size the layout above depends on).
#include "framework/layout/BaseUILayout.hpp"

namespace Tindrel::UI {

class RedirectRebuildUILayout : public BaseUILayout {
public:
    RedirectRebuildUILayout() = default;
    explicit RedirectRebuildUILayout(BaseUILayout* redirectRebuildTo) : _redirectRebuildTo(redirectRebuildTo) {}

    // Non-owning; the target lives in the same scene.
    BaseUILayout* RedirectRebuildTo() const { return _redirectRebuildTo; }
    void SetRedirectRebuildTo(BaseUILayout* layout) { _redirectRebuildTo = layout; }

    // Rebuilds the target now. A chain of redirects that comes back to itself stops there
    // (logged) instead of recursing without end.
    void RebuildLayout() override;

private:
    BaseUILayout* _redirectRebuildTo = nullptr;
    bool _redirecting = false;
};

}  // namespace Tindrel::UI
