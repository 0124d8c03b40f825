/*
 * Runs tweens and sequences as nodes in a pool addressed by slot index, with a generation number
 * in each handle to detect reuse. Update advances the playing top-level nodes; Goto turns a node's
 * position into loops, driver writes and callbacks, and a sequence passes its own position down to
 * its elements through StepSequence and StepElements, which call Goto again. Restarts and
 * completions requested from inside a node's own step are noted on the node and carried out by
 * AfterStep. Killing only marks a node; Flush recycles it once the outermost Guard has gone. A
 * sequence takes elements until it starts, when Lock sorts them and fixes their times.
 */
#include "platform/tween/TweenManager.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Platform::Tween {

using Detail::Element;
using Detail::kNoNode;

// Counts the callers on the stack that may run callbacks; the outermost one recycles the
// slots of tweens killed meanwhile, so no callback ever sees its node's storage reused.
class TweenManager::Guard {
public:
    explicit Guard(TweenManager& m) : _m(m) { ++_m._depth; }
    ~Guard() {
        // The depth is lowered before the test, so of several nested guards just the one that
        // brings it to zero flushes, and then only if something was killed, retired or nested.
        if (--_m._depth == 0 && _m._dirty) {
            _m.Flush();
        }
    }
    // A copy would lower the depth a second time for a single increment, and slots could be
    // recycled under a running callback.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    TweenManager& _m;
};

TweenManager::TweenManager() = default;

// Reports misuse by callers, which the flag can silence. Callback exceptions and pool growth are
// logged directly and ignore it.
void TweenManager::Warn(const char* message) const {
    if (_warnings) {
        LOG_WARN("tweens: {}", message);
    }
}

TweenManager::~TweenManager() {
    // Nothing is called back while the manager goes away: the objects the callbacks would
    // touch may be gone already.
    for (Engine::LifetimeRegistry* r : _registries) {
        // Registries that closed earlier have already been taken off the list by OnRegistryClosed,
        // so this touches just those still being listened to.
        r->RemoveListener(*this);
    }
}

// ---- lifetimes --------------------------------------------------------------------------

void TweenManager::Bind(TweenId id, const Engine::LifetimeHandle& link, Engine::LifetimeHandle Node::*slot) {
    // Drop may kill the node or retire its driver, and the guard delays their destruction until no
    // step is running.
    Guard guard(*this);
    Node* n = Resolve(id);
    if (!n) {
        return;
    }
    // The slot is emptied before Unbind runs, because Unbind keeps the index listed while any of
    // the node's three slots still names that lifetime.
    const Engine::LifetimeHandle previous = (*n).*slot;
    (*n).*slot = {};
    if (!previous.Empty()) {
        Unbind(id.index, previous);
    }
    if (link.Empty()) {
        return;
    }
    // A lifetime that has already ended drops the tween at once instead of being watched.
    if (!link.IsAlive()) {
        Drop(id.index);
        return;
    }
    // The manager registers as a listener once per registry, however many tweens are bound to
    // lifetimes in it.
    if (std::find(_registries.begin(), _registries.end(), link.registry) == _registries.end()) {
        link.registry->AddListener(*this);
        _registries.push_back(link.registry);
    }
    link.registry->Watch(link.id);
    (*n).*slot = link;
    std::vector<std::uint32_t>& bound = _bound[KeyOf(link)];
    // An index is listed once per lifetime even when several slots of the node name it, so Unbind
    // has a single entry to remove.
    if (std::find(bound.begin(), bound.end(), id.index) == bound.end()) {
        bound.push_back(id.index);
    }
}

void TweenManager::Unbind(std::uint32_t index, const Engine::LifetimeHandle& link) {
    const Node& n = _nodes[index];
    // Another slot of the node may still be bound to the same lifetime.
    if (n.link == link || n.targetLink == link || n.ownerLink == link) {
        return;
    }
    const auto it = _bound.find(KeyOf(link));
    if (it == _bound.end()) {
        return;
    }
    std::vector<std::uint32_t>& bound = it->second;
    // The last entry fills the gap, so removal shifts nothing; the order of the list carries no
    // meaning.
    if (const auto at = std::find(bound.begin(), bound.end(), index); at != bound.end()) {
        *at = bound.back();
        bound.pop_back();
    }
    // Empty lists are erased, so the map holds just lifetimes that still have tweens.
    if (bound.empty()) {
        _bound.erase(it);
    }
}

void TweenManager::OnLifetimeEnded(const Engine::LifetimeHandle& handle) {
    const auto it = _bound.find(KeyOf(handle));
    if (it == _bound.end()) {
        return;
    }
    // Taken out first: dropping may release nodes, which edits the lists.
    const std::vector<std::uint32_t> bound = std::move(it->second);
    _bound.erase(it);
    Guard guard(*this);
    for (const std::uint32_t i : bound) {
        Node& n = _nodes[i];
        // Each entry is checked again because dropping a sequence earlier in this loop also kills
        // or silences its children, which may be listed here too. The guard keeps the indices
        // pointing at the same nodes meanwhile.
        if (n.alive && !n.killed && !n.quiet && (n.link == handle || n.targetLink == handle || n.ownerLink == handle)) {
            Drop(i);
        }
    }
}

// Tweens bound through the closing registry keep running, no longer tied to anything in it.
// Clearing the slots also keeps a later Unbind or destructor from working with a registry that is
// gone.
void TweenManager::OnRegistryClosed(Engine::LifetimeRegistry& registry) {
    std::erase(_registries, &registry);
    std::erase_if(_bound, [&registry](const auto& entry) { return entry.first.registry == &registry; });
    for (Node& n : _nodes) {
        for (Engine::LifetimeHandle* h : {&n.link, &n.targetLink, &n.ownerLink}) {
            if (h->registry == &registry) {
                *h = {};
            }
        }
    }
}

// A nested tween cannot be killed alone: its sequence refers to it by index and counts on its
// time. It is silenced in place instead, while a top-level one is killed without its onKill
// callback.
void TweenManager::Drop(std::uint32_t index) {
    if (_nodes[index].nested) {
        Quiet(index);
    } else {
        KillNode(index, false);
    }
}

void TweenManager::Quiet(std::uint32_t index) {
    Node& n = _nodes[index];
    n.quiet = true;
    if (n.driver) {
        // It may be the one writing right now: destroyed on flush.
        _retired.push_back(std::move(n.driver));
        _dirty = true;
    }
    // The silence spreads down through nested sequences, so no descendant writes a value or calls
    // back either.
    for (const Element& e : n.elements) {
        if (e.node != kNoNode) {
            Quiet(e.node);
        }
    }
}

// The pool only grows, and negative counts are taken as zero. With 3 tweens and 2 sequences on an
// empty pool, the free list ends as 4, 3, 2, 1, 0, and Create, which takes from the back, hands
// out slot 0 first.
void TweenManager::SetCapacity(int tweens, int sequences) {
    int total = std::max(0, tweens) + std::max(0, sequences);
    _capacity = total;
    _active.reserve(static_cast<std::size_t>(total));
    _free.reserve(static_cast<std::size_t>(total));
    while (static_cast<int>(_nodes.size()) < total) {
        _nodes.emplace_back();
        // _owners runs parallel to _nodes, one entry per slot, so both must grow together here and
        // in Create.
        _owners.push_back(nullptr);
        _free.push_back(static_cast<std::uint32_t>(_nodes.size() - 1));
    }
    // Lowest slots first, so preallocated ones are used in order.
    std::sort(_free.begin(), _free.end(), std::greater<>());
}

// Total time from creation to end. The delay counts once, not per loop: delay 0.5, duration 2 and
// 3 loops give 6.5. Negative loops mean endless, so the end is never reached by stepping.
double TweenManager::Span(const Node& n) {
    if (n.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return n.delay + n.duration * n.loops;
}

TweenManager::Node* TweenManager::Resolve(TweenId id) {
    if (id.index >= _nodes.size()) {
        return nullptr;
    }
    Node& n = _nodes[id.index];
    // A killed node stops resolving at once, although its slot is recycled later. The generation
    // test rejects handles whose slot has since been given to another tween.
    return (n.alive && !n.killed && n.generation == id.generation) ? &n : nullptr;
}

const TweenManager::Node* TweenManager::Resolve(TweenId id) const {
    // The cast is sound because the non-const overload changes nothing itself.
    return const_cast<TweenManager*>(this)->Resolve(id);
}

TweenId TweenManager::Create(bool sequence, std::unique_ptr<TweenDriver> driver, float duration) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        // Goto, Finish and others hold Node references across callbacks that may create tweens
        // here, so _nodes has to be a container that keeps its elements in place when it grows at
        // the end.
        _nodes.emplace_back();
        _owners.push_back(nullptr);
        index = static_cast<std::uint32_t>(_nodes.size() - 1);
    }
    Node& n = _nodes[index];
    n.alive = true;
    n.isSequence = sequence;
    n.playing = true;
    n.ease = sequence ? Ease::Linear : kDefaultEase;
    // NaN and infinite durations become 0, as do negative ones. A zero duration makes the tween
    // jump to its end on the first step past its delay.
    n.duration = std::isfinite(duration) ? std::max(0.0, static_cast<double>(duration)) : 0.0;
    n.driver = std::move(driver);
    _active.push_back(index);
    ++_alive;
    // Logged once per manager; going past the capacity is allowed.
    if (_capacity > 0 && _alive > _capacity && !_grewLogged) {
        _grewLogged = true;
        LOG_INFO("tweens: more than {} tweens and sequences alive; the pool grows", _capacity);
    }
    return {index, n.generation};
}

Tween TweenManager::Make(std::unique_ptr<TweenDriver> driver, float duration) {
    return Tween(this, Create(false, std::move(driver), duration));
}

Tween TweenManager::RotateTo(Getter<float> get, Setter<float> set, float toDegrees, float duration, RotateMode mode) {
    return Make(std::make_unique<AngleDriver>(std::move(get), std::move(set), toDegrees, mode), duration);
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make(std::make_unique<ValueDriver<float>>(std::move(onValue), from, to), duration);
}

// Without a driver the tween writes nothing but still takes time and fires its callbacks.
Tween TweenManager::Interval(float duration) { return Make(nullptr, duration); }

// The duration starts at 0 and grows as elements are added.
Sequence TweenManager::CreateSequence() { return Sequence(this, Create(true, nullptr, 0.0f)); }

// ---- stepping ---------------------------------------------------------------------------

void TweenManager::Update(float scaledDt, float unscaledDt) {
    Guard guard(*this);
    // NaN, infinite and negative steps count as 0, so time never runs backwards. Tweens are still
    // stepped with 0, so a started one writes its value and fires onUpdate again.
    auto clean = [](float dt) { return (std::isfinite(dt) && dt > 0.0f) ? static_cast<double>(dt) : 0.0; };
    const double scaled = clean(scaledDt);
    const double unscaled = clean(unscaledDt);
    // Tweens created by callbacks during this update land past `count` and wait a frame.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index, not by iterator, since a callback that creates a tween may reallocate
        // _active. Entries do not move or vanish during the loop because Flush waits for the guard
        // above.
        std::uint32_t index = _active[i];
        Node& n = _nodes[index];
        if (!n.alive || n.killed || n.nested || !n.playing || n.complete) {
            continue;
        }
        Advance(index, n.unscaled ? unscaled : scaled);
    }
}

void TweenManager::Advance(std::uint32_t index, double dt) {
    Node& n = _nodes[index];
    // Time past the end is cut off, so the last step lands exactly on the end that AfterStep tests
    // for.
    double target = std::min(n.position + dt, Span(n));
    // While busy is set, a restart or completion asked for by a callback is only noted on the
    // node. Goto would otherwise continue with a timeline that had been reset beneath it.
    n.busy = true;
    Goto(index, target, true);
    n.busy = false;
    AfterStep(index);
}

void TweenManager::AfterStep(std::uint32_t index) {
    Node& n = _nodes[index];
    if (n.killed) {
        return;
    }
    // A restart wins over a completion asked for in the same step, and cancels it.
    if (n.pendingRestart) {
        n.pendingRestart = false;
        n.pendingComplete = false;
        RestartNode(index);
        return;
    }
    if (n.pendingComplete) {
        n.pendingComplete = false;
        // This steps the node once more and comes back through AfterStep, where the end test then
        // finishes it.
        CompleteNow(index, n.pendingCompleteCallbacks);
        return;
    }
    if (n.position >= Span(n)) {
        Finish(index);
    }
}

// Moves a node to a position counted from its creation, delay included. Position is expected to
// move forward; going back is done by Rewind and ResetTimeline. With callbacks false, values are
// written but nothing is called.
void TweenManager::Goto(std::uint32_t index, double position, bool callbacks) {
    Node& n = _nodes[index];
    n.position = position;
    if (n.quiet) {
        // Keeps its place in its sequence's timing and nothing else.
        n.atEnd = position >= Span(n);
        return;
    }
    if (position < n.delay) {
        return;
    }
    if (!n.started) {
        n.started = true;
        if (n.isSequence) {
            // Must come before the span is read below, because locking may still lengthen the
            // sequence's duration.
            Lock(index);
        }
        // The start value is read here, after the delay, so changes made to the object while
        // waiting are taken into account.
        if (n.driver) {
            n.driver->Begin();
        }
        if (callbacks && n.Has(&Detail::Callbacks::onStart)) {
            Invoke(index, &Detail::Callbacks::onStart);
            if (n.killed) {
                return;
            }
        }
    }
    const double span = Span(n);
    const double dur = n.duration;
    int loop = n.loopIndex;
    double local = 0;
    if (dur > 0) {
        // The end belongs to the last loop at its full length. Dividing would give the start of a
        // loop that does not exist: with duration 2 and 3 loops, time 6 would become loop 3 at 0.
        if (position >= span) {
            loop = n.loops - 1;
            local = dur;
        } else {
            // Most steps stay within the current loop: no division needed.
            double loopStart = n.delay + n.loopIndex * dur;
            if (position >= loopStart && position < loopStart + dur) {
                local = position - loopStart;
            } else {
                // With delay 1, duration 2, 3 loops and position 5.5, t is 4.5, the loop is 2 and
                // local is 0.5. Coming from loop 0, the code below first finishes loops 0 and 1.
                double t = position - n.delay;
                loop = static_cast<int>(std::floor(t / dur));
                local = t - loop * dur;
            }
        }
    }
    while (n.loopIndex < loop) {
        // Each loop passed over is first driven to its full length, so a long frame skips neither
        // its end value nor its sequence events.
        ApplyLocal(index, dur, callbacks);
        if (n.killed) {
            return;
        }
        if (callbacks && n.Has(&Detail::Callbacks::onStepComplete)) {
            Invoke(index, &Detail::Callbacks::onStepComplete);
            if (n.killed) {
                return;
            }
        }
        ++n.loopIndex;
        if (n.isSequence) {
            // Without this the children would still be at their ends, and the new loop would skip
            // them as done.
            RewindChildren(index);
        } else if (n.driver) {
            n.driver->NextLoop();
        }
    }
    ApplyLocal(index, local, callbacks);
    if (n.killed) {
        return;
    }
    // True just on the step that first arrives at the end, so the last loop's onStepComplete is
    // not repeated if the node is moved to its end again.
    const bool reachedEnd = position >= span && !n.atEnd;
    n.atEnd = position >= span;
    if (reachedEnd && callbacks && n.Has(&Detail::Callbacks::onStepComplete)) {
        Invoke(index, &Detail::Callbacks::onStepComplete);
        if (n.killed) {
            return;
        }
    }
    if (callbacks && n.Has(&Detail::Callbacks::onUpdate)) {
        Invoke(index, &Detail::Callbacks::onUpdate);
        if (n.killed) {
            return;
        }
    }
    // Nested tweens do not pass through AfterStep, so their completion is fired here.
    // ResetTimeline clears completeFired, so it fires again in each new loop of the sequence.
    if (n.nested && n.atEnd && !n.completeFired) {
        n.completeFired = true;
        if (callbacks && n.Has(&Detail::Callbacks::onComplete)) {
            Invoke(index, &Detail::Callbacks::onComplete);
        }
    }
}

void TweenManager::ApplyLocal(std::uint32_t index, double local, bool callbacks) {
    Node& n = _nodes[index];
    if (n.isSequence) {
        StepSequence(index, local, callbacks);
        return;
    }
    if (n.driver) {
        // A zero duration counts as full progress, which also avoids dividing by zero.
        float p = n.duration > 0 ? static_cast<float>(local / n.duration) : 1.0f;
        n.driver->Apply(Evaluate(n.ease, p, n.overshoot));
    }
}

void TweenManager::StepSequence(std::uint32_t index, double local, bool callbacks) {
    Node& s = _nodes[index];
    double to = local;
    // An ease on a sequence bends its whole timeline. With duration 4, an eased 0.25 moves the
    // elements to time 1; an overshooting 1.1 would give 4.4 and is clamped to 4.
    if (s.ease != Ease::Linear && s.duration > 0) {
        float e = Evaluate(s.ease, static_cast<float>(local / s.duration), s.overshoot);
        to = std::clamp(static_cast<double>(e) * s.duration, 0.0, s.duration);
    }
    // The timeline only moves forward within a loop, so every callback fires once per loop.
    while (s.sequencePosition < to) {
        double from = s.sequencePosition;
        // The next event after `from` is cached: the elements do not change once the sequence
        // has started, so it only needs looking for again after it has been passed.
        if (!(from >= s.eventSearchFrom && from < s.nextEvent)) {
            s.eventSearchFrom = from;
            s.nextEvent = NextEvent(index, 0.0, from, std::numeric_limits<double>::infinity());
        }
        // Stops at each event on the way. Going from 0.2 to 1.3 with a callback at 0.5 and a tween
        // ending at 1, the steps end at 0.5, 1 and 1.3.
        double next = std::min(s.nextEvent, to);
        StepElements(index, from, next, callbacks);
        if (s.killed) {
            return;
        }
        s.sequencePosition = next;
    }
}

// The first moment after `from` and before `to` at which something in the sequence begins,
// ends or calls back; stepping from event to event keeps callbacks and completions in time
// order even across a long frame.
double TweenManager::NextEvent(std::uint32_t index, double offset, double from, double to) const {
    const Node& s = _nodes[index];
    double best = to;
    // Both bounds are excluded: an event at `from` was handled by the previous step, and one at
    // `best` brings nothing nearer.
    auto consider = [&](double t) {
        if (t > from && t < best) {
            best = t;
        }
    };
    for (const Element& e : s.elements) {
        double start = offset + e.start;
        if (start >= best) {
            break;  // elements are sorted by start
        }
        if (e.node == kNoNode) {
            consider(start);
            continue;
        }
        double begin = offset + e.begin;
        double end = offset + e.end;
        consider(begin);
        consider(end);
        // A nested sequence's own timeline starts after its delay, hence `begin` as the offset:
        // placed at 2 with delay 0.5, its callback at 1 is found at 3.5. It is searched only if it
        // overlaps the range still of interest.
        if (e.isSequence && end > from && begin < best) {
            best = NextEvent(e.node, begin, from, best);
        }
    }
    return best;
}

// Moves the elements through the interval that excludes `from` and includes `to`. References into
// the elements stay valid across callbacks because a started sequence accepts no more of them.
void TweenManager::StepElements(std::uint32_t index, double from, double to, bool callbacks) {
    Node& s = _nodes[index];
    for (std::size_t k = 0; k < s.elements.size(); ++k) {
        Element& e = s.elements[k];
        if (e.start > to) {
            break;
        }
        if (e.node == kNoNode) {
            // The half-open interval fires a callback once per pass. The position starts at -1, so
            // one placed at time 0 is still later than `from` and fires.
            if (e.start > from && callbacks && e.callback) {
                InvokeElement(index, k);
                if (s.killed) {
                    return;
                }
            }
            continue;
        }
        if (e.done) {
            continue;
        }
        // The child's position counts from its place in the sequence and stops at its end: placed
        // at 2 and ending at 3, a step to 3.4 moves it to 1.
        Goto(e.node, std::min(to, e.end) - e.start, callbacks);
        if (s.killed) {
            return;
        }
        e.done = _nodes[e.node].atEnd;
    }
}

// The started flag is left alone, so a second run neither reads the start value again nor fires
// onStart. The position of -1 lets events at time 0 count as ahead, and the infinite search start
// makes the cached event unusable, forcing a fresh search.
void TweenManager::ResetTimeline(Node& n) {
    n.position = 0;
    n.loopIndex = 0;
    n.sequencePosition = -1;
    n.eventSearchFrom = std::numeric_limits<double>::infinity();
    n.atEnd = false;
    n.completeFired = false;
}

// Puts a started tween's values back where it found them (a sequence's through its elements).
void TweenManager::Rewind(std::uint32_t index) {
    Node& n = _nodes[index];
    // A tween that has not started has read no start value, so there is nothing to put back.
    if (!n.started) {
        return;
    }
    if (n.isSequence) {
        RewindChildren(index);
    } else if (n.driver) {
        n.driver->Rewind();
    }
}

// Puts a sequence's elements back to their beginnings, latest first, so the values end where
// the sequence first found them.
void TweenManager::RewindChildren(std::uint32_t index) {
    Node& s = _nodes[index];
    // If one tween moved a value from 0 to 1 and the next from 1 to 5, going backwards writes 1
    // and then 0. Going forwards would leave it at 1.
    for (std::size_t k = s.elements.size(); k-- > 0;) {
        std::uint32_t child = s.elements[k].node;
        if (child == kNoNode) {
            continue;
        }
        s.elements[k].done = false;
        Rewind(child);
        ResetTimeline(_nodes[child]);
    }
    s.sequencePosition = -1;
    s.eventSearchFrom = std::numeric_limits<double>::infinity();
}

double TweenManager::ComputeDuration(std::uint32_t index) {
    Node& s = _nodes[index];
    if (!s.isSequence || s.locked) {
        return s.duration;
    }
    // Starts from the stored duration instead of 0, because an appended interval exists only there
    // and has no element.
    double d = s.duration;
    for (const Element& e : s.elements) {
        if (e.node == kNoNode) {
            d = std::max(d, e.start);
            continue;
        }
        // The child is brought up to date first, since Span reads its stored duration and a nested
        // sequence can still receive elements until it is locked.
        ComputeDuration(e.node);
        d = std::max(d, e.start + Span(_nodes[e.node]));
    }
    s.duration = d;
    return d;
}

void TweenManager::Lock(std::uint32_t index) {
    ComputeDuration(index);
    Node& s = _nodes[index];
    // Stable, so elements with the same start keep their order in the list, and callbacks placed
    // at the same moment fire in that order.
    std::stable_sort(s.elements.begin(), s.elements.end(),
                     [](const Element& a, const Element& b) { return a.start < b.start; });
    for (Element& e : s.elements) {
        if (e.node == kNoNode) {
            e.begin = e.end = e.start;
            continue;
        }
        const Node& c = _nodes[e.node];
        // An element placed at 1 with delay 0.5, duration 2 and 2 loops begins at 1.5 and ends at
        // 5.5.
        e.begin = e.start + c.delay;
        e.end = e.start + Span(c);
        e.isSequence = c.isSequence;
    }
    // From here on the Add methods refuse new elements and ComputeDuration returns the stored
    // value.
    s.locked = true;
    // Nested sequences are stepped by event search from now on, which needs them sorted.
    for (std::size_t k = 0; k < s.elements.size(); ++k) {
        std::uint32_t child = s.elements[k].node;
        if (child != kNoNode && _nodes[child].isSequence) {
            Lock(child);
        }
    }
}

// ---- ending -----------------------------------------------------------------------------

void TweenManager::Finish(std::uint32_t index) {
    Node& n = _nodes[index];
    // Set before the callback runs. The node is no longer busy, so a restart from onComplete takes
    // effect at once and clears this flag, which the check below relies on.
    n.complete = true;
    n.playing = false;
    if (n.Has(&Detail::Callbacks::onComplete)) {
        Invoke(index, &Detail::Callbacks::onComplete);
    }
    // The completion callback may have restarted it (it then lives on) or killed it.
    if (!n.killed && n.complete && n.autoKill) {
        KillNode(index, true);
    }
}

void TweenManager::KillOrComplete(std::uint32_t index, bool complete) {
    if (complete && !_nodes[index].complete) {
        // Makes Finish kill the node after its completion, even if it was set to stay alive.
        _nodes[index].autoKill = true;
        RequestComplete(index, true);
        if (_nodes[index].pendingComplete) {
            return;  // killed right after its completion, once its current step is done
        }
    }
    // Does nothing if Finish has already killed it; otherwise it also ends a tween that its own
    // completion callback restarted.
    KillNode(index, true);
}

void TweenManager::CompleteNow(std::uint32_t index, bool callbacks) {
    Node& n = _nodes[index];
    if (n.loops < 0) {
        // An endless tween in its fifth run has loopIndex 4 and gets 5 loops, which makes Span
        // finite. A tween with a fixed count instead runs through all its remaining loops.
        n.loops = n.loopIndex + 1;  // an endless loop ends with its current run
    }
    n.busy = true;
    Goto(index, Span(n), callbacks);
    n.busy = false;
    AfterStep(index);
}

void TweenManager::RequestComplete(std::uint32_t index, bool callbacks) {
    Node& n = _nodes[index];
    if (n.busy) {
        // The first request decides whether callbacks fire; later ones in the same step change
        // nothing.
        if (!n.pendingComplete) {
            n.pendingComplete = true;
            n.pendingCompleteCallbacks = callbacks;
        }
        return;
    }
    CompleteNow(index, callbacks);
}

void TweenManager::RestartNode(std::uint32_t index) {
    Node& n = _nodes[index];
    if (n.busy) {
        n.pendingRestart = true;
        return;
    }
    // Writes the start values back before the timeline is cleared. The position then returns to 0,
    // so the delay is waited out again.
    Rewind(index);
    ResetTimeline(n);
    n.complete = false;
    n.pendingComplete = false;
    n.playing = true;
}

void TweenManager::KillNode(std::uint32_t index, bool fireKill) {
    Node& n = _nodes[index];
    if (n.killed) {
        return;
    }
    // Marked before any callback, so a kill from within onKill returns early and the slot is put
    // on the release list once.
    n.killed = true;
    n.playing = false;
    _released.push_back(index);
    _dirty = true;
    for (const Element& e : n.elements) {
        if (e.node != kNoNode) {
            // Children go with their sequence, but their own onKill does not fire.
            KillNode(e.node, false);
        }
    }
    if (fireKill && n.Has(&Detail::Callbacks::onKill)) {
        Invoke(index, &Detail::Callbacks::onKill);
    }
}

void TweenManager::Invoke(std::uint32_t index, Callback which) {
    Guard guard(*this);
    Node& n = _nodes[index];
    if (!n.callbacks || n.quiet) {
        return;
    }
    // Moved out while it runs, so the callback may replace it (or its node's other fields)
    // without destroying the closure that is executing. The callbacks block itself lives
    // until the node's slot is recycled, which waits for every running callback.
    Detail::Callbacks& set = *n.callbacks;
    std::function<void()> fn = std::move(set.*which);
    set.*which = nullptr;
    // An exception stops here. If it escaped, the rest of the update would be lost and the
    // stepping node would stay marked busy.
    try {
        fn();
    } catch (const std::exception& e) {
        LOG_ERROR("tweens: a tween callback threw: {}", e.what());
    } catch (...) {
        LOG_ERROR("tweens: a tween callback threw");
    }
    // Put back for the next loop or restart, unless the callback installed a replacement while it
    // ran.
    if (!(set.*which)) {
        set.*which = std::move(fn);
    }
}

void TweenManager::InvokeElement(std::uint32_t sequence, std::size_t element) {
    Guard guard(*this);
    Node& s = _nodes[sequence];
    if (s.quiet) {
        return;
    }
    // Moved out and put back for the same reason as in Invoke; the callback is needed again when
    // the sequence loops.
    std::function<void()> fn = std::move(s.elements[element].callback);
    s.elements[element].callback = nullptr;
    try {
        fn();
    } catch (const std::exception& e) {
        LOG_ERROR("tweens: a sequence callback threw: {}", e.what());
    } catch (...) {
        LOG_ERROR("tweens: a sequence callback threw");
    }
    if (!s.elements[element].callback) {
        s.elements[element].callback = std::move(fn);
    }
}

void TweenManager::Flush() {
    _dirty = false;
    // Nested tweens leave the list along with dead ones, since their sequence steps them from now
    // on.
    std::erase_if(_active, [this](std::uint32_t i) {
        const Node& n = _nodes[i];
        return !n.alive || n.killed || n.nested;
    });
    for (std::uint32_t i : _released) {
        Node& n = _nodes[i];
        for (Engine::LifetimeHandle* h : {&n.link, &n.targetLink, &n.ownerLink}) {
            // Copied and cleared first, as in Bind, so Unbind does not take the node as still
            // bound.
            const Engine::LifetimeHandle link = *h;
            *h = {};
            if (!link.Empty()) {
                Unbind(i, link);
            }
        }
        // The new generation makes old handles to this slot fail in Resolve. On wraparound the
        // count goes to 1, not 0.
        std::uint32_t generation = n.generation + 1;
        // Destroys the driver, the callbacks and the elements, which is allowed only now that no
        // step or callback is running.
        n = Node{};
        _owners[i] = nullptr;
        n.generation = generation == 0 ? 1 : generation;
        _free.push_back(i);
        --_alive;
    }
    _released.clear();
    _retired.clear();
}

// ---- target-wide operations -------------------------------------------------------------

int TweenManager::Complete(const void* target, bool withCallbacks) {
    Guard guard(*this);
    int count = 0;
    // The size is read on each pass, so tweens that callbacks create for this target meanwhile are
    // included, unlike in Update.
    for (std::size_t i = 0; i < _active.size(); ++i) {
        std::uint32_t index = _active[i];
        Node& n = _nodes[index];
        // Nested tweens are left to their sequence, and those already waiting to complete are not
        // counted twice.
        if (!n.alive || n.killed || n.nested || n.complete || n.pendingComplete || n.target != target) {
            continue;
        }
        ++count;
        RequestComplete(index, withCallbacks);
    }
    return count;
}

int TweenManager::Kill(const void* target, bool complete) {
    Guard guard(*this);
    int count = 0;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        std::uint32_t index = _active[i];
        Node& n = _nodes[index];
        // Completed tweens that were kept alive are killed as well, which is why `complete` is not
        // tested as it is in Complete.
        if (!n.alive || n.killed || n.nested || n.target != target) {
            continue;
        }
        ++count;
        KillOrComplete(index, complete);
    }
    return count;
}

// Needs no guard: it calls nothing back and releases nothing. A tween paused during its own step
// still finishes that step and is skipped from the next update on.
int TweenManager::Pause(const void* target) {
    int count = 0;
    for (std::uint32_t index : _active) {
        Node& n = _nodes[index];
        if (n.alive && !n.killed && !n.nested && n.target == target && n.playing) {
            n.playing = false;
            ++count;
        }
    }
    return count;
}

int TweenManager::Play(const void* target) {
    int count = 0;
    for (std::uint32_t index : _active) {
        Node& n = _nodes[index];
        // A completed tween cannot be resumed, only restarted. The count covers just those that
        // were actually paused.
        if (n.alive && !n.killed && !n.nested && !n.complete && n.target == target && !n.playing) {
            n.playing = true;
            ++count;
        }
    }
    return count;
}

bool TweenManager::IsTweening(const void* target, bool onlyPlaying) const {
    for (std::uint32_t index : _active) {
        const Node& n = _nodes[index];
        // A tween still waiting out its delay counts, and so does a paused one unless onlyPlaying
        // is set.
        if (n.alive && !n.killed && !n.nested && !n.complete && n.target == target && (!onlyPlaying || n.playing)) {
            return true;
        }
    }
    return false;
}

int TweenManager::KillAll(bool complete) {
    Guard guard(*this);
    int count = 0;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        std::uint32_t index = _active[i];
        Node& n = _nodes[index];
        if (!n.alive || n.killed || n.nested) {
            continue;
        }
        ++count;
        KillOrComplete(index, complete);
    }
    return count;
}

void TweenManager::SetOwner(TweenId id, const void* object) {
    if (Node* n = Resolve(id)) {
        n->owner = object;
        // The copy lets Forget scan a plain list of pointers and look into a node only on a match.
        _owners[id.index] = object;
    }
}

int TweenManager::Forget(const void* object) {
    // Slots without an owner hold null, so a null argument would otherwise match them.
    if (object == nullptr) {
        return 0;
    }
    Guard guard(*this);
    int count = 0;
    for (std::size_t i = 0; i < _owners.size(); ++i) {
        if (_owners[i] != object) {
            continue;
        }
        Node& n = _nodes[i];
        if (!n.alive || n.killed || n.owner != object) {
            continue;
        }
        ++count;
        // A nested tween loses just its driver, so it stops writing but keeps its time in the
        // sequence. The driver may be the one running now, so it is destroyed on flush.
        if (n.nested) {
            if (n.driver) {
                _retired.push_back(std::move(n.driver));
                _dirty = true;
            }
        } else {
            KillNode(static_cast<std::uint32_t>(i), true);
        }
    }
    return count;
}

// ---- handle operations ------------------------------------------------------------------

void TweenManager::SetCallback(TweenId id, Callback which, std::function<void()> fn) {
    if (Node* n = Resolve(id)) {
        // Allocated with the first callback; a tween without any keeps a null pointer, which
        // Invoke checks for.
        if (!n->callbacks) {
            n->callbacks = std::make_unique<Detail::Callbacks>();
        }
        (*n->callbacks).*which = std::move(fn);
    }
}

void TweenManager::AddToSequence(TweenId sequence, TweenId child, Place place, float at) {
    Guard guard(*this);
    Node* s = Resolve(sequence);
    Node* c = Resolve(child);
    if (!s || !s->isSequence) {
        return;
    }
    if (s->locked || s->started) {
        Warn("a sequence that has started takes no more elements; ignored");
        return;
    }
    if (!c) {
        Warn("a dead tween cannot join a sequence; ignored");
        return;
    }
    if (c->nested || c->started) {
        Warn("a tween that is nested or already running cannot join a sequence; ignored");
        return;
    }
    // Walks from the sequence up through its parents. If A holds B and A is added to B, the walk
    // goes from B to A and finds the child, so it is refused; stepping such a ring would never
    // end.
    for (std::uint32_t p = sequence.index; p != kNoNode; p = _nodes[p].parent) {
        if (p == child.index) {
            Warn("a sequence cannot contain itself; ignored");
            return;
        }
    }
    // An endless child would have an infinite end, and nothing could be appended after it.
    if (c->loops < 0) {
        Warn("endless loops inside a sequence run once");
        c->loops = 1;
    }
    c->nested = true;
    c->parent = sequence.index;
    c->playing = false;
    // Makes the guard flush on the way out, which takes the child off the active list.
    _dirty = true;
    double span = Span(*c);
    if (c->isSequence) {
        span = c->delay + ComputeDuration(child.index) * c->loops;
    }
    double start = 0;
    // Appending A (2 s) puts it at 0, and B (1 s) then goes to 2, making the duration 3. Joining C
    // (3 s) places it at 2 beside B and extends the duration to 5.
    switch (place) {
        case Place::Append:
            start = s->duration;
            break;
        case Place::Join:
            start = s->lastStart;
            break;
        case Place::Insert:
            start = std::isfinite(at) ? std::max(0.0, static_cast<double>(at)) : 0.0;
            break;
        case Place::Prepend:
            for (Element& e : s->elements) {
                // Everything already placed moves later by the new child's full span, delay and
                // loops included, which frees the time from 0 for it.
                e.start += span;
            }
            s->duration += span;
            break;
    }
    Element e{start, child.index, nullptr};
    if (place == Place::Prepend) {
        s->elements.insert(s->elements.begin(), std::move(e));
    } else {
        s->elements.push_back(std::move(e));
    }
    s->lastStart = start;
    s->duration = std::max(s->duration, start + span);
}

void TweenManager::AddCallback(TweenId sequence, Place place, float at, std::function<void()> fn) {
    Node* s = Resolve(sequence);
    if (!s || !s->isSequence) {
        return;
    }
    if (s->locked || s->started) {
        Warn("a sequence that has started takes no more elements; ignored");
        return;
    }
    // A callback takes no time, so prepending shifts nothing. Places other than Insert and Prepend
    // put it at the current end.
    double start = place == Place::Insert    ? (std::isfinite(at) ? std::max(0.0, static_cast<double>(at)) : 0.0)
                   : place == Place::Prepend ? 0.0
                                             : s->duration;
    Element e{start, kNoNode, std::move(fn)};
    if (place == Place::Prepend) {
        // Going to the front of the list keeps it ahead of other elements at time 0 when Lock
        // sorts.
        s->elements.insert(s->elements.begin(), std::move(e));
    } else {
        s->elements.push_back(std::move(e));
    }
    s->lastStart = start;
    s->duration = std::max(s->duration, start);
}

void TweenManager::AddInterval(TweenId sequence, bool prepend, float seconds) {
    Node* s = Resolve(sequence);
    if (!s || !s->isSequence) {
        return;
    }
    if (s->locked || s->started) {
        Warn("a sequence that has started takes no more elements; ignored");
        return;
    }
    // Non-finite and negative gaps count as 0.
    double d = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    if (prepend) {
        for (Element& e : s->elements) {
            e.start += d;
        }
        s->lastStart += d;
        s->duration += d;
    } else {
        // The gap is stored as duration alone. With duration 2 and a gap of 1, the next append
        // starts at 3, while a join starts at 2 with the gap.
        s->lastStart = s->duration;
        s->duration += d;
    }
}

void TweenManager::HandlePlay(TweenId id, bool play) {
    Node* n = Resolve(id);
    // A nested tween follows its sequence, and a completed one needs a restart to run again.
    if (!n || n->nested || n->complete) {
        return;
    }
    n->playing = play;
}

void TweenManager::HandleRestart(TweenId id) {
    Guard guard(*this);
    Node* n = Resolve(id);
    // Completed tweens are accepted here, unlike in HandlePlay and HandleComplete, because
    // restarting is how they run again.
    if (!n || n->nested) {
        return;
    }
    RestartNode(id.index);
}

void TweenManager::HandleComplete(TweenId id, bool callbacks) {
    Guard guard(*this);
    Node* n = Resolve(id);
    if (!n || n->nested || n->complete) {
        return;
    }
    RequestComplete(id.index, callbacks);
}

void TweenManager::HandleKill(TweenId id, bool complete) {
    Guard guard(*this);
    Node* n = Resolve(id);
    // A nested tween cannot be ended through its own handle; it goes when its sequence does.
    if (!n || n->nested) {
        return;
    }
    KillOrComplete(id.index, complete);
}

// Not const, because asking an unlocked sequence refreshes its stored durations. The delay is left
// out: duration 2 with 3 loops and delay 1 gives 6 with loops included. A dead handle gives 0 and
// an endless tween infinity.
float TweenManager::HandleDuration(TweenId id, bool includeLoops) {
    Node* n = Resolve(id);
    if (!n) {
        return 0.0f;
    }
    double d = n->isSequence ? ComputeDuration(id.index) : n->duration;
    if (includeLoops) {
        d = n->loops < 0 ? std::numeric_limits<double>::infinity() : d * n->loops;
    }
    return static_cast<float>(d);
}

}  // namespace Platform::Tween
