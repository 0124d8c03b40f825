/*
 * Forwards a rebuild to the target at once, using _redirecting to mark this object as busy so that
 * a loop ends when it is entered again.
 */
#include "framework/layout/RedirectRebuildUILayout.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

namespace Tindrel::UI {

void RedirectRebuildUILayout::RebuildLayout() {
    if (!_redirectRebuildTo)
        return;
    if (_redirecting) {
        LOG_ERROR("'{}': layout rebuild redirected back to itself; stopped", Object().Path());
        return;
    }
    _redirecting = true;
    _redirectRebuildTo->RebuildLayout();
    _redirecting = false;
}

}  // namespace Tindrel::UI
