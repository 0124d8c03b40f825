/*
 * Keeps one bit mask per rectangle address, which Add widens and IsDriven tests.
 */
#include "framework/layout/DrivenRectTransformTracker.hpp"

namespace Tindrel::UI {

void DrivenRectTransformTracker::Add(const Platform::Engine::RectTransform& rect,
                                     DrivenTransformProperties properties) {
    // try_emplace leaves an existing mask alone, so a repeated Add is merged below instead of
    // replacing it.
    auto [it, inserted] = _entries.try_emplace(&rect, properties);
    if (!inserted)
        it->second = it->second | properties;
}

bool DrivenRectTransformTracker::IsDriven(const Platform::Engine::RectTransform& rect,
                                          DrivenTransformProperties properties) const {
    auto it = _entries.find(&rect);
    DrivenTransformProperties have = it == _entries.end() ? DrivenTransformProperties::None : it->second;
    // All the bits asked for must be present: with just AnchoredPositionX recorded, a query for
    // AnchoredPosition is false.
    return (have & properties) == properties;
}

}  // namespace Tindrel::UI
