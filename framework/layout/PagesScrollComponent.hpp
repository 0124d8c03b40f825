#pragma once
// Turns a horizontal scroll view over a PagesContentLayout into a paged one: one gesture moves
// at most one page (the scroll position is held between the neighbours of the page the view
// was on when the gesture began), and when the view is let go it settles on the nearest page
// with a critically damped step, unless its inertia is about to carry it to another page.
// Buttons scroll one page in 0.3 s or jump back to the first page.
//
// Until the first drag or button scroll the allowed range is [0, 0]: the view rests on the
// first page.
//
// Injected: the scroll view on its own object, the pages content among its children and the
// application's tween manager.
#include "framework/components/BaseEnvTindrelComponent.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"
#include "platform/engine/PointerEvents.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class ScrollRect;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::UI {

class PagesContentLayout;
class NavigationPagesScrollComponent;

class PagesScrollComponent : public Components::BaseEnvTindrelComponent<Environment::BaseEnvironmentComponent>,
                             public Platform::Engine::IBeginDragHandler,
                             public Platform::Engine::IEndDragHandler {
public:
    static constexpr float Epsilon = 0.0001f;
    static constexpr float PageScrollDuration = 0.3f;

    // The page indicator (non-owning; set in the scene, may be none).
    NavigationPagesScrollComponent* navigation = nullptr;

    Platform::Engine::ScrollRect* ScrollView() const { return _scrollView; }
    PagesContentLayout* Layout() const { return _layout; }
    float BorderFrom() const { return _borderFrom; }
    float BorderTo() const { return _borderTo; }
    bool IsDragging() const { return _dragging; }

    // One page on or back in 0.3 s (the allowed range first becomes the current page's
    // neighbours).
    void ScrollToNextPage();
    void ScrollToPrevPage();
    // The first page at once; the allowed range becomes the first page's.
    void FastScrollToFirstPage();

    void OnBeginDrag(Platform::Engine::PointerEventData& e) override;
    void OnEndDrag(Platform::Engine::PointerEventData& e) override;

protected:
    void Construct(Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void OnDisabled() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void UpdateBorders();
    void ScrollToPage(int index);
    void ClampToBorders();
    void Snap();

    Platform::Engine::ScrollRect* _scrollView = nullptr;  // on this object
    PagesContentLayout* _layout = nullptr;                // among the children
    Platform::Tween::TweenManager* _tweens = nullptr;     // the application's
    Platform::Tween::Tween _pageTween;
    int _listener = 0;
    float _borderFrom = 0;
    float _borderTo = 0;
    bool _dragging = false;
};

}  // namespace Tindrel::UI
