/*
 * Paints one dot per page and keeps _selected as the last index painted, so a repeated report ends
 * early. FirstInitialisation has to build the pool first; a report that arrives before that is
 * dropped, not stored.
 */
#include "framework/layout/NavigationPagesScrollComponent.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>

namespace Tindrel::UI {

void NavigationPagesScrollComponent::FirstInitialisation() {
    if (!dotTemplate) {
        LOG_ERROR("'{}': page indicator without a dot template", Object().Path());
        return;
    }
    _pool = std::make_unique<Components::Pool<ItemNavigationPagesScrollComponent>>(dotTemplate, Object(), InitialDots,
                                                                                   "Dot");
}

const std::vector<ItemNavigationPagesScrollComponent*>& NavigationPagesScrollComponent::Dots() const {
    static const std::vector<ItemNavigationPagesScrollComponent*> none;
    return _pool ? _pool->ActiveInHierarchy() : none;
}

void NavigationPagesScrollComponent::OnPagesChanged(int pages, int selected) {
    if (!_pool)
        return;
    pages = std::max(0, pages);
    if (static_cast<int>(_pool->ActiveInHierarchy().size()) != pages) {
        _pool->BackAll();
        for (int i = 0; i < pages; ++i)
            _pool->Activate();
        // No page has index -1, so the colouring below runs even when the selected page stays the
        // same: going from 3 to 4 pages on page 1 still colours all four dots.
        _selected = -1;
    }
    if (selected == _selected)
        return;
    _selected = selected;
    const auto& dots = _pool->ActiveInHierarchy();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i]->Init(static_cast<int>(i) == selected ? selectedColor : normalColor);
    }
}

}  // namespace Tindrel::UI
