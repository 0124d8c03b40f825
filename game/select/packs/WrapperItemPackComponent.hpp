#pragma once
// A pack card's frame in the scrolling list: after every change of the list (a rebuild, at
// once; a scroll, animated) it works out how much of the card is inside the list's viewport
// and lets the card fade and shrink by that share.
#include "game/core/BaseGameComponent.hpp"

namespace Platform::Engine {
class ScrollRect;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class ItemPackComponent;

class WrapperItemPackComponent final : public BaseGameComponent {
public:
    void Recalculate(bool fast);
    ItemPackComponent* Item() const { return _item; }

    // The visible share of a card spanning [bottom, top] in a viewport spanning
    // [viewBottom, viewTop] (world y, up): 1 inside, 0 outside, the overlap's share when it
    // sticks out.
    static float CalcVisible(float top, float bottom, float viewTop, float viewBottom);

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;

private:
    ItemPackComponent* _item = nullptr;                 // a child
    ::Platform::Engine::ScrollRect* _scroll = nullptr;  // the list's scroll view, above
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
