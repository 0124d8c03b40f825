/*
 * Computes where the pack cards and the scroll position go, and tells the list's context when
 * either changes. A rebuild sizes the content, places the cards, carries out a waiting scroll and
 * then fires the signal, in that order, because each step reads the result of the one before. The
 * scroll listener covers the player's own scrolling, and _moving keeps it from reporting moves
 * made here.
 */
#include "game/select/packs/ItemsPackListLayout.hpp"

#include "framework/environment/Signals.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

namespace Lantrove::GameSystem::Screens::SelectLevel {

using ::Platform::Engine::ScrollRect;

void ItemsPackListLayout::Construct(::Platform::DI::Injector& in) { _bus = &in.Bus(); }

void ItemsPackListLayout::FirstInitialisation() {
    if (Object().Parent() != nullptr) {
        _scroll = Object().Parent()->GetComponentInParent<ScrollRect>();
    }
    if (_scroll == nullptr) {
        LOG_ERROR("pack list '{}' has no scroll view above it", Object().Path());
        return;
    }
    _listener = _scroll->AddValueChangedListener([this](::Platform::Engine::Vector2) {
        // This runs for moves made by the code too, so a layout that depends on the scroll
        // position follows them; only the signal below is held back.
        if (RebuildOnScroll()) {
            SetDirty();
        }
        if (_bus != nullptr && !_moving) {
            _bus->Fire(Tindrel::GameSystem::ItemsPackListChangedSignal{false});
        }
    });
}

void ItemsPackListLayout::OnDestroy() {
    // The scroll view may be destroyed before this layout, and a zero _listener means nothing was
    // registered.
    if (_scroll != nullptr && _listener != 0 && !_scroll->IsDestroyed()) {
        _scroll->RemoveValueChangedListener(_listener);
    }
    _listener = 0;
    BaseUILayoutGroup::OnDestroy();
}

float ItemsPackListLayout::CalcContentHeight(std::int32_t count) const {
    const float n = static_cast<float>(std::max(0, count));
    const float required = n * heightElement + std::max(0.0f, n - 1) * paddingBetweenElements;
    // With the default sizes and 40 of padding at both ends, three cards need 3 * 240 + 2 * 28 =
    // 776, and the content becomes 776 + 80 + 720 = 1576.
    return required + _padding.Vertical() + 3 * heightElement;
}

float ItemsPackListLayout::CalcMoveTo(std::int32_t index, float heightElement, float padding, float topPadding,
                                      float viewportHeight, float contentHeight) {
    const float range = contentHeight - viewportHeight;
    // Content no taller than the viewport cannot scroll; this also avoids a division by zero.
    if (range <= 0) {
        return 1;
    }
    const float offset =
            (heightElement + padding) * static_cast<float>(index) + topPadding - viewportHeight / 3 + heightElement / 2;
    // Five default cards with top padding 40 give a content of 2112; in a viewport of 900 the
    // range is 1212. Index 2 has offset 536 + 40 - 300 + 120 = 396, so the result is about 0.67.
    // Index 0 has offset -140 and is clamped to 1.
    return std::clamp(1 - offset / range, 0.0f, 1.0f);
}

void ItemsPackListLayout::RebuildGroupLayout() {
    const auto& children = RectChildren();
    const std::int32_t n = static_cast<std::int32_t>(children.size());
    const float required =
            static_cast<float>(n) * heightElement + static_cast<float>(std::max(0, n - 1)) * paddingBetweenElements;
    auto& rect = UiRect();
    const float height = CalcContentHeight(n);
    if (std::abs(rect.Size().y - height) > 0.01f) {
        rect.SetSizeWithCurrentAnchors(1, height);
    }
    const float width = rect.Size().x - _padding.Horizontal();
    const float start = GetStartOffset(1, required);
    _positions.clear();
    // Starts at the lowest card and climbs one step per child: three default cards with a start
    // offset of 40 get 576, 308 and 40.
    float y = required + start - heightElement;
    for (std::size_t i = 0; i < children.size(); ++i) {
        _positions.push_back(y);
        y -= heightElement + paddingBetweenElements;
    }
    MovePositions(_positions, required);
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildSize(*children[i], _padding.left, _positions[i], width, heightElement);
    }
    if (_pendingMove) {
        const std::int32_t index = *_pendingMove;
        // Cleared before the move, so one request scrolls once and later rebuilds leave the
        // player's position alone.
        _pendingMove.reset();
        ApplyMoveTo(index);
    }
    if (_bus != nullptr) {
        _bus->Fire(Tindrel::GameSystem::ItemsPackListChangedSignal{true});
    }
}

void ItemsPackListLayout::MoveTo(std::int32_t index) {
    if (RebuildPending() || _lockDirty > 0) {
        // A later call overwrites the waiting index, so the last request wins.
        _pendingMove = index;
        return;
    }
    ApplyMoveTo(index);
    // The listener stays silent during the move, so the cards learn of the new position from here.
    if (_bus != nullptr) {
        _bus->Fire(Tindrel::GameSystem::ItemsPackListChangedSignal{true});
    }
}

void ItemsPackListLayout::ApplyMoveTo(std::int32_t index) {
    if (_scroll == nullptr) {
        return;
    }
    auto& viewport = _scroll->viewport != nullptr ? *_scroll->viewport : _scroll->Object().Transform();
    const float position = CalcMoveTo(index, heightElement, paddingBetweenElements, _padding.top, viewport.Size().y,
                                      UiRect().Size().y);
    // Ends any running scroll motion first, which could otherwise carry the list away from the new
    // position.
    _scroll->StopMovement();
    _moving = true;  // the position change is ours, not the player's scroll
    _scroll->SetVerticalNormalizedPosition(position);
    _moving = false;
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
