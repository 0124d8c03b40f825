#pragma once
// The pack list's geometry, on the scroll view's content: n cards of `heightElement`, full
// width less the padding, `paddingBetweenElements` apart. The cards are created from the last
// pack down to pack 0 and placed in that order from the bottom up, so pack 0 is at the top and
// pack i at top padding + i (h + p). The content is as high as the cards plus the padding plus
// room for three more cards. After placing the cards it fires ItemsPackListChangedSignal with
// fast = true; while the player scrolls it fires it with fast = false.
#include "framework/layout/BaseUILayoutGroup.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Platform::DI {
class SignalBus;
}
namespace Platform::Engine {
class ScrollRect;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class ItemsPackListLayout : public Tindrel::UI::BaseUILayoutGroup {
public:
    float heightElement = 240;
    float paddingBetweenElements = 28;

    // Scrolls so that the centre of card `index` sits a third of the viewport below its top
    // edge (clamped to the list's ends). When the layout has a rebuild pending, the scroll
    // waits for it.
    void MoveTo(std::int32_t index);
    // The vertical normalised position MoveTo gives (1 at the top, 0 at the bottom).
    static float CalcMoveTo(std::int32_t index, float heightElement, float padding, float topPadding,
                            float viewportHeight, float contentHeight);
    // The content height for n cards.
    float CalcContentHeight(std::int32_t count) const;

    ::Platform::Engine::ScrollRect* Scroll() const { return _scroll; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void OnDestroy() override;
    void RebuildGroupLayout() override;
    // The folding variant moves the plain positions (distances of the cards' top edges from the
    // content's top edge, in child order) and rebuilds on every scroll.
    virtual void MovePositions(std::vector<float>& /*positions*/, float /*required*/) const {}
    virtual bool RebuildOnScroll() const { return false; }

private:
    void ApplyMoveTo(std::int32_t index);

    ::Platform::DI::SignalBus* _bus = nullptr;          // the pack list's context
    ::Platform::Engine::ScrollRect* _scroll = nullptr;  // above the content
    int _listener = 0;
    std::optional<std::int32_t> _pendingMove;
    std::vector<float> _positions;  // reused by every rebuild
    bool _moving = false;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
