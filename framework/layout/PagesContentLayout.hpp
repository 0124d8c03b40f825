#pragma once
// The content of a horizontal scroll view whose children are pages: each page is exactly one
// viewport in size, side by side from the left, and the content is as wide as all of them.
// It follows the scroll position and keeps the page the view is nearest to (the attractor),
// telling its listeners the number of pages and that page's index on every change. It also
// rebuilds (delayed) when the viewport's size changes, so the pages follow a resized window.
#include "framework/layout/BaseUILayoutGroup.hpp"

#include <functional>
#include <vector>

namespace Platform::Engine {
class ScrollRect;
}

namespace Tindrel::UI {

// An event with the number of pages and the index of the current page.
class PagesChangedEvent {
public:
    using ListenerId = int;
    ListenerId AddListener(std::function<void(int pages, int current)> listener);
    void RemoveListener(ListenerId id);
    void Invoke(int pages, int current) const;

private:
    struct Listener {
        ListenerId id;
        std::function<void(int, int)> fn;
    };
    std::vector<Listener> _listeners;
    ListenerId _next = 1;
};

class PagesContentLayout : public BaseUILayoutGroup {
public:
    // The scroll view; found among the parents when the layout wakes, unless set before.
    Platform::Engine::ScrollRect* ScrollView() const { return _scrollView; }
    void SetScrollView(Platform::Engine::ScrollRect* scrollView) { _scrollView = scrollView; }
    int AttractorIndex() const { return _attractorIndex; }
    float AttractorScroll() const { return _attractorScroll; }
    int PageCount() const { return static_cast<int>(RectChildren().size()); }
    PagesChangedEvent& OnPagesChanged() { return _onPagesChanged; }

    // The horizontal normalised position of page i: i / (pages - 1) within 0..1; 0 with fewer
    // than two pages.
    float CalcAttractorScroll(int index) const;
    // The page nearest to a horizontal normalised position.
    int CalcAttractorIndex(float horizontalNormalizedPosition) const;
    // Re-reads the scroll position and raises the event.
    void UpdateAttractor();

protected:
    void FirstInitialisation() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void RebuildGroupLayout() override;

private:
    Platform::Engine::RectTransform& Viewport() const;

    Platform::Engine::ScrollRect* _scrollView = nullptr;  // non-owning; a parent's component
    Platform::Engine::Vector2 _pageSize{-1, -1};          // the viewport size of the last rebuild
    int _listener = 0;
    int _attractorIndex = 0;
    float _attractorScroll = 0;
    PagesChangedEvent _onPagesChanged;
};

}  // namespace Tindrel::UI
