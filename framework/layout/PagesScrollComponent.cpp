/*
 * Holds the scroll position inside a movable range and pulls it to the nearest page when nothing
 * else is moving it. The layout decides which page is nearest; this class derives the range from
 * it at the start of a drag or page scroll, and the value listener clamps the position to that
 * range. LateUpdate settles the view only while neither a drag nor a page tween is active.
 */
#include "framework/layout/PagesScrollComponent.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/layout/PagesContentLayout.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/ScrollRect.hpp"
#include "platform/engine/Time.hpp"
#include "platform/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tindrel::UI {

using namespace Platform::Engine;

namespace {
constexpr float Pi = 3.1415927f;
}

void PagesScrollComponent::Construct(Platform::DI::Injector& in) {
    _scrollView = Components::InjectFromSibling<ScrollRect>(in);
    _layout = Components::InjectFromChildren<PagesContentLayout>(in);
    _tweens = in.Get<Platform::Tween::TweenManager>();
}

void PagesScrollComponent::FirstInitialisation() {
    if (!_scrollView || !_layout) {
        LOG_ERROR("'{}': a paged scroll needs a scroll view on its object and pages content below it", Object().Path());
        return;
    }
    _listener = _scrollView->AddValueChangedListener([this](Vector2) { ClampToBorders(); });
}

void PagesScrollComponent::OnDisabled() {
    // A drag cut short by disabling may never report its end, and a flag left set would keep
    // LateUpdate from settling the view later.
    _dragging = false;
    _pageTween.Kill();
}

void PagesScrollComponent::OnDestroy() {
    if (_scrollView && _listener != 0)
        _scrollView->RemoveValueChangedListener(_listener);
    _listener = 0;
}

void PagesScrollComponent::ClampToBorders() {
    float p = _scrollView->HorizontalNormalizedPosition();
    float clamped = std::clamp(p, _borderFrom, _borderTo);
    // The position is written only when it lies outside the range. If that write raises the change
    // event again, the nested call finds the value within the borders and stops there.
    if (clamped != p)
        _scrollView->SetHorizontalNormalizedPosition(clamped);
}

void PagesScrollComponent::UpdateBorders() {
    int index = _layout->AttractorIndex();
    // The layout clamps both neighbours, so the end pages need no special case: with 4 pages, page
    // 0 allows 0 to 1/3 and page 2 allows 1/3 to 1.
    _borderFrom = _layout->CalcAttractorScroll(index - 1);
    _borderTo = _layout->CalcAttractorScroll(index + 1);
}

void PagesScrollComponent::OnBeginDrag(PointerEventData&) {
    if (!_layout)
        return;
    // A running page scroll would keep writing the position against the finger, so it ends before
    // the range is taken from the page now nearest.
    _pageTween.Kill();
    _dragging = true;
    UpdateBorders();
}

void PagesScrollComponent::OnEndDrag(PointerEventData&) { _dragging = false; }

void PagesScrollComponent::ScrollToNextPage() {
    if (_layout)
        ScrollToPage(_layout->AttractorIndex() + 1);
}

void PagesScrollComponent::ScrollToPrevPage() {
    if (_layout)
        ScrollToPage(_layout->AttractorIndex() - 1);
}

void PagesScrollComponent::ScrollToPage(int index) {
    // The range has to move before the tween starts, because the listener clamps the positions it
    // writes; under an older range the view could stop short of the target.
    UpdateBorders();
    // An index past either end gives the end page's position, so asking for the next page on the
    // last one leads back to that page.
    float target = _layout->CalcAttractorScroll(index);
    _pageTween.Kill();
    if (!_tweens) {
        LOG_WARN("'{}': no tween manager; the page is shown at once", Object().Path());
        _scrollView->SetHorizontalNormalizedPosition(target);
        return;
    }
    ScrollRect* view = _scrollView;
    _pageTween = _tweens->To<float>([view] { return view->HorizontalNormalizedPosition(); },
                                    [view](float p) { view->SetHorizontalNormalizedPosition(p); }, target,
                                    PageScrollDuration)
                         .SetTarget(this);
}

void PagesScrollComponent::FastScrollToFirstPage() {
    if (!_scrollView || !_layout)
        return;
    _pageTween.Kill();
    // The allowed range becomes the first page's, or the clamp would hold the view on the
    // neighbours of the page it was on.
    _borderFrom = _layout->CalcAttractorScroll(-1);
    // With 5 pages the range is now 0 to 0.25, which admits the jump to 0 below.
    _borderTo = _layout->CalcAttractorScroll(1);
    _scrollView->SetHorizontalNormalizedPosition(0);
}

void PagesScrollComponent::LateUpdate() {
    if (!_scrollView || !_layout || _dragging)
        return;
    // A button scroll is already on its way to a page; settling against it would make the
    // view jump back and forth until it passes half-way.
    if (_pageTween.IsPlaying())
        return;
    Snap();
}

void PagesScrollComponent::Snap() {
    float p = _scrollView->HorizontalNormalizedPosition();
    float target = _layout->AttractorScroll();
    if (std::fabs(p - target) <= Epsilon)
        return;
    Vector2 velocity = _scrollView->Velocity();
    RectTransform& viewport = _scrollView->viewport ? *_scrollView->viewport : _scrollView->Object().Transform();
    // This is the distance the content can travel; dividing by it turns a velocity in layout units
    // into normalised positions per second. Content 5000 wide in a viewport of 1000 hides 4000, so
    // -2000 becomes -0.5.
    float hidden = _layout->UiRect().Size().x - viewport.Size().x;
    if (hidden <= Epsilon)
        return;  // one page, or none: nothing to settle
    float v = velocity.x / hidden;
    float elasticity = _scrollView->elasticity;
    // Content moving left has a negative velocity but raises the position, hence the minus sign.
    // With 5 pages, p 0.3, v -0.5 and elasticity 0.1, the prediction is about 0.457, which is page
    // 2, while 0.3 itself is nearest to page 1; the step is then skipped.
    int predicted = _layout->CalcAttractorIndex(p + v * elasticity * -Pi);
    if (predicted != _layout->AttractorIndex())
        return;  // the inertia carries on to another page
    // Unscaled time lets the view settle even when game time is slowed or stopped.
    float next =
            SmoothDamp(p, target, v, elasticity, std::numeric_limits<float>::infinity(), GetTime().unscaledDeltaTime);
    _scrollView->SetHorizontalNormalizedPosition(next);
    _scrollView->SetVelocity(velocity);
}

}  // namespace Tindrel::UI
