/*
 * Subscribes to the followed view and writes each reported position into the view found in Awake.
 * The stored listener id, 0 for none, keeps Listen from subscribing twice. The callback captures
 * this component, so disabling has to remove it.
 */
#include "framework/layout/JoinToScrollView.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/ScrollRect.hpp"

namespace Tindrel::UI {

using namespace Platform::Engine;

void JoinToScrollView::Awake() {
    _currentScrollView = Object().GetComponent<ScrollRect>();
    if (!_currentScrollView)
        LOG_ERROR("'{}': no scroll view on the object to mirror into", Object().Path());
}

void JoinToScrollView::SetScrollView(ScrollRect* followed) {
    if (followed == _scrollView)
        return;
    // Must run before the pointer changes, because the listener id belongs to the old view.
    StopListening();
    _scrollView = followed;
    if (IsActiveAndEnabled())
        Listen();
}

void JoinToScrollView::OnEnable() { Listen(); }

void JoinToScrollView::OnDisable() { StopListening(); }

void JoinToScrollView::Listen() {
    if (!_scrollView || _listener != 0)
        return;
    if (_scrollView == _currentScrollView) {
        LOG_ERROR("'{}': a scroll view cannot follow itself", Object().Path());
        return;
    }
    _listener = _scrollView->AddValueChangedListener([this](Vector2 position) {
        if (_currentScrollView)
            _currentScrollView->SetNormalizedPosition(position);
    });
}

void JoinToScrollView::StopListening() {
    // A destroyed view is not asked to remove the listener; the id is dropped all the same.
    if (_scrollView && _listener != 0 && !_scrollView->IsDestroyed())
        _scrollView->RemoveValueChangedListener(_listener);
    _listener = 0;
}

}  // namespace Tindrel::UI
