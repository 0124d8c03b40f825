/*
 * Finds the object under the pointer and calls handler interfaces on it or on its ancestors. The
 * pointer entry points refresh the shared _data, hit-test the scenes through RaycastObject, and
 * then search upwards from the hit for a component with the wanted interface. PointerDown records
 * the press and drag targets that PointerMove and PointerUp work on, and PointerUp clears them.
 * _data holds plain object pointers, so Forget has to drop them before their objects are freed.
 */
#include "platform/engine/EventSystem.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Graphic.hpp"

namespace Platform::Engine {

namespace {

// Climbs from the object, so the nearest group decides first. A button in an interactable group
// that ignores its parents stays usable under a non-interactable panel, because the climb ends
// before the panel is reached.
bool InsideNonInteractableGroup(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->Parent()) {
        for (const auto& c : p->Components()) {
            if (!c->IsActiveAndEnabled())
                continue;
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
                if (!g->Interactable())
                    return true;
                if (g->IgnoreParentGroups())
                    return false;
            }
        }
    }
    return false;
}

// Hit test of one subtree, topmost (last drawn) first. `canHit` carries the canvas groups'
// blocking state down the hierarchy.
void RaycastObject(GameObject& o, Vector2 world, bool canHit, std::vector<GameObject*>& hits, bool firstOnly) {
    if (!o.ActiveSelf())
        return;
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            // With canHit false from above, a blocking group that ignores its parents turns it
            // back to true; without that flag the result is false && true, so false. canHit is a
            // copy, so siblings are not affected.
            canHit = g->IgnoreParentGroups() ? g->BlocksRaycasts() : (canHit && g->BlocksRaycasts());
        } else if (dynamic_cast<RectMask*>(c.get())) {
            const RectTransform& t = o.Transform();
            // The mask is tested before any child or graphic, so a point outside it rules out the
            // whole subtree.
            if (!t.LocalRect().Contains(t.WorldToLocal().Apply(world)))
                return;
        }
    }
    const auto& children = o.Children();
    // Children are drawn over their parent and later siblings over earlier ones, so three children
    // are tested in the order 2, 1, 0 before the object's own graphics.
    for (std::size_t i = children.size(); i-- > 0;) {
        RaycastObject(*children[i], world, canHit, hits, firstOnly);
        if (firstOnly && !hits.empty())
            return;
    }
    // Tested only after the children, since a group further down that ignores its parents may
    // still catch the pointer.
    if (!canHit)
        return;
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->RaycastTarget() && g->HitTest(world)) {
            // Returning here lists the object once, even if several of its graphics are hit.
            hits.push_back(&o);
            return;
        }
    }
}

// The handler came from a cast of a Component, so it can be cast back to learn which object it
// sits on.
template <class T>
GameObject* HandlerObject(GameObject* start) {
    T* h = FindHandler<T>(start);
    return h ? &dynamic_cast<Component*>(h)->Object() : nullptr;
}

// Calls each active component of the target that implements T, without climbing to its parents. A
// null target does nothing, so callers pass their search results straight in. The active state is
// read just before each call, so a handler switched off by an earlier one is skipped.
template <class T, class F>
void Execute(GameObject* target, F&& call) {
    if (!target)
        return;
    for (const auto& c : target->Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (auto* h = dynamic_cast<T*>(c.get()))
            call(*h);
    }
}

}  // namespace

// The first object with an active handler settles the search. If it lies in a non-interactable
// group the answer is nullptr and the climb does not go on, so a click on a switched-off button
// does not reach a handler above it.
GameObject* FindHandlerObjectImpl(GameObject* start, bool (*has)(Component&)) {
    for (GameObject* o = start; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->IsActiveAndEnabled() && has(*c)) {
                return InsideNonInteractableGroup(*o) ? nullptr : o;
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) const {
    Vector2 world = _app.MainCamera().ScreenToWorld(screen);
    std::vector<GameObject*> hits;
    auto& app = const_cast<Application&>(_app);
    for (Scene* scene : {&app.PersistentScene(), &app.ActiveScene()}) {
        const auto& roots = scene->Roots();
        for (std::size_t i = roots.size(); i-- > 0;)
            RaycastObject(*roots[i], world, true, hits, false);
    }
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
    Vector2 world = _app.MainCamera().ScreenToWorld(screen);
    std::vector<GameObject*> hits;
    auto& app = const_cast<Application&>(_app);
    // The persistent scene is drawn last, so it is on top.
    for (Scene* scene : {&app.PersistentScene(), &app.ActiveScene()}) {
        const auto& roots = scene->Roots();
        for (std::size_t i = roots.size(); i-- > 0;) {
            RaycastObject(*roots[i], world, true, hits, true);
            if (!hits.empty())
                return hits.front();
        }
    }
    return nullptr;
}

void EventSystem::Fill(Vector2 screen) {
    // Must be computed before position is overwritten: going from (10, 5) to (14, 5) gives (4, 0),
    // and a second Fill at the same point gives zero.
    _data.delta = screen - _data.position;
    _data.position = screen;
    _data.worldPosition = _app.MainCamera().ScreenToWorld(screen);
}

void EventSystem::UpdateHover(GameObject* hit) {
    GameObject* old = _data.pointerEnter;
    if (old == hit)
        return;
    // The deepest object that is an ancestor (or self) of both stays entered.
    GameObject* common = nullptr;
    // Moving from Panel/A to Panel/B makes Panel the common object: A hears exit, B hears enter
    // and Panel hears nothing. With no hit there is no common object, and the old chain is left up
    // to its root.
    for (GameObject* a = hit; a && !common; a = a->Parent()) {
        for (GameObject* b = old; b; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    for (GameObject* o = old; o && o != common; o = o->Parent()) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(_data); });
    }
    // Changed between the two rounds, so exit handlers still see the old object and enter handlers
    // the new one.
    _data.pointerEnter = hit;
    std::vector<GameObject*> chain;
    for (GameObject* o = hit; o && o != common; o = o->Parent())
        chain.push_back(o);
    for (GameObject* o : chain) {
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
    }
}

void EventSystem::PointerDown(Vector2 screen) {
    Fill(screen);
    // A press is not a movement: the distance from the last known position is discarded.
    _data.delta = {};
    GameObject* hit = Raycast(screen);
    UpdateHover(hit);
    _data.pressed = true;
    _data.eligibleForClick = true;
    _data.dragging = false;
    _data.pressPosition = screen;
    _data.pressWorldPosition = _data.worldPosition;
    _data.rawPointerPress = hit;

    GameObject* pressed = HandlerObject<IPointerDownHandler>(hit);
    if (pressed) {
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    } else {
        // Without a down handler the nearest click handler becomes the press target, so that
        // PointerUp has something to compare with the release.
        pressed = HandlerObject<IPointerClickHandler>(hit);
    }
    _data.pointerPress = pressed;
    // Searched separately from the press target: for a button inside a draggable list, the press
    // belongs to the button and the drag to the list.
    _data.pointerDrag = HandlerObject<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(
            _data.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void EventSystem::PointerMove(Vector2 screen) {
    Fill(screen);
    GameObject* hit = Raycast(screen);
    UpdateHover(hit);
    if (!_data.pressed || !_data.pointerDrag)
        return;
    // Measured from the press, not from the last move. With the default threshold of 10, a press
    // at (100, 100) becomes a drag at (106, 108), since the distance is exactly 10. That same move
    // also sends the first OnDrag.
    if (!_data.dragging && Vector2::Distance(screen, _data.pressPosition) >= _dragThreshold) {
        _data.dragging = true;
        Execute<IBeginDragHandler>(_data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // A drag taken by another object cancels the press: no click follows.
        if (_data.pointerPress && _data.pointerPress != _data.pointerDrag) {
            GameObject* press = _data.pointerPress;
            // Cleared before the handler runs, so PointerUp does not send a second OnPointerUp
            // later. When press and drag target are the same object this branch is skipped, and a
            // click may still follow the drag.
            _data.pointerPress = nullptr;
            _data.eligibleForClick = false;
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        }
    }
    if (_data.dragging) {
        Execute<IDragHandler>(_data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(_data); });
    }
}

void EventSystem::PointerUp(Vector2 screen) {
    // A release at a new point is first played as a move, so hover and drag handlers see the final
    // position before the release.
    if (screen != _data.position)
        PointerMove(screen);
    Fill(screen);
    GameObject* hit = Raycast(screen);
    GameObject* press = _data.pointerPress;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit);
    // Releasing over a child label of the pressed button still climbs to that button and clicks
    // it; releasing over another button finds a different target, and no click is sent.
    if (press && press == clickTarget && _data.eligibleForClick) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    if (_data.dragging) {
        GameObject* drop = HandlerObject<IDropHandler>(hit);
        // The drop target hears of the drop before the dragged object hears that its drag ended;
        // the drag target is cleared only after both.
        Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(_data); });
        Execute<IEndDragHandler>(_data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    _data.pressed = false;
    _data.dragging = false;
    _data.eligibleForClick = false;
    _data.pointerPress = nullptr;
    _data.pointerDrag = nullptr;
    _data.rawPointerPress = nullptr;
}

void EventSystem::Scroll(Vector2 screen, Vector2 steps) {
    Fill(screen);
    _data.scrollDelta = steps;
    GameObject* target = HandlerObject<IScrollHandler>(Raycast(screen));
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(_data); });
    _data.scrollDelta = {};
}

bool EventSystem::PassClickToParent(GameObject& from, PointerEventData& e) {
    // Starts at the parent, so the click cannot come back to the handlers of `from` itself.
    GameObject* target = from.Parent() ? HandlerObject<IPointerClickHandler>(from.Parent()) : nullptr;
    if (!target)
        return false;
    Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    return true;
}

void EventSystem::Forget(GameObject& object) {
    // Descendants count too, as they are freed with the object; the test needs the parent links to
    // be intact still. The pressed and dragging flags may stay set, because Execute ignores a null
    // target and PointerMove stops without a drag target.
    auto inside = [&](GameObject* o) { return o && (o == &object || o->IsChildOf(object)); };
    if (inside(_data.pointerEnter))
        _data.pointerEnter = nullptr;
    if (inside(_data.pointerPress))
        _data.pointerPress = nullptr;
    if (inside(_data.pointerDrag))
        _data.pointerDrag = nullptr;
    if (inside(_data.rawPointerPress))
        _data.rawPointerPress = nullptr;
}

}  // namespace Platform::Engine
