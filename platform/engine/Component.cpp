/*
 * Drives a component's life cycle through a few flags and steps the routines it owns. The Call
 * functions set their flag around the virtual hook so that repeated calls do nothing.
 * _enableCalled is the state the rest depends on: routines can start only while it is set, and
 * clearing it stops them. While a routine is being run, stopped slots are only marked, and
 * DropFinishedRoutines erases them afterwards.
 */
#include "platform/engine/Component.hpp"

#include "platform/core/Check.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"

#include <algorithm>

namespace Platform::Engine {

Component::~Component() {
    // Normally released by its object just before (while the object is whole); this covers a
    // component freed some other way.
    if (_lifetime.registry != nullptr) {
        _lifetime.registry->Release(_lifetime.id);
    }
}

RectTransform& Component::Transform() const { return _object->Transform(); }
Application& Component::App() const { return _object->App(); }
const Time& Component::GetTime() const { return App().GetTime(); }

// On an inactive object only the flag changes; CallEnable reads it when the object is next
// activated.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (_destroyed || !_object->ActiveInHierarchy())
        return;
    if (ShapesThePicture())
        App().RequestRedraw();  // the renderer draws by Enabled(), awake or not
    // Before Awake no hook may run; the CallEnable that follows Awake picks up the new flag.
    if (!_awake)
        return;
    if (enabled) {
        CallEnable();
    } else {
        CallDisable();
    }
}

void Component::CallAwake() {
    if (_awake || _destroyed)
        return;
    _awake = true;
    Awake();
}

void Component::CallEnable() {
    // Its own Awake (or a sibling's) may have switched the object off again just before.
    if (_enableCalled || !_enabled || _destroyed || !_awake || !_object->ActiveInHierarchy())
        return;
    _enableCalled = true;
    OnEnable();
}

// Clearing the flag before the hook pairs each OnDisable with one OnEnable and makes StartRoutine
// refuse routines started from OnDisable.
void Component::CallDisable() {
    if (!_enableCalled)
        return;
    _enableCalled = false;
    OnDisable();
    StopAllRoutines();
}

void Component::CallStart() {
    if (_started)
        return;
    _started = true;
    Start();
}

void Component::CallDestroy() {
    if (_destroyed)
        return;
    // Must come before _destroyed is set, so that OnDisable precedes OnDestroy.
    CallDisable();
    _destroyed = true;
    if (_awake)
        OnDestroy();
    StopAllRoutines();
}

Component::RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid())
        return 0;
    CHECK_OR_RETURN_MSG(_object != nullptr, 0, "a routine started on a component that is on no object");
    if (!_enableCalled) {
        LOG_WARN("routine not started: component on '{}' is not active", _object ? _object->Path() : "?");
        return 0;
    }
    RoutineId id = _nextRoutineId++;
    // Begin works on this handle, not on the slot, because the routine's body may start others and
    // make the vector reallocate.
    Routine::Handle h = routine.GetHandle();
    _routines.push_back({id, std::move(routine)});
    // If routine A starts B, B's call sees the flag already set and leaves the clean-up to A's
    // call or to StepRoutines, so no slot is erased under a running routine.
    bool outer = !_steppingRoutines;
    _steppingRoutines = true;
    Routine::Begin(h, &GetTime());
    if (outer) {
        _steppingRoutines = false;
        DropFinishedRoutines();
    }
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto& slot : _routines) {
        if (slot.id == id)
            slot.stopped = true;
    }
    // A routine may stop itself, and erasing its slot now would destroy the frame that is
    // executing.
    if (!_steppingRoutines)
        DropFinishedRoutines();
}

void Component::StopAllRoutines() {
    for (auto& slot : _routines)
        slot.stopped = true;
    if (!_steppingRoutines)
        DropFinishedRoutines();
}

bool Component::IsRoutineRunning(RoutineId id) const {
    for (const auto& slot : _routines) {
        if (slot.id == id)
            return !slot.stopped && !slot.routine.Done();
    }
    return false;
}

void Component::StepRoutines() {
    if (_routines.empty())
        return;
    _steppingRoutines = true;
    // Routines started during this pass already ran their first part; they wait for the next.
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
        if (_routines[i].stopped)
            continue;
        Routine::Handle h = _routines[i].routine.GetHandle();
        Routine::Step(h);
    }
    _steppingRoutines = false;
    DropFinishedRoutines();
}

void Component::DropFinishedRoutines() {
    // Moved out first: destroying a routine frame may run destructors that touch this list.
    std::vector<RoutineSlot> finished;
    // Stable, so the surviving routines keep being stepped in the order they were started.
    auto it = std::stable_partition(_routines.begin(), _routines.end(),
                                    [](const RoutineSlot& s) { return !s.stopped && !s.routine.Done(); });
    std::move(it, _routines.end(), std::back_inserter(finished));
    _routines.erase(it, _routines.end());
}

}  // namespace Platform::Engine
