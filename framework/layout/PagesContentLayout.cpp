/*
 * Places the pages in viewport-sized columns and turns the scroll position into a page index for
 * the listeners. A rebuild and a scroll change both end in UpdateAttractor, which reads the
 * position, stores the nearest page with its exact position, and raises the event. The conversions
 * depend on the current number of children, so they follow added or removed pages.
 */
#include "framework/layout/PagesContentLayout.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

namespace Tindrel::UI {

using namespace Platform::Engine;

PagesChangedEvent::ListenerId PagesChangedEvent::AddListener(std::function<void(int, int)> listener) {
    ListenerId id = _next++;
    _listeners.push_back({id, std::move(listener)});
    return id;
}

void PagesChangedEvent::RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void PagesChangedEvent::Invoke(int pages, int current) const {
    // A listener removed during the call is still called this time, and one added waits for the
    // next event.
    auto listeners = _listeners;  // a listener may add or remove listeners
    for (const auto& l : listeners) {
        if (l.fn)
            l.fn(pages, current);
    }
}

void PagesContentLayout::FirstInitialisation() {
    if (!_scrollView && Object().Parent())
        _scrollView = Object().Parent()->GetComponentInParent<ScrollRect>();
    if (!_scrollView) {
        LOG_ERROR("'{}': pages content without a scroll view above it", Object().Path());
        return;
    }
    _listener = _scrollView->AddValueChangedListener([this](Vector2) { UpdateAttractor(); });
}

void PagesContentLayout::OnDestroy() {
    if (_scrollView && _listener != 0 && !_scrollView->IsDestroyed())
        _scrollView->RemoveValueChangedListener(_listener);
    _listener = 0;
    BaseUILayoutGroup::OnDestroy();
}

float PagesContentLayout::CalcAttractorScroll(int index) const {
    int n = PageCount();
    if (n < 2)
        return 0;
    // The clamp lets callers ask for neighbours past either end: with 4 pages, index 1 gives 1/3,
    // index -1 gives 0 and index 4 gives 1.
    return std::clamp(static_cast<float>(index) / static_cast<float>(n - 1), 0.0f, 1.0f);
}

int PagesContentLayout::CalcAttractorIndex(float position) const {
    int n = PageCount();
    if (n < 2 || !std::isfinite(position))
        return 0;
    // With 5 pages, position 0.4 becomes 1.6 and rounds to page 2. Clamping first keeps a view
    // pulled past its edge on the first or last page.
    return static_cast<int>(std::lround(std::clamp(position, 0.0f, 1.0f) * static_cast<float>(n - 1)));
}

void PagesContentLayout::UpdateAttractor() {
    if (!_scrollView)
        return;
    int index = CalcAttractorIndex(_scrollView->HorizontalNormalizedPosition());
    _attractorIndex = index;
    _attractorScroll = CalcAttractorScroll(index);
    _onPagesChanged.Invoke(PageCount(), index);
}

RectTransform& PagesContentLayout::Viewport() const {
    return _scrollView->viewport ? *_scrollView->viewport : _scrollView->Object().Transform();
}

void PagesContentLayout::OnRectTransformDimensionsChange() {
    BaseUILayoutGroup::OnRectTransformDimensionsChange();
    // Only a viewport that differs from the last rebuild's counts, so the content's own resize
    // during a rebuild does not schedule another one.
    if (_scrollView && Viewport().Size() != _pageSize)
        SetDirtyDelayed();
}

void PagesContentLayout::RebuildGroupLayout() {
    if (!_scrollView)
        return;
    Vector2 page = Viewport().Size();
    _pageSize = page;
    const auto& pages = RectChildren();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SetChildSize(*pages[i], static_cast<float>(i) * page.x, 0, page.x, page.y);
    }
    RectTransform& content = UiRect();
    MutableTracker().Add(content, DrivenTransformProperties::SizeDelta);
    content.SetSizeWithCurrentAnchors(0, static_cast<float>(pages.size()) * page.x);
    content.SetSizeWithCurrentAnchors(1, page.y);
    // This comes after the resize because the same normalised position can mean another page once
    // the number of pages or the width has changed.
    UpdateAttractor();
}

}  // namespace Tindrel::UI
