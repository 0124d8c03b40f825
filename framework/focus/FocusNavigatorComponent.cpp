/*
 * Moves keyboard focus over the buttons of whatever is in front, the topmost shown dialog or else
 * the current screen, and draws a ring around the focused one. A hook before the update phase
 * first settles that scope, then a default button still waited for, then the keys; LateUpdate puts
 * the ring in place again. Where the focus is (_focused) and whether the ring is shown
 * (_ringShown) are kept apart, so hiding the ring does not lose the place. The focused item is
 * held weakly and checked again by Focused(), and the candidates are collected from the object
 * tree when needed, so buttons may come and go between frames.
 */
#include "framework/focus/FocusNavigatorComponent.hpp"

#include "framework/focus/FocusDefaultComponent.hpp"
#include "framework/focus/FocusGroupComponent.hpp"
#include "framework/focus/FocusTabOnlyComponent.hpp"
#include "framework/focus/IFocusable.hpp"
#include "framework/screens/DialogsController.hpp"
#include "framework/screens/IDialogController.hpp"
#include "framework/screens/IScreenController.hpp"
#include "framework/screens/ScreensController.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tindrel::GameSystem {

using Platform::Engine::Component;
using Platform::Engine::GameObject;
using Platform::Engine::Key;
using Platform::Engine::Vector2;

namespace {

// A cross-cast: the two types are unrelated here, so it gives null for a focusable that is not a
// component, and for null.
Platform::Engine::Component* AsComponent(IFocusable* f) { return dynamic_cast<Component*>(f); }

Vector2 Centre(IFocusable& f) { return f.FocusTarget().Transform().WorldBounds().Center(); }

// Scrolls the nearest scroll view around the item so that the item lies wholly in its
// viewport (as far as it fits), the least distance needed.
void ScrollIntoView(GameObject& item) {
    // Only the nearest scroll view is moved; one that encloses it keeps its position.
    auto* scroll = item.GetComponentInParent<Platform::Engine::ScrollRect>();
    if (scroll == nullptr || scroll->content == nullptr || !scroll->IsActiveAndEnabled()) {
        return;
    }
    const auto* viewport = scroll->viewport != nullptr ? scroll->viewport : &scroll->Object().Transform();
    const auto view = viewport->WorldBounds();
    const auto box = item.Transform().WorldBounds();
    // Along x the start is the left edge, along y (world y up) the top: an item longer than
    // the view shows its start; otherwise the least move that brings it wholly inside.
    const auto shift = [](float lo, float hi, float viewLo, float viewHi, bool startIsHigh) {
        // Too long to fit: a 150-high item at 0..150 in a view at 0..100 gives 100 - 150 = -50,
        // which brings its top to the view's top.
        if (hi - lo > viewHi - viewLo) {
            return startIsHigh ? viewHi - hi : viewLo - lo;
        }
        // It fits: in a view at 0..100, an item at -10..20 moves by +10, one at 90..120 by -20,
        // and one at 30..60 not at all.
        if (lo < viewLo) {
            return viewLo - lo;
        }
        return hi > viewHi ? viewHi - hi : 0.0f;
    };
    const Vector2 delta{scroll->horizontal ? shift(box.x, box.x + box.width, view.x, view.x + view.width, false) : 0.0f,
                        scroll->vertical ? shift(box.y, box.y + box.height, view.y, view.y + view.height, true) : 0.0f};
    // Leaves before StopMovement, so focusing an item already in view does not interrupt a scroll
    // under way.
    if (delta.x == 0 && delta.y == 0) {
        return;
    }
    // The shift is in world units but the anchored position is in the parent's own units: 30 world
    // units at scale 1.5 are 20 there. A missing parent or a scale of zero or less counts as 1,
    // which keeps the division valid.
    const auto* parent = scroll->content->Parent();
    const float scale = parent != nullptr && parent->WorldScale() > 0 ? parent->WorldScale() : 1.0f;
    scroll->StopMovement();
    scroll->content->SetAnchoredPosition(scroll->content->AnchoredPosition() +
                                         Vector2{delta.x / scale, delta.y / scale});
}

// Appends the usable items depth first, an object before its children and siblings in order. This
// order is the Tab order, and its front is the fallback when a scope has no default button. An
// inactive object cuts off its whole subtree.
void Collect(GameObject& object, std::vector<IFocusable*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& c : object.Components()) {
        if (auto* f = dynamic_cast<IFocusable*>(c.get()); f != nullptr && c->IsActiveAndEnabled() && f->CanFocus()) {
            out.push_back(f);
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, out);
    }
}

}  // namespace

// Either controller may be absent, so Scope tests both for null.
void FocusNavigatorComponent::Construct(Platform::DI::Injector& in) {
    _screens = in.TryGet<ScreensController>();
    _dialogs = in.TryGet<DialogsController>();
}

// Removing the old hook first keeps at most one registered. The callback captures this, so the
// hook must not outlive the component; OnDisable and OnDestroy both take it off.
void FocusNavigatorComponent::OnEnable() {
    RemoveHook();
    _hook = App().AddFrameHook(Platform::Engine::FramePhase::BeforeUpdate,
                               [this](const Platform::Engine::Time&) { OnFrame(); });
    if (ring != nullptr) {
        ring->SetActive(false);
    }
}

void FocusNavigatorComponent::OnDisable() {
    RemoveHook();
    HideRing();
}

void FocusNavigatorComponent::OnDestroy() { RemoveHook(); }

// Zero stands for no hook, which makes repeated calls harmless.
void FocusNavigatorComponent::RemoveHook() {
    if (_hook != 0) {
        App().RemoveFrameHook(_hook);
        _hook = 0;
    }
}

// A shown dialog wins over the screen, even during a screen switch. With no dialog, a switch in
// progress gives null, and OnFrame then handles no keys.
GameObject* FocusNavigatorComponent::Scope() const {
    if (IDialogController* top = _dialogs != nullptr ? _dialogs->TopShown() : nullptr) {
        return &top->DialogObject();
    }
    if (_screens != nullptr && !_screens->Switching() && _screens->CurrentScreen() != nullptr) {
        return &_screens->CurrentScreen()->ScreenObject();
    }
    return nullptr;
}

std::vector<IFocusable*> FocusNavigatorComponent::Focusables() const {
    std::vector<IFocusable*> list;
    if (GameObject* scope = Scope()) {
        Collect(*scope, list);
    }
    return list;
}

// Gives null while the item is disabled, refuses focus or lies outside _scope, but leaves _focused
// alone. A button that is only briefly unavailable therefore has the focus again once it can take
// it.
IFocusable* FocusNavigatorComponent::Focused() const {
    Component* c = _focused.Get();
    if (c == nullptr || !c->IsActiveAndEnabled()) {
        return nullptr;
    }
    auto* f = dynamic_cast<IFocusable*>(c);
    GameObject* scope = _scope.Get();
    if (f == nullptr || !f->CanFocus() || scope == nullptr || !Below(c->Object(), *scope)) {
        return nullptr;
    }
    return f;
}

bool FocusNavigatorComponent::Below(const GameObject& item, const GameObject& root) {
    for (const GameObject* o = &item; o != nullptr; o = o->Parent()) {
        if (o == &root) {
            return true;
        }
    }
    return false;
}

// The search starts at the parent, so a group marker on the item itself does not count, while one
// on the scope object does. Null means no group; ungrouped items compare equal and so act as one
// group.
GameObject* FocusNavigatorComponent::GroupOf(const GameObject& item, const GameObject* scope) {
    for (GameObject* o = item.Parent(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<FocusGroupComponent>() != nullptr) {
            return o;
        }
        if (o == scope) {
            break;
        }
    }
    return nullptr;
}

// Focused() has to be read before _focused is replaced, or the previous item would never be told
// it lost the focus. Null clears the focus, and PlaceRing then hides the ring although _ringShown
// is untouched.
void FocusNavigatorComponent::Focus(IFocusable* item) {
    IFocusable* before = Focused();
    if (before != nullptr && before != item) {
        before->SetFocused(false);
    }
    _focused = item != nullptr ? Platform::Engine::WeakRef<Component>(AsComponent(item)) : nullptr;
    if (item != nullptr) {
        _ringShown = true;
        item->SetFocused(true);
        // Focusing the same item again, as when Tab only brings the ring back, does not scroll.
        if (item != before) {
            ScrollIntoView(item->FocusTarget());
        }
        if (GameObject* scope = _scope.Get()) {
            _lastFocused[scope] = _focused;
        }
    }
    PlaceRing();
}

// _focused is kept on purpose: the next Tab shows the ring on the same button.
void FocusNavigatorComponent::HideRing() {
    if (IFocusable* f = Focused()) {
        f->SetFocused(false);
    }
    _ringShown = false;
    PlaceRing();
}

void FocusNavigatorComponent::MoveFocus(int step) {
    std::vector<IFocusable*> items = Focusables();
    if (items.empty()) {
        HideRing();
        return;
    }
    IFocusable* current = Focused();
    auto it = std::find(items.begin(), items.end(), current);
    if (current == nullptr || it == items.end()) {
        // The first Tab shows the ring where it was, or on the first (Shift+Tab: last) button.
        if (!_ringShown && current != nullptr) {
            Focus(current);
            return;
        }
        Focus(step >= 0 ? items.front() : items.back());
        return;
    }
    // With the ring hidden, the first press only reveals it; the step is taken from the next press
    // on.
    if (!_ringShown) {
        Focus(current);
        return;
    }
    auto n = static_cast<long>(items.size());
    // Wraps both ways. The remainder of a negative step is negative, hence the added n: with 5
    // items, index 0 and step -1 give (0 - 1 + 5) % 5 = 4.
    long index = (static_cast<long>(it - items.begin()) + step % n + n) % n;
    Focus(items[static_cast<std::size_t>(index)]);
}

// Without a visible ring there is no starting point, so Left and Up act as a step back and Right
// and Down as a step forward in Tab order.
void FocusNavigatorComponent::MoveFocus(Direction direction) {
    IFocusable* current = Focused();
    if (current == nullptr || !_ringShown) {
        MoveFocus(direction == Direction::Left || direction == Direction::Up ? -1 : 1);
        return;
    }
    GameObject* group = GroupOf(current->FocusTarget(), _scope.Get());
    const Vector2 from = Centre(*current);
    const Vector2 axis = direction == Direction::Left    ? Vector2{-1, 0}
                         : direction == Direction::Right ? Vector2{1, 0}
                         : direction == Direction::Up    ? Vector2{0, 1}
                                                         : Vector2{0, -1};
    // Ahead by more than a sliver, then nearest, with sideways distance counting double: in a
    // grid Down goes to the button below rather than to the next one in the row.
    const auto size = current->FocusTarget().Transform().WorldBounds();
    const float sliver = 0.1f * std::min(size.width, size.height);
    IFocusable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (IFocusable* candidate : Focusables()) {
        if (candidate == current || GroupOf(candidate->FocusTarget(), _scope.Get()) != group) {
            continue;
        }
        const Vector2 to = Centre(*candidate);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // The axis has length 1, so this product is the distance along the arrow, negative for
        // items behind; the cross product below is the distance to the side.
        const float ahead = dx * axis.x + dy * axis.y;
        if (ahead <= sliver) {
            continue;
        }
        const float sideways = std::abs(dx * axis.y - dy * axis.x);
        // For Down, a button at 100 straight below scores 100, while one at 70 below and 40 aside
        // scores 70 + 80 = 150 and loses.
        const float score = ahead + 2 * sideways;
        // The strict comparison leaves a tie with the item earlier in Tab order.
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    // At the edge of a group nothing qualifies and the focus stays; arrows do not wrap as Tab
    // does.
    if (best != nullptr) {
        Focus(best);
    }
}

// Refuses while the ring is hidden, so a key cannot press a button the player does not see marked.
bool FocusNavigatorComponent::ActivateFocused() {
    IFocusable* f = Focused();
    if (f == nullptr || !_ringShown) {
        return false;
    }
    f->Activate();
    return true;
}

void FocusNavigatorComponent::FollowScope() {
    GameObject* scope = Scope();
    if (scope == _scope.Get()) {
        return;
    }
    // Must come before _scope changes: Focused() checks the item against _scope and would no
    // longer find the old one.
    if (IFocusable* f = Focused()) {
        f->SetFocused(false);
    }
    _scope = scope;
    _focused = nullptr;
    // _ringShown survives the gap, for instance a screen switch, so the ring can return with the
    // next scope.
    if (scope == nullptr) {
        PlaceRing();
        return;
    }
    // A keyboard player keeps a ring: on the button last focused here, else the first one
    // (not on a typing screen, where the ring waits for Tab).
    auto last = _lastFocused.find(scope);
    // Null on a first visit, and also when the remembered button no longer exists; both then look
    // for a default.
    Component* remembered = last != _lastFocused.end() ? last->second.Get() : nullptr;
    if (remembered != nullptr) {
        _focused = remembered;
    }
    // Looked for once here, so that a scope without one costs nothing in the frames after, and
    // one waiting for its button looks only below that button.
    _pendingDefaults.clear();
    // Inactive objects are searched too, since a main button may be switched on only after the
    // dialog opens. A marker on the scope object itself is left out, as it would make every button
    // below it the default.
    if (remembered == nullptr && scope->GetComponent<FocusTabOnlyComponent>() == nullptr) {
        for (FocusDefaultComponent* marker : scope->GetComponentsInChildren<FocusDefaultComponent>(true)) {
            if (&marker->Object() != scope) {
                _pendingDefaults.emplace_back(&marker->Object());
            }
        }
    }
    // Sets _focused directly instead of calling Focus, so opening a scope neither scrolls it nor
    // records a last-focused button. If nothing can take the focus yet, the pending defaults stay
    // for OnFrame to try.
    if (_ringShown && Focused() == nullptr && scope->GetComponent<FocusTabOnlyComponent>() == nullptr) {
        std::vector<IFocusable*> items = Focusables();
        if (!items.empty()) {
            IFocusable* preferred = DefaultOf(items);
            _focused = AsComponent(preferred != nullptr ? preferred : items.front());
            _pendingDefaults.clear();
        }
    }
    // The ring also stays off in scopes opened later, until Focus shows it again.
    if (scope->GetComponent<FocusTabOnlyComponent>() != nullptr) {
        _ringShown = false;
    }
    if (IFocusable* f = Focused(); f != nullptr && _ringShown) {
        f->SetFocused(true);
    }
    PlaceRing();
}

// The marker may sit on the focus target or on an object between it and the scope. With several
// marked items, the first in Tab order wins.
IFocusable* FocusNavigatorComponent::DefaultOf(const std::vector<IFocusable*>& items) const {
    const GameObject* scope = _scope.Get();
    for (IFocusable* item : items) {
        for (const GameObject* o = &item->FocusTarget(); o != nullptr && o != scope; o = o->Parent()) {
            if (o->GetComponent<FocusDefaultComponent>() != nullptr) {
                return item;
            }
        }
    }
    return nullptr;
}

// Tries the markers in the order found and takes the first that has a usable item below it;
// markers whose object is gone are skipped.
IFocusable* FocusNavigatorComponent::PendingDefault() const {
    std::vector<IFocusable*> items;
    for (const auto& marker : _pendingDefaults) {
        if (GameObject* object = marker.Get()) {
            Collect(*object, items);
            if (!items.empty()) {
                return items.front();
            }
        }
    }
    return nullptr;
}

void FocusNavigatorComponent::OnFrame() {
    auto& input = App().GetInput();
    if (input.AnyKeyDown() || !input.InputString().empty()) {
        _keyboardLast = true;
    }
    const bool pressed = App().Events().Pointer().pressed;
    // Only the start of a press counts. A key used while the pointer is held down still makes the
    // keyboard the last device.
    if (pressed && !_wasPressed) {
        _keyboardLast = false;
        _pendingDefaults.clear();
        if (_ringShown) {
            HideRing();
        }
    }
    _wasPressed = pressed;
    // Comes before the key handling, so that a key acts on the dialog or screen in front now, not
    // on the one from the frame before.
    FollowScope();
    GameObject* scope = _scope.Get();
    if (scope == nullptr) {
        return;
    }
    // A dialog whose main button appears after its opening animation: the ring goes there when
    // it can, for a keyboard player.
    if (!_pendingDefaults.empty() && Focused() == nullptr) {
        if (IFocusable* preferred = PendingDefault(); preferred != nullptr) {
            _pendingDefaults.clear();
            if (_keyboardLast) {
                Focus(preferred);
            } else {
                _focused = AsComponent(preferred);  // the first Tab starts there
            }
        }
    }
    const bool typing = scope->GetComponent<FocusTabOnlyComponent>() != nullptr;
    // Typed text takes the ring away, and the return further down then leaves Enter unread here.
    if (typing && !input.InputString().empty() && _ringShown) {
        HideRing();
    }
    if (input.UseKeyDown(Key::Tab, Platform::Engine::ModShift)) {
        MoveFocus(-1);
    }
    if (input.UseKeyDown(Key::Tab, Platform::Engine::ModNone)) {
        MoveFocus(1);
    }
    // From here on keys are asked for only with the ring shown; otherwise arrows, Enter and Space
    // are left to others.
    if (!RingShown()) {
        return;
    }
    if (!typing) {
        constexpr std::pair<Key, Direction> Arrows[] = {{Key::Left, Direction::Left},
                                                        {Key::Right, Direction::Right},
                                                        {Key::Up, Direction::Up},
                                                        {Key::Down, Direction::Down}};
        // Two arrows in one frame both take effect, one after the other: Right and Down together
        // move diagonally in a grid.
        for (auto [key, direction] : Arrows) {
            if (input.UseKeyDown(key, Platform::Engine::ModNone)) {
                MoveFocus(direction);
            }
        }
    }
    bool activate = input.UseKeyDown(Key::Enter, Platform::Engine::ModNone);
    if (!typing) {
        // The Space test stands first so that it runs even if Enter was pressed; the other way
        // round, || would skip it. Both keys in one frame still activate once.
        activate = input.UseKeyDown(Key::Space, Platform::Engine::ModNone) || activate;
    }
    if (activate) {
        ActivateFocused();
    }
}

// Runs after the updates, so the ring follows a button that an animation or a scroll moved in this
// frame.
void FocusNavigatorComponent::LateUpdate() { PlaceRing(); }

// Called every frame, so it compares before it writes and asks for a redraw only when something
// changed.
void FocusNavigatorComponent::PlaceRing() {
    if (ring == nullptr) {
        return;
    }
    IFocusable* f = _ringShown ? Focused() : nullptr;
    // An item that draws its own ring still hears SetFocused; only the shared ring is hidden.
    if (f == nullptr || f->DrawsOwnFocusRing()) {
        if (ring->ActiveInHierarchy()) {
            ring->SetActive(false);
            App().RequestRedraw();
        }
        return;
    }
    auto& rect = ring->Transform();
    const auto bounds = f->FocusTarget().Transform().WorldBounds();
    const auto* parent = rect.Parent();
    const float scale = parent != nullptr && parent->WorldScale() > 0 ? parent->WorldScale() : 1.0f;
    // World size turned into the ring parent's units, with padding on both sides: a width of 300
    // at scale 1.5 with padding 8 gives 200 + 16 = 216.
    const Vector2 size{bounds.width / scale + 2 * ringPadding, bounds.height / scale + 2 * ringPadding};
    const Vector2 centre = bounds.Center();
    bool changed = false;
    if (rect.SizeDelta().x != size.x || rect.SizeDelta().y != size.y) {
        rect.SetSizeDelta(size);
        changed = true;
    }
    const auto at = rect.Position();
    if (at.x != centre.x || at.y != centre.y) {
        rect.SetPosition({centre.x, centre.y, at.z});
        changed = true;
    }
    if (!ring->ActiveInHierarchy()) {
        ring->SetActive(true);
        changed = true;
    }
    if (changed) {
        App().RequestRedraw();
    }
}

}  // namespace Tindrel::GameSystem
