#pragma once
// Base of the framework's own layouts. The game places its UI elements itself instead of
// using automatic layout groups: a layout computes the placement of its rectangle or of its
// children in RebuildLayout().
//
// When it rebuilds:
//   SetDirty()          at once (the caller changed what the layout shows);
//   SetDirtyDelayed()   in the engine's Layout frame phase, once however many requests came
//                       in; the layout asks for this itself when it becomes active and when
//                       its rectangle's size or its parent changes. Layouts above it in the
//                       hierarchy with a pending request rebuild first, so a parent that
//                       resizes its children in the same phase leaves them one rebuild to do.
// Requests are ignored while the layout is inactive, and while its own rebuild runs (a size
// change that the rebuild itself causes must not start it again). An inactive layout keeps
// its last placement.
//
// Subclasses set themselves up in FirstInitialisation() (once, when the component wakes);
// a subclass that overrides Awake/OnEnable/OnDisable/OnDestroy/OnRectTransformDimensionsChange
// must call the base version.
#include "framework/layout/DrivenRectTransformTracker.hpp"
#include "framework/layout/IUILayout.hpp"
#include "platform/di/Injectable.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

#include <cstdint>

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Tindrel::UI {

class BaseUILayout : public Platform::Engine::Component, public Platform::DI::Injectable, public IUILayout {
public:
    // The rectangle this layout works on: the injected one (or one set before the component
    // wakes), else its own object's.
    Platform::Engine::RectTransform& UiRect() const;
    void SetUiRect(Platform::Engine::RectTransform* rect) { _uiRect = rect; }
    // Called by the container before the component wakes (in scenes with injection); fills
    // UiRect, then Construct.
    void Inject(Platform::DI::Injector& in) final;
    const DrivenRectTransformTracker& Tracker() const { return _tracker; }

    // Computes and applies the layout now, whatever the state.
    virtual void RebuildLayout() = 0;
    // A rebuild now; ignored while inactive or while a rebuild of this layout is running.
    void SetDirty() override;
    // A rebuild in this frame's Layout phase (the next frame's when this layout already had its
    // delayed rebuild in this frame). Ignored while inactive or rebuilding.
    void SetDirtyDelayed();
    bool RebuildPending() const { return _delayedPending; }

protected:
    // A subclass's own injection.
    virtual void Construct(Platform::DI::Injector& /*in*/) {}
    // Once, when the layout is created (woken).
    virtual void FirstInitialisation() {}

    DrivenRectTransformTracker& MutableTracker() { return _tracker; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

    // Above 0 while a rebuild runs.
    int _lockDirty = 0;

private:
    void RunDelayed(std::int64_t frame);
    void RunDelayedNow(std::int64_t frame);
    void RemoveHook();
    // The nearest pending layout among the ancestors' components that has not had its delayed
    // rebuild in `frame`, topmost first; nullptr when none.
    BaseUILayout* TopmostPendingAncestor(std::int64_t frame) const;

    Platform::Engine::RectTransform* _uiRect = nullptr;
    DrivenRectTransformTracker _tracker;
    bool _delayedPending = false;
    std::int64_t _delayedFrame = -1;
    Platform::Engine::Application::HookId _hook = 0;
    // What the last dimension notification saw, to tell a real change of size or parent from
    // a notification about some other property.
    Platform::Engine::Vector2 _lastSize{-1, -1};
    const Platform::Engine::GameObject* _lastParent = nullptr;
};

}  // namespace Tindrel::UI
