#pragma once
// The manager's record of one tween or sequence (internal to the tweening library). Slots are
// reused; `generation` tells a handle whether the slot still holds its tween.
#include "platform/engine/LifetimeRegistry.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenDriver.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Platform::Tween::Detail {

inline constexpr std::uint32_t kNoNode = UINT32_MAX;

// One step of a sequence: a nested tween or sequence (`node`) or a callback (node kNoNode).
struct Element {
    double start = 0;
    std::uint32_t node = kNoNode;
    std::function<void()> callback;
    // Filled when the sequence starts, so stepping rarely needs to visit the element's node.
    double begin = 0;  // start + the element's delay
    double end = 0;    // start + the element's whole length
    bool isSequence = false;
    bool done = false;  // reached its end in this run of the sequence
};

// Kept apart from the node (allocated when the first one is set): most tweens have none or
// one, and the per-frame walk then touches less memory.
struct Callbacks {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};
using CallbackSlot = std::function<void()> Callbacks::*;

struct Node {
    std::uint32_t generation = 1;
    bool alive = false;
    bool killed = false;
    bool isSequence = false;
    bool nested = false;  // driven by the sequence `parent`
    bool playing = false;
    bool started = false;          // the delay has passed once; start values are read
    bool complete = false;         // reached the end (top level)
    bool atEnd = false;            // position is at the last instant of all loops
    bool completeFired = false;    // a nested element's completion callback ran this run
    bool locked = false;           // a sequence that has started: no more additions
    bool busy = false;             // the manager is stepping this top-level node right now
    bool pendingComplete = false;  // completion asked for from inside its own step
    bool pendingCompleteCallbacks = false;
    bool pendingRestart = false;
    bool quiet = false;  // nested, and its binding died: no more writes or callbacks
    bool autoKill = true;
    bool unscaled = false;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    int loops = 1;  // -1: endless
    int loopIndex = 0;
    double duration = 0;  // one loop
    double delay = 0;
    double position = 0;           // time since creation, delay included, over all loops
    double sequencePosition = -1;  // a sequence's time within the current loop; -1 before 0
    double eventSearchFrom = std::numeric_limits<double>::infinity();  // cache of NextEvent
    double nextEvent = 0;
    double lastStart = 0;  // start of the element added last (for Join)
    std::uint32_t parent = kNoNode;
    const void* target = nullptr;
    const void* owner = nullptr;  // the object the driver writes to, when known
    // What the tween dies with (see Tween.hpp): its maker, its target, the object it writes to.
    Engine::LifetimeHandle link;
    Engine::LifetimeHandle targetLink;
    Engine::LifetimeHandle ownerLink;
    std::unique_ptr<TweenDriver> driver;
    std::vector<Element> elements;
    std::unique_ptr<Callbacks> callbacks;

    bool Has(CallbackSlot which) const { return callbacks && static_cast<bool>((*callbacks).*which); }
};

}  // namespace Platform::Tween::Detail
