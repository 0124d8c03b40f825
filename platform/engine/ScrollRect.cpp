/*
 * Moves a content rectangle behind a view in response to drags, the wheel and code. Input handlers
 * set the anchored position directly, while LateUpdate adds the spring back to the edge and the
 * inertial glide, then tells listeners about changes. Bounds of view and content are kept in the
 * view's local space, and UpdateBounds must run before CalculateOffset or any other reader of
 * them, because the content may have moved or been resized since.
 */
#include "platform/engine/ScrollRect.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Engine {

namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// How far content dragged past its edge actually moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // The result approaches viewSize but never reaches it: 100 past the edge of a 400 view gives
    // (1 - 1 / 1.1375) * 400, about 48.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Starts from an inverted box so the first corner sets all four limits. Rotated content gets the
// upright box that encloses it.
Rect BoundsOf(const std::array<Vector3, 4>& corners, const Affine2& toView) {
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const auto& c : corners) {
        Vector2 p = toView.Apply(c.XY());
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

// A critically damped spring step, in which exp approximates e to the power -x. The caller keeps
// velocity between calls. From 0 towards 100 at rest, with smoothTime 0.1 and deltaTime 0.02,
// omega is 20, x is 0.4 and exp about 0.67, so the output is about 6.2 and the velocity about 536.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance considered, which caps the speed; an infinite maxSpeed leaves it
    // unchanged.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

RectTransform& ScrollRect::View() const { return viewport ? *viewport : Object().Transform(); }

// Makes the next NotifyIfChanged record a baseline without calling listeners.
void ScrollRect::OnEnable() { _hasPrev = false; }

void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    _viewBounds = view.LocalRect();
    if (!content) {
        _contentBounds = _viewBounds;
        return;
    }
    _contentBounds = BoundsOf(content->WorldCorners(), view.WorldToLocal());
    // Content smaller than the view behaves as if it were as large as the view, around its
    // pivot, so it neither scrolls nor wobbles.
    Vector2 pivot = content->Pivot();
    Vector2 size = _contentBounds.Size();
    Vector2 center = _contentBounds.Center();
    Vector2 excess = _viewBounds.Size() - size;
    if (excess.x > 0) {
        // Keeps the pivot side in place. With a 400 view and content from 0 to 100 with pivot 0,
        // the centre moves from 50 to 200, so the bounds become 0 to 400.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.width;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.height;
    }
    _contentBounds = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Returns the correction that would bring the content back to the view's edges if it were first
// moved by delta; zero means no gap. UpdateBounds makes the content at least as large as the view,
// so both edges of an axis cannot show a gap together. With a view of 0 to 400 and content of 0 to
// 1000, a delta of 30 gives -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = _contentBounds.Min() + delta;
    Vector2 max = _contentBounds.Max() + delta;
    Vector2 vmin = _viewBounds.Min(), vmax = _viewBounds.Max();
    if (horizontal) {
        if (min.x > vmin.x)
            offset.x = vmin.x - min.x;
        else if (max.x < vmax.x)
            offset.x = vmax.x - max.x;
    }
    if (vertical) {
        if (max.y < vmax.y)
            offset.y = vmax.y - max.y;
        else if (min.y > vmin.y)
            offset.y = vmin.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content)
        return;
    Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its current value, whatever the caller computed.
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& e) const {
    return View().WorldToLocal().Apply(App().MainCamera().ScreenToWorld(e.position));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    // Measured from the press position, so movement made before the drag began counts in the first
    // OnDrag.
    _pointerStartLocalCursor = View().WorldToLocal().Apply(App().MainCamera().ScreenToWorld(e.pressPosition));
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    Vector2 delta = LocalCursor(e) - _pointerStartLocalCursor;
    // Always computed from the start of the drag, so the limits applied in one event do not build
    // up in the next.
    Vector2 position = _contentStartPosition + delta;
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This puts the content exactly at the edge. An elastic view then gives part of the excess
    // back: an offset of -100 in a 400 view leaves it about 48 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel turned away from the user shows what lies above
    if (vertical && !horizontal) {
        // A view that scrolls one way takes the stronger of the two wheel directions, so a
        // sideways wheel also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    if (_dragging)
        _scrolling = true;
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    // The wheel always lands inside the content; an elastic view springs back from there.
    _scrolling = true;
}

// Runs the spring or glide only while no drag is active, and in unscaled time, so the game clock's
// scale does not affect it. The velocity update and the notification come last because they need
// the final position.
void ScrollRect::LateUpdate() {
    if (!content)
        return;
    UpdateBounds();
    float dt = GetTime().unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{}) && dt > 0) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                float speed = Get(_velocity, axis);
                // Just after a wheel step the spring is three times slower. The flag is cleared at
                // the end of each update.
                float smoothTime = _scrolling ? elasticity * 3 : elasticity;
                float cur = Get(content->AnchoredPosition(), axis);
                Put(position, axis,
                    SmoothDamp(cur, cur + Get(offset, axis), speed, smoothTime, std::numeric_limits<float>::infinity(),
                               dt));
                // Small speeds are cut to zero, otherwise the decay would never quite end.
                if (std::fabs(speed) < 1)
                    speed = 0;
                Put(_velocity, axis, speed);
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, a speed of 1000 falls to 500 in half a second.
                float v = Get(_velocity, axis) * std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1)
                    v = 0;
                Put(_velocity, axis, v);
                Put(position, axis, Get(position, axis) + v * dt);
            } else {
                Put(_velocity, axis, 0);
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // _prevPosition still holds the last recorded position here, so this must precede
        // NotifyIfChanged, which overwrites it.
        Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
        // Smooths the release speed over several frames: a 0.02 s frame blends in 20 percent, and
        // one of 0.1 s or more replaces it entirely.
        _velocity = Vector2::Lerp(_velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    NotifyIfChanged();
    _scrolling = false;
}

void ScrollRect::NotifyIfChanged() {
    if (!content)
        return;
    Vector2 position = content->AnchoredPosition();
    // The bounds are compared too, since a resize changes the normalized position even when the
    // content stays put.
    if (_hasPrev && position == _prevPosition && _viewBounds == _prevViewBounds &&
        _contentBounds == _prevContentBounds) {
        return;
    }
    bool first = !_hasPrev;
    // Stored before the listeners run, so one that moves the content is compared with the new
    // state.
    _prevPosition = position;
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrev = true;
    if (first)
        return;
    Vector2 normalized = NormalizedPosition();
    auto listeners = _listeners;  // a listener may add or remove listeners
    for (const auto& l : listeners) {
        if (l.fn)
            l.fn(normalized);
    }
}

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    // Nothing is hidden here, and this also avoids dividing by zero.
    if (_contentBounds.width <= _viewBounds.width + 1e-4f)
        return _viewBounds.x > _contentBounds.x ? 1.0f : 0.0f;
    // The hidden part lying before the view: with a view of 0 to 400 and content of -300 to 700,
    // 300 / 600 gives 0.5.
    return (_viewBounds.x - _contentBounds.x) / (_contentBounds.width - _viewBounds.width);
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    if (_contentBounds.height <= _viewBounds.height + 1e-4f)
        return _viewBounds.y > _contentBounds.y ? 1.0f : 0.0f;
    return (_viewBounds.y - _contentBounds.y) / (_contentBounds.height - _viewBounds.height);
}

Vector2 ScrollRect::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

// Each axis notifies by itself, so listeners may be called twice, first with only x changed.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionAxis(value.x, 0);
    SetNormalizedPositionAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    if (!content)
        return;
    UpdateBounds();
    float hidden = Get(_contentBounds.Size(), axis) - Get(_viewBounds.Size(), axis);
    // The inverse of the normalized getters: 0.5 with 600 hidden and a view starting at 0 puts the
    // content's minimum at -300.
    float contentMin = Get(_viewBounds.Min(), axis) - value * hidden;
    // The view's local space and the content's parent space differ only by the parent's
    // transform; move the content by the difference measured in view space, converted back.
    float shiftView = contentMin - Get(_contentBounds.Min(), axis);
    if (std::fabs(shiftView) <= 0.01f)
        return;
    Vector2 shift;
    Put(shift, axis, shiftView);
    Affine2 viewToWorld = View().LocalToWorld();
    Affine2 worldToParent = content->Parent() ? content->Parent()->WorldToLocal() : Affine2{};
    Vector2 shiftParent = worldToParent.ApplyVector(viewToWorld.ApplyVector(shift));
    content->SetAnchoredPosition(content->AnchoredPosition() + shiftParent);
    // Otherwise leftover inertia would carry the content away from the position just set.
    Put(_velocity, axis, 0);
    UpdateBounds();
    NotifyIfChanged();
}

ScrollRect::ListenerId ScrollRect::AddValueChangedListener(std::function<void(Vector2)> listener) {
    ListenerId id = _nextListener++;
    _listeners.push_back({id, std::move(listener)});
    return id;
}

// An unknown id removes nothing. NotifyIfChanged walks a copy, so a removal during a notification
// takes effect from the next one.
void ScrollRect::RemoveValueChangedListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace Platform::Engine
