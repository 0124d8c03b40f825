#pragma once
// Creates, steps and ends every tween and sequence of one application. No global state: the
// application owns one manager and calls `Update(scaledDt, unscaledDt)` once per frame; tests
// step exact times the same way. A tween made during a frame first moves in the next Update.
//
// Values are reached through getter/setter pairs, so the library knows nothing of the objects
// it animates; the engine shortcuts (TweenShortcuts.hpp) wrap the common ones. Start values are
// read when a tween begins (after its delay), so a tween placed late in a sequence starts from
// wherever earlier steps left the value.
//
// Everything runs on the main thread. Callbacks may create, kill, complete or restart any tween,
// including the one running them: kills take effect at once; completing or restarting the
// top-level tween that is being stepped is done right after its current step. Slots of killed
// tweens are reused only once no callback is running.
//
// Capacity: `SetCapacity` preallocates slots; going beyond grows the storage and logs once.
//
// Bound tweens (see Tween.hpp) are watched through the lifetime registry of their binding's
// application: the manager hears when a bound object or component is freed and kills (or, in a
// sequence, silences) its tweens there and then. Manager and application may go away in either
// order.
#include "platform/engine/LifetimeRegistry.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenDriver.hpp"
#include "platform/tween/TweenNode.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Platform::Tween {

class TweenManager final : private Engine::LifetimeListener {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Preallocates room for this many tweens and sequences alive at once.
    void SetCapacity(int tweens, int sequences);
    // Misuse (additions to a running sequence, nesting a tween twice, ...) is logged as a
    // warning unless switched off here; errors (a throwing callback) are always logged.
    void SetWarnings(bool enabled) { _warnings = enabled; }
    // Advances every playing top-level tween by its clock's step (negative steps count as 0).
    void Update(float scaledDt, float unscaledDt);

    // From the current value (read when the tween begins) to `to`.
    template <class T>
    Tween To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T to, float duration) {
        return Make(std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), to), duration);
    }
    // From `from` (written when the tween begins) to `to`; needs no getter.
    template <class T>
    Tween FromTo(std::type_identity_t<Setter<T>> set, T from, T to, float duration) {
        return Make(std::make_unique<ValueDriver<T>>(std::move(set), from, to), duration);
    }
    // Adds `delta` over the duration on top of other changes to the value (blends with other
    // additive tweens; each loop adds it again).
    template <class T>
    Tween By(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T delta, float duration) {
        return Make(std::make_unique<AdditiveDriver<T>>(std::move(get), std::move(set), delta), duration);
    }
    // Swings the value away by up to `punch` and back to where it started, `vibrato` swings
    // with the far-side ones scaled by `elasticity` (0..1).
    template <class T>
    Tween Punch(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T punch, float duration,
                int vibrato = 10, float elasticity = 1.0f) {
        return Make(std::make_unique<PunchDriver<T>>(std::move(get), std::move(set), punch, vibrato, elasticity),
                    duration);
    }
    // Straight segments from the current value through `points`, at constant speed.
    template <class T>
    Tween Path(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, std::vector<T> points,
               float duration) {
        return Make(std::make_unique<PathDriver<T>>(std::move(get), std::move(set), std::move(points)), duration);
    }
    // An angle in degrees (about the screen axis) to `toDegrees`.
    Tween RotateTo(Getter<float> get, Setter<float> set, float toDegrees, float duration,
                   RotateMode mode = RotateMode::Shortest);
    // A number from `from` to `to`, handed to `onValue` at every step.
    Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // A tween that only takes time.
    Tween Interval(float duration);
    // A tween of any driver (for value kinds the helpers above do not cover).
    Tween Make(std::unique_ptr<TweenDriver> driver, float duration);
    Sequence CreateSequence();

    // Target-wide operations act on top-level tweens whose target is `target`; each answers
    // how many tweens it acted on.
    int Complete(const void* target, bool withCallbacks = true);
    int Kill(const void* target, bool complete = false);
    int Pause(const void* target);
    int Play(const void* target);
    // Whether a top-level tween of `target` is alive and not complete (and playing, if asked).
    bool IsTweening(const void* target, bool onlyPlaying = false) const;
    int KillAll(bool complete = false);
    // `object` is about to go (or to be reused, as a pooled item): every tween that writes to it
    // (its owner, see SetOwner) stops writing; objects and components need no call, their
    // tweens are bound to them. Top-level ones are killed without completing; those inside a
    // sequence go quiet, and the sequence keeps its timing and callbacks. Answers how many.
    int Forget(const void* object);
    // Tweens and sequences alive, nested ones included.
    int AliveCount() const { return _alive; }

private:
    template <class Self>
    friend class TweenHandle;
    friend class Sequence;
    using Node = Detail::Node;
    using Callback = Detail::CallbackSlot;
    enum class Place { Append, Join, Insert, Prepend };
    class Guard;

    void Warn(const char* message) const;
    // Lifetime listener.
    void OnLifetimeEnded(const Engine::LifetimeHandle& handle) override;
    void OnRegistryClosed(Engine::LifetimeRegistry& registry) override;
    void Bind(TweenId id, const Engine::LifetimeHandle& link, Engine::LifetimeHandle Node::*slot);
    // The binding of `index` died: a top-level node is killed silently, a nested one goes quiet.
    void Drop(std::uint32_t index);
    void Quiet(std::uint32_t index);
    TweenId Create(bool sequence, std::unique_ptr<TweenDriver> driver, float duration);
    Node* Resolve(TweenId id);
    const Node* Resolve(TweenId id) const;
    static double Span(const Node& n);

    void Advance(std::uint32_t index, double dt);
    void AfterStep(std::uint32_t index);
    void Goto(std::uint32_t index, double position, bool callbacks);
    void ApplyLocal(std::uint32_t index, double local, bool callbacks);
    void StepSequence(std::uint32_t index, double local, bool callbacks);
    void StepElements(std::uint32_t index, double from, double to, bool callbacks);
    double NextEvent(std::uint32_t index, double offset, double from, double to) const;
    void Rewind(std::uint32_t index);
    void RewindChildren(std::uint32_t index);
    void ResetTimeline(Node& n);
    void Lock(std::uint32_t index);
    double ComputeDuration(std::uint32_t index);
    void Finish(std::uint32_t index);
    void CompleteNow(std::uint32_t index, bool callbacks);
    void RequestComplete(std::uint32_t index, bool callbacks);
    void RestartNode(std::uint32_t index);
    void KillNode(std::uint32_t index, bool fireKill);
    // Kills the node; with `complete`, an unfinished one completes first (its callbacks fire).
    void KillOrComplete(std::uint32_t index, bool complete);
    void Invoke(std::uint32_t index, Callback which);
    void InvokeElement(std::uint32_t sequence, std::size_t element);
    void Flush();

    // Handle operations.
    void SetCallback(TweenId id, Callback which, std::function<void()> fn);
    void AddToSequence(TweenId sequence, TweenId child, Place place, float at);
    void AddCallback(TweenId sequence, Place place, float at, std::function<void()> fn);
    void AddInterval(TweenId sequence, bool prepend, float seconds);
    void HandlePlay(TweenId id, bool play);
    void HandleRestart(TweenId id);
    void HandleComplete(TweenId id, bool callbacks);
    void HandleKill(TweenId id, bool complete);
    float HandleDuration(TweenId id, bool includeLoops);

    // The owner a node writes to (SetOwner), by node index; null for none or a freed node.
    // Forget scans this compact array instead of the nodes: showing a level forgets a few
    // hundred pooled objects, each a scan over every node.
    void SetOwner(TweenId id, const void* object);

    // The nodes bound to each watched lifetime, so the end of one visits only its own tweens
    // (a scene of a few hundred objects frees hundreds at once, each with a lifetime, while the
    // pool holds a thousand and more nodes). An entry may name a node that has since been
    // released or bound elsewhere: the node's own links decide. A node leaves the lists of its
    // links when it is released or rebound.
    struct BoundKey {
        const Engine::LifetimeRegistry* registry;
        std::uint64_t id;
        bool operator==(const BoundKey&) const = default;
    };
    struct BoundKeyHash {
        std::size_t operator()(const BoundKey& k) const {
            return std::hash<const void*>{}(k.registry) ^ std::hash<std::uint64_t>{}(k.id * 0x9E3779B97F4A7C15ULL);
        }
    };
    static BoundKey KeyOf(const Engine::LifetimeHandle& h) {
        return {h.registry, (std::uint64_t{h.id.generation} << 32) | h.id.index};
    }
    // The node let go of `link` (the slot is cleared already): it leaves the list of `link`
    // unless another of its slots still holds it.
    void Unbind(std::uint32_t index, const Engine::LifetimeHandle& link);
    std::unordered_map<BoundKey, std::vector<std::uint32_t>, BoundKeyHash> _bound;

    // Stable addresses: a node stays put while callbacks add new ones.
    std::deque<Node> _nodes;
    std::vector<const void*> _owners;
    std::vector<std::uint32_t> _free;
    // Top-level tweens in creation order; entries of dead or nested nodes are dropped on flush.
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _released;
    // Drivers of forgotten tweens, destroyed on flush (one may be running when forgotten).
    std::vector<std::unique_ptr<TweenDriver>> _retired;
    // Registries this manager listens to (one per application its tweens are bound into).
    std::vector<Engine::LifetimeRegistry*> _registries;
    int _depth = 0;
    bool _dirty = false;
    int _alive = 0;
    int _capacity = 0;
    bool _grewLogged = false;
    bool _warnings = true;
};

}  // namespace Platform::Tween
