/*
 * Turns rebuild requests into RebuildLayout calls, at once through SetDirty or later through a
 * hook in the Layout phase. When the hook fires, RunDelayed serves pending ancestors first and
 * then this layout. Both routes end in SetDirty and so share its lock and tracker reset. The hook
 * captures a raw pointer to the layout, so it must be removed before the layout goes away.
 */
#include "framework/layout/BaseUILayout.hpp"

#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"

namespace Tindrel::UI {

using namespace Platform::Engine;

RectTransform& BaseUILayout::UiRect() const { return _uiRect ? *_uiRect : Object().Transform(); }

void BaseUILayout::Inject(Platform::DI::Injector& in) {
    if (auto* rect = in.TryGet<RectTransform>())
        _uiRect = rect;
    Construct(in);
}

void BaseUILayout::SetDirty() {
    if (!IsActiveAndEnabled())
        return;
    if (_lockDirty > 0)
        return;
    ++_lockDirty;
    // An immediate rebuild answers every request made before it.
    _delayedPending = false;
    _tracker.Clear();
    RebuildLayout();
    --_lockDirty;
    // Remembers the size the rebuild produced, so that a later notification about that same size
    // is not taken for a change.
    _lastSize = UiRect().Size();
}

void BaseUILayout::SetDirtyDelayed() {
    if (!IsActiveAndEnabled() || _lockDirty > 0)
        return;
    _delayedPending = true;
    if (_hook == 0) {
        _hook = App().AddFrameHook(FramePhase::Layout, [this](const Time& t) { RunDelayed(t.frameCount); });
    }
}

void BaseUILayout::RemoveHook() {
    if (_hook != 0) {
        App().RemoveFrameHook(_hook);
        _hook = 0;
    }
}

BaseUILayout* BaseUILayout::TopmostPendingAncestor(std::int64_t frame) const {
    BaseUILayout* found = nullptr;
    for (GameObject* o = Object().Parent(); o; o = o->Parent()) {
        for (BaseUILayout* l : o->GetComponents<BaseUILayout>()) {
            // Matches higher up overwrite lower ones, so the topmost wins. The frame test leaves
            // out layouts already served, which lets the loop in RunDelayed end.
            if (l->_delayedPending && l->_delayedFrame != frame && l->IsActiveAndEnabled())
                found = l;
        }
    }
    return found;
}

void BaseUILayout::RunDelayed(std::int64_t frame) {
    // SetDirty clears the flag but leaves the hook in place; it is removed here when it next
    // fires.
    if (!_delayedPending) {
        RemoveHook();
        return;
    }
    if (_delayedFrame == frame)
        return;  // already rebuilt in this phase: wait for the next frame
    // Parents first: their rebuild may resize this layout, which then still rebuilds once.
    while (BaseUILayout* ancestor = TopmostPendingAncestor(frame)) {
        ancestor->RunDelayedNow(frame);
    }
    // Checked again because an ancestor's rebuild may have called SetDirty on this layout, which
    // clears the flag.
    if (_delayedPending && _delayedFrame != frame)
        RunDelayedNow(frame);
}

void BaseUILayout::RunDelayedNow(std::int64_t frame) {
    // Stamped and unhooked before the rebuild: a request that comes after it in the same phase can
    // register a new hook, and the stamp holds that one back until the next frame.
    _delayedFrame = frame;
    RemoveHook();
    if (!_delayedPending)
        return;
    _delayedPending = false;
    SetDirty();
}

void BaseUILayout::Awake() { FirstInitialisation(); }

void BaseUILayout::OnEnable() {
    _lastSize = UiRect().Size();
    _lastParent = Object().Parent();
    SetDirtyDelayed();
}

void BaseUILayout::OnDisable() {
    _delayedPending = false;
    RemoveHook();
    _tracker.Clear();
    // What this layout drove no longer counts: the layouts above it recompute.
    for (GameObject* o = Object().Parent(); o; o = o->Parent()) {
        for (BaseUILayout* above : o->GetComponents<BaseUILayout>()) {
            if (above->IsActiveAndEnabled()) {
                above->SetDirtyDelayed();
                // Stops at the nearest active layout; those further up are not asked from here.
                return;
            }
        }
    }
}

void BaseUILayout::OnDestroy() { RemoveHook(); }

void BaseUILayout::OnRectTransformDimensionsChange() {
    Vector2 size = UiRect().Size();
    const GameObject* parent = Object().Parent();
    if (size == _lastSize && parent == _lastParent)
        return;
    _lastSize = size;
    _lastParent = parent;
    SetDirtyDelayed();
}

}  // namespace Tindrel::UI
