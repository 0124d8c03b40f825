#pragma once
// A scroll view: drags its content rectangle inside a viewport, horizontally and/or
// vertically. Past the content's edge it stretches elastically and springs back (or clamps, or
// lets go entirely); after a flick the content glides on with inertia, slowing by the
// deceleration rate per second. The normalised position runs 0..1 on each axis (0 = left /
// bottom). Listeners hear every change of position.
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <functional>
#include <vector>

namespace Platform::Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Set by the scene builder. The viewport defaults to the scroll view's own rectangle.
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 35.0f;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    bool Dragging() const { return _dragging; }

    Vector2 NormalizedPosition();
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }
    void StopMovement() { _velocity = {}; }

    using ListenerId = int;
    ListenerId AddValueChangedListener(std::function<void(Vector2)> listener);
    void RemoveValueChangedListener(ListenerId id);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform& View() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionAxis(float value, int axis);
    Vector2 LocalCursor(const PointerEventData& e) const;
    void NotifyIfChanged();

    Rect _viewBounds;
    Rect _contentBounds;
    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    bool _hasPrev = false;
    struct Listener {
        ListenerId id;
        std::function<void(Vector2)> fn;
    };
    std::vector<Listener> _listeners;
    ListenerId _nextListener = 1;
};

// A critically damped spring step towards `target` (the smoothing the scroll view and paged
// scrolls use); updates `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Platform::Engine
