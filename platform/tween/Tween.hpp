#pragma once
// Handles to tweens and sequences. A handle is a light value (manager, slot, generation): it
// can be copied freely and stays safe after its tween ended, was killed or its slot reused;
// every operation on a dead handle does nothing and every query answers "inactive". The
// manager must outlive its handles (the application owns it for the whole run).
//
// Configuration (ease, delay, loops, target, callbacks) is meant for the time before the tween
// starts; the setters return the handle so calls chain:
//   manager.To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// A tween placed in a sequence is driven by it: play, pause, restart, complete and kill act on
// the outermost sequence only and do nothing on a nested handle.
//
// Lifetimes: a tween is bound to the scene objects and components it belongs to, and dies with
// any of them. Naming an engine object or component as its target or owner binds it
// (SetTarget(this) in a component; the engine shortcuts bind to their rectangle's object, their
// graphic or group); SetLink binds it to its maker explicitly. The three bindings are separate:
// setting one replaces only the earlier one of its kind. When a bound object or component is freed (destroyed at the end of
// the frame, its scene unloaded, the application closed), its top-level tweens and sequences are
// killed without any callback (the kill callback included), and its tweens nested in a sequence
// go quiet: they stop writing and calling back while the sequence keeps its timing. Disabling a
// component or deactivating an object neither kills nor pauses its tweens (a controller that
// wants them settled completes its own in OnDisable).
#include "platform/engine/LifetimeRegistry.hpp"
#include "platform/tween/Ease.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Platform::Engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Platform::Tween {

namespace Detail {
// The engine identity behind a target or owner pointer: a component's own, an object's, a
// rectangle's object's; none for any other pointer (overload resolution picks the most derived
// engine base, so `this` of a component subclass binds to it).
Engine::LifetimeHandle LinkOf(const Engine::Component* component);
Engine::LifetimeHandle LinkOf(const Engine::GameObject* object);
Engine::LifetimeHandle LinkOf(const Engine::RectTransform* rect);
inline Engine::LifetimeHandle LinkOf(const void*) { return {}; }
}  // namespace Detail

class TweenManager;
class Tween;

struct TweenId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    constexpr bool operator==(const TweenId&) const = default;
};

template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, TweenId id) : _manager(manager), _id(id) {}

    // Alive: not yet killed (a completed tween is killed unless auto-kill is off).
    bool IsActive() const;
    // Alive, started by play and neither paused nor complete.
    bool IsPlaying() const;
    // Reached its end (only observable with auto-kill off, or inside its completion callback).
    bool IsComplete() const;
    // One loop's length (for a sequence: its longest element's end), or all loops when
    // `includeLoops` (infinity for endless loops); 0 for a dead handle. Delay not included.
    float Duration(bool includeLoops = false) const;
    // Time played since the delay ended, over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    const void* Target() const;
    // What the tween is bound to, for a wrapper that should die with it: the maker (SetLink),
    // else the target's binding, else the owner's; empty for an unbound or dead tween.
    Engine::LifetimeHandle Link() const;
    TweenId Id() const { return _id; }
    TweenManager* Manager() const { return _manager; }

    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Self& SetDelay(float seconds);
    // Number of runs; -1 loops without end. Each loop restarts from the beginning.
    Self& SetLoops(int loops);
    // The identity used by the target-wide operations (kill, complete, is-tweening), kept as the
    // pointer given. An engine object or component (or a rectangle: its object) as target also
    // binds the tween to it; a new target replaces the binding of the old one.
    template <class T>
    Self& SetTarget(const T* target) {
        return SetTargetAndLink(static_cast<const void*>(target), Detail::LinkOf(target));
    }
    Self& SetTarget(std::nullptr_t) { return SetTargetAndLink(nullptr, {}); }
    // The object this tween writes to (the engine shortcuts set it; see TweenManager::Forget).
    // An engine object or component binds the tween to it as well, so a shortcut tween
    // retargeted to a controller dies with either.
    template <class T>
    Self& SetOwner(const T* object) {
        return SetOwnerAndLink(static_cast<const void*>(object), Detail::LinkOf(object));
    }
    Self& SetOwner(std::nullptr_t) { return SetOwnerAndLink(nullptr, {}); }
    // Binds the tween to the object or component that made it (the one its callbacks touch).
    // Binding to something already gone kills the tween at once, silently; an empty handle
    // undoes the binding.
    Self& SetLink(const Engine::Component* owner) { return SetLink(Detail::LinkOf(owner)); }
    Self& SetLink(const Engine::GameObject* owner) { return SetLink(Detail::LinkOf(owner)); }
    Self& SetLink(const Engine::LifetimeHandle& owner);
    // Runs on the unscaled clock (keeps going while the game clock is paused or scaled).
    Self& SetUnscaled(bool unscaled = true);
    // With auto-kill off a completed tween stays alive (complete) until killed, so it can be
    // restarted.
    Self& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);

    // Once, when the delay has passed and the tween begins.
    Self& OnStart(std::function<void()> fn);
    // After every step that moved the tween.
    Self& OnUpdate(std::function<void()> fn);
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn);
    // When the tween reaches its end (also when completed by hand). It may restart the tween,
    // which then keeps it alive.
    Self& OnComplete(std::function<void()> fn);
    // When the tween is killed (also after completing, unless auto-kill is off).
    Self& OnKill(std::function<void()> fn);

    void Play();
    void Pause();
    // Back to the beginning, delay included, with the start values written back; plays.
    void Restart();
    // Jumps to the end. `withCallbacks` governs the callbacks inside a sequence (its callback
    // steps and its elements' own callbacks, in time order) and the update callback; the
    // tween's own completion callback always runs. Endless loops end with the current loop.
    void Complete(bool withCallbacks = true);
    // Stops and forgets the tween; with `complete` it is completed (with callbacks) first.
    void Kill(bool complete = false);

    bool operator==(const TweenHandle& o) const { return _manager == o._manager && _id == o._id; }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& SetTargetAndLink(const void* target, const Engine::LifetimeHandle& link);
    Self& SetOwnerAndLink(const void* object, const Engine::LifetimeHandle& link);
    TweenManager* _manager = nullptr;
    TweenId _id;
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

// A timeline of tweens, nested sequences, callbacks and empty intervals. Elements are placed
// while it is built (before it starts; later additions are refused with a log line). Its
// duration is its latest element end. An ease on a sequence bends its whole timeline; eases
// that overshoot are clamped to the timeline's ends.
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;
    operator Tween() const { return Tween(_manager, _id); }  // NOLINT: a sequence is a tween

    // After everything so far.
    Sequence& Append(Tween t);
    // Alongside the element added just before (same start).
    Sequence& Join(Tween t);
    // At an absolute time from the sequence's start.
    Sequence& Insert(float at, Tween t);
    // At the start, pushing everything else later by the tween's length.
    Sequence& Prepend(Tween t);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    Sequence& PrependCallback(std::function<void()> fn);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

}  // namespace Platform::Tween
