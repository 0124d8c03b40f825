/*
 * Turns the position of a card's frame in the viewport into a visible share and passes it to the
 * card. The list signal triggers Recalculate, which compares the two rectangles in world space and
 * picks an instant or an animated change.
 */
#include "game/select/packs/WrapperItemPackComponent.hpp"

#include "game/select/packs/ItemPackComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ScrollRect.hpp"

namespace Lantrove::GameSystem::Screens::SelectLevel {

void WrapperItemPackComponent::Construct(::Platform::DI::Injector& in) {
    _item = Tindrel::Components::InjectFromChildren<ItemPackComponent>(in);
    _scroll = Tindrel::Components::InjectFromParent<::Platform::Engine::ScrollRect>(in);
}

void WrapperItemPackComponent::FirstInitialisation() {
    AddLocalSubscriber<Tindrel::GameSystem::ItemsPackListChangedSignal>(
            [this](const Tindrel::GameSystem::ItemsPackListChangedSignal& s) { Recalculate(s.fast); });
}

float WrapperItemPackComponent::CalcVisible(float top, float bottom, float viewTop, float viewBottom) {
    const float height = top - bottom;
    // A card that merely touches an edge counts as outside, and the height test guards the
    // divisions below.
    if (!(bottom < viewTop && top > viewBottom) || height <= 0) {
        return 0;
    }
    if (bottom < viewBottom) {
        // A card from -60 to 180 in a view from 0 to 900 loses 60 of its 240, so the share is
        // 0.75.
        return 1 - (viewBottom - bottom) / height;
    }
    if (top > viewTop) {
        return 1 - (top - viewTop) / height;
    }
    return 1;
}

void WrapperItemPackComponent::Recalculate(bool fast) {
    if (_item == nullptr || _scroll == nullptr) {
        return;
    }
    const auto card = Object().Transform().WorldBounds();
    auto& view = _scroll->viewport != nullptr ? *_scroll->viewport : _scroll->Object().Transform();
    const auto viewport = view.WorldBounds();
    const float visible = CalcVisible(card.y + card.height, card.y, viewport.y + viewport.height, viewport.y);
    // Hidden cards are set at once even during a scroll, as an animation there could not be seen.
    if (visible <= 0) {
        _item->FastShow(0);
    } else if (fast) {
        _item->FastShow(visible);
    } else {
        _item->Show(visible);
    }
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
