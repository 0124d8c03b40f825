#pragma once
// Turns pointer input into events on scene objects: it raycasts the hierarchy for the topmost
// graphic under the pointer (later siblings first, respecting canvas groups and masks), then
// sends down/up/click, enter/exit (also while the button is held: dragging across targets
// enters and leaves them, which is how the letter dial works) and drag begin/drag/end to the
// handlers found from that graphic upwards. One pointer (single touch).
#include "platform/engine/GameObject.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <vector>

namespace Platform::Engine {

class Application;
class Graphic;

class EventSystem {
public:
    explicit EventSystem(Application& app) : _app(app) {}

    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    void Scroll(Vector2 screen, Vector2 steps);

    // The topmost object whose graphic catches the pointer at a screen point, or nullptr.
    GameObject* Raycast(Vector2 screen) const;
    // Every object hit at a screen point, topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 screen) const;

    // Pixels the pointer must travel before a press becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float px) { _dragThreshold = px; }
    const PointerEventData& Pointer() const { return _data; }
    bool IsPointerOverObject() const { return _data.pointerEnter != nullptr; }

    // Passes a click on to the click handlers above `from` (its parent and up), as buttons
    // whose behaviour sits on a parent object do.
    static bool PassClickToParent(GameObject& from, PointerEventData& e);

    // Forgets references to an object that is being destroyed.
    void Forget(GameObject& object);

private:
    void UpdateHover(GameObject* hit);
    void Fill(Vector2 screen);

    Application& _app;
    PointerEventData _data;
    float _dragThreshold = 10;
};

// The first object from `start` upwards with an active handler of type T (and not inside a
// non-interactable canvas group), or nullptr.
template <class T>
T* FindHandler(GameObject* start);
GameObject* FindHandlerObjectImpl(GameObject* start, bool (*has)(Component&));

template <class T>
T* FindHandler(GameObject* start) {
    GameObject* o = FindHandlerObjectImpl(start, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    if (!o)
        return nullptr;
    for (const auto& c : o->Components()) {
        if (c->IsActiveAndEnabled()) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
    }
    return nullptr;
}

}  // namespace Platform::Engine
