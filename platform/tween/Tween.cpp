/*
 * Implements the handles through which callers set up, query and steer tweens and build sequences.
 * A handle holds just a manager pointer and an id, while the tween's state sits in the manager's
 * nodes, so copies of a handle act on the same tween. Calls look the id up afresh or pass it on to
 * the manager, and setters return the handle for chaining even when the tween is gone. Sequence
 * building forwards elements, callbacks and gaps to the manager.
 */
#include "platform/tween/Tween.hpp"

#include "platform/core/Check.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>

namespace Platform::Tween {

// Null yields an empty handle, which SetLink takes as undoing a binding. A component on no object
// would yield the same empty handle, so the check tells that case apart from a deliberate null.
Engine::LifetimeHandle Detail::LinkOf(const Engine::Component* component) {
    if (component == nullptr) {
        return {};
    }
    // Only an attached component has an identity; a tween bound to one that is on no object
    // would silently stay unbound.
    CHECK_OR_RETURN_MSG(!component->Lifetime().Empty(), {}, "a tween bound to a component that is on no object");
    return component->Lifetime();
}

Engine::LifetimeHandle Detail::LinkOf(const Engine::GameObject* object) {
    return object != nullptr ? object->Lifetime() : Engine::LifetimeHandle{};
}

Engine::LifetimeHandle Detail::LinkOf(const Engine::RectTransform* rect) {
    return rect != nullptr ? rect->Object().Lifetime() : Engine::LifetimeHandle{};
}

// Queries and settings read or write the manager's node directly; operations that can run
// callbacks go through the manager's guarded entry points.

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    // A default-constructed handle has no manager, so the pointer is tested before the id is
    // looked up.
    return _manager && _manager->Resolve(_id) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    if (!_manager) {
        return false;
    }
    const auto* n = _manager->Resolve(_id);
    if (!n || n->complete) {
        return false;
    }
    // A nested element plays while the outermost sequence plays.
    while (n->nested) {
        // A nested node's own playing flag is not consulted: the walk climbs to the outermost
        // sequence, whose state decides. Parents are indexed directly, without a generation check,
        // so a nested node must have a live parent.
        n = &_manager->_nodes[n->parent];
    }
    return n->playing && !n->complete;
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    if (!_manager) {
        return false;
    }
    const auto* n = _manager->Resolve(_id);
    // A nested element counts as complete while it stands at its end, even with its own complete
    // flag unset.
    return n && (n->complete || (n->nested && n->atEnd));
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    return _manager ? _manager->HandleDuration(_id, includeLoops) : 0.0f;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    if (!_manager) {
        return 0.0f;
    }
    const auto* n = _manager->Resolve(_id);
    if (!n) {
        return 0.0f;
    }
    // The node's position includes the delay, so it is taken off here and the result stays 0 while
    // the delay runs. With delay 0.5, duration 1, position 2.25 and loopIndex 1, played is 1.75
    // over all loops and 0.75 within the current one.
    double played = std::max(0.0, n->position - n->delay);
    if (!includeLoops && n->duration > 0) {
        played = std::min(n->duration, played - n->loopIndex * n->duration);
    }
    return static_cast<float>(played);
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    if (!_manager) {
        return 0;
    }
    const auto* n = _manager->Resolve(_id);
    if (!n) {
        return 0;
    }
    // loopIndex counts from 0 and names the current loop, so a loop standing at its end adds one:
    // index 2 at the end means 3 completed loops.
    return n->atEnd ? n->loopIndex + 1 : n->loopIndex;
}

template <class Self>
const void* TweenHandle<Self>::Target() const {
    const auto* n = _manager ? _manager->Resolve(_id) : nullptr;
    return n ? n->target : nullptr;
}

template <class Self>
Engine::LifetimeHandle TweenHandle<Self>::Link() const {
    const auto* n = _manager ? _manager->Resolve(_id) : nullptr;
    if (!n) {
        return {};
    }
    return !n->link.Empty() ? n->link : !n->targetLink.Empty() ? n->targetLink : n->ownerLink;
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshoot) {
    if (auto* n = _manager ? _manager->Resolve(_id) : nullptr) {
        n->ease = ease;
        n->overshoot = overshoot;
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (auto* n = _manager ? _manager->Resolve(_id) : nullptr) {
        // Once the tween has started its position is already measured against the delay, so a
        // later change is ignored. Negative, infinite and NaN delays become 0.
        if (!n->started) {
            n->delay = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
        }
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops) {
    if (auto* n = _manager ? _manager->Resolve(_id) : nullptr) {
        // This catches only a tween that is already in a sequence when the call is made. Otherwise
        // any negative count is stored as -1, and 0 is raised to 1.
        if (loops < 0 && n->nested) {
            _manager->Warn("endless loops inside a sequence run once");
            loops = 1;
        }
        n->loops = loops < 0 ? -1 : std::max(1, loops);
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetTargetAndLink(const void* target, const Engine::LifetimeHandle& link) {
    if (auto* n = _manager ? _manager->Resolve(_id) : nullptr) {
        n->target = target;
        // Bind comes last because binding to something already gone kills the tween, after which n
        // must not be used. Only targetLink is replaced; the maker's and owner's bindings stay.
        _manager->Bind(_id, link, &Detail::Node::targetLink);
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetOwnerAndLink(const void* object, const Engine::LifetimeHandle& link) {
    if (_manager != nullptr && _manager->Resolve(_id) != nullptr) {
        _manager->SetOwner(_id, object);
        _manager->Bind(_id, link, &Detail::Node::ownerLink);
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetLink(const Engine::LifetimeHandle& owner) {
    if (_manager) {
        _manager->Bind(_id, owner, &Detail::Node::link);
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetUnscaled(bool unscaled) {
    if (auto* n = _manager ? _manager->Resolve(_id) : nullptr) {
        n->unscaled = unscaled;
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    if (auto* n = _manager ? _manager->Resolve(_id) : nullptr) {
        n->autoKill = autoKill;
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (auto* n = _manager ? _manager->Resolve(_id) : nullptr) {
        // The drivers that support this read the flag in Begin(), so setting it after the start
        // does not move the end value until the driver begins again. Drivers without an override,
        // such as the additive and path ones, ignore it.
        if (n->driver) {
            n->driver->SetRelative(relative);
        }
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> fn) {
    // The member pointer selects which slot of Callbacks receives fn; the five callback setters
    // differ only in that. Without a manager, fn is simply dropped.
    if (_manager)
        _manager->SetCallback(_id, &Detail::Callbacks::onStart, std::move(fn));
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> fn) {
    if (_manager)
        _manager->SetCallback(_id, &Detail::Callbacks::onUpdate, std::move(fn));
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> fn) {
    if (_manager)
        _manager->SetCallback(_id, &Detail::Callbacks::onStepComplete, std::move(fn));
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> fn) {
    if (_manager)
        _manager->SetCallback(_id, &Detail::Callbacks::onComplete, std::move(fn));
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> fn) {
    if (_manager)
        _manager->SetCallback(_id, &Detail::Callbacks::onKill, std::move(fn));
    return Me();
}

template <class Self>
void TweenHandle<Self>::Play() {
    if (_manager)
        _manager->HandlePlay(_id, true);
}

template <class Self>
void TweenHandle<Self>::Pause() {
    if (_manager)
        _manager->HandlePlay(_id, false);
}

template <class Self>
void TweenHandle<Self>::Restart() {
    if (_manager)
        _manager->HandleRestart(_id);
}

template <class Self>
void TweenHandle<Self>::Complete(bool withCallbacks) {
    if (_manager)
        _manager->HandleComplete(_id, withCallbacks);
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (_manager)
        _manager->HandleKill(_id, complete);
}

// The header declares these two instantiations extern, so the member bodies above are compiled
// here alone. A handle class with another Self needs its own line here, or its calls will not
// link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// ---- sequence building ------------------------------------------------------------------

Sequence& Sequence::Append(Tween t) {
    // Only the id of t is passed on, and ids are meaningful within one manager, so t must come
    // from the same manager as this sequence.
    if (_manager)
        _manager->AddToSequence(_id, t.Id(), TweenManager::Place::Append, 0);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    if (_manager)
        _manager->AddToSequence(_id, t.Id(), TweenManager::Place::Join, 0);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween t) {
    if (_manager)
        _manager->AddToSequence(_id, t.Id(), TweenManager::Place::Insert, at);
    return *this;
}

Sequence& Sequence::Prepend(Tween t) {
    if (_manager)
        _manager->AddToSequence(_id, t.Id(), TweenManager::Place::Prepend, 0);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (_manager)
        _manager->AddCallback(_id, TweenManager::Place::Append, 0, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (_manager)
        _manager->AddCallback(_id, TweenManager::Place::Insert, at, std::move(fn));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
    if (_manager)
        _manager->AddCallback(_id, TweenManager::Place::Prepend, 0, std::move(fn));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The flag picks the end of the timeline: false adds the gap after everything, true puts it in
    // front.
    if (_manager)
        _manager->AddInterval(_id, false, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (_manager)
        _manager->AddInterval(_id, true, seconds);
    return *this;
}

}  // namespace Platform::Tween
