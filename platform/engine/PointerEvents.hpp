#pragma once
// Pointer event data and the handler interfaces a component implements to receive pointer
// events. The event system finds, from the topmost raycast target under the pointer upwards,
// the first active component that implements the interface in question.
#include "platform/engine/Math.hpp"

namespace Platform::Engine {

class GameObject;
class Component;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels
    Vector2 delta;          // screen pixels since the last event
    Vector2 pressPosition;  // screen pixels where the press began
    Vector2 worldPosition;  // position in world units
    Vector2 pressWorldPosition;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vector2 scrollDelta;                    // wheel steps (y > 0: away from the user)
    GameObject* pointerEnter = nullptr;     // deepest object hovered
    GameObject* pointerPress = nullptr;     // object that took the press
    GameObject* pointerDrag = nullptr;      // object that takes the drag
    GameObject* rawPointerPress = nullptr;  // topmost hit at press time
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace Platform::Engine
