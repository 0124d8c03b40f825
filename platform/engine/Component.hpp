#pragma once
// Base of everything that lives on a scene object. The engine calls the life-cycle hooks:
//   Awake        once, when the object is first active in the hierarchy (after injection);
//   OnEnable     each time the component becomes active and enabled;
//   Start        once, before the component's first Update;
//   Update / LateUpdate   each frame while active and enabled;
//   OnDisable    each time it stops being active and enabled;
//   OnDestroy    once, when it is destroyed (only if it was awoken);
//   OnApplicationPause(paused)   when the window is minimised / loses focus and comes back.
// Routines started by a component stop when it is disabled or destroyed.
#include "platform/engine/LifetimeRegistry.hpp"
#include "platform/engine/Routine.hpp"

#include <cstdint>
#include <vector>

namespace Platform::Engine {

class GameObject;
class RectTransform;
class Application;
struct Time;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& Object() const { return *_object; }
    RectTransform& Transform() const;
    Application& App() const;
    const Time& GetTime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled: the state in which it updates and hears events.
    bool IsActiveAndEnabled() const { return _enableCalled; }
    bool IsAwake() const { return _awake; }
    bool IsDestroyed() const { return _destroyed; }
    // This component's identity in the application's lifetime registry, from the moment it is
    // attached until it is freed with its object (empty before it is attached).
    const LifetimeHandle& Lifetime() const { return _lifetime; }

    // Starts a routine owned by this component; it runs at once up to its first wait. Needs the
    // component to be active and enabled (otherwise the routine is dropped, with a log line).
    using RoutineId = std::uint64_t;
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    bool HasRoutines() const { return !_routines.empty(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Called when the size of this object's rectangle (or an ancestor's) changed.
    virtual void OnRectTransformDimensionsChange() {}
    // Whether switching this component on or off changes the picture (graphics, groups, masks):
    // then SetEnabled asks for a redraw.
    virtual bool ShapesThePicture() const { return false; }

private:
    friend class GameObject;
    friend class Application;
    friend class Scene;

    struct RoutineSlot {
        RoutineId id;
        Routine routine;
        bool stopped = false;
    };

    void StepRoutines();
    void DropFinishedRoutines();
    void CallAwake();
    void CallEnable();
    void CallDisable();
    void CallDestroy();
    void CallStart();

    GameObject* _object = nullptr;
    LifetimeHandle _lifetime;
    bool _enabled = true;
    bool _awake = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyed = false;
    bool _injected = false;
    bool _steppingRoutines = false;
    std::size_t _registryIndex = 0;
    RoutineId _nextRoutineId = 1;
    std::vector<RoutineSlot> _routines;
};

}  // namespace Platform::Engine
