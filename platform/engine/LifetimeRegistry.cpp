#include "platform/engine/LifetimeRegistry.hpp"

#include <algorithm>

namespace Platform::Engine {

LifetimeRegistry::~LifetimeRegistry() {
    // Copied: a listener may remove itself while it hears the news.
    std::vector<LifetimeListener*> listeners = _listeners;
    _listeners.clear();
    for (LifetimeListener* l : listeners) {
        l->OnRegistryClosed(*this);
    }
}

LifetimeHandle LifetimeRegistry::Acquire() {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[index];
    s.alive = true;
    s.watched = false;
    ++_alive;
    return {this, {index, s.generation}};
}

void LifetimeRegistry::Release(LifetimeId id) {
    if (!IsAlive(id)) {
        return;
    }
    if (_slots[id.index].watched) {
        const LifetimeHandle handle{this, id};
        // By index: a listener may add another (a tween manager linking its first tween here).
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            _listeners[i]->OnLifetimeEnded(handle);
        }
    }
    // Looked up again: a listener's work may have grown the slot table.
    Slot& s = _slots[id.index];
    s.alive = false;
    s.watched = false;
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    _free.push_back(id.index);
    --_alive;
}

void LifetimeRegistry::Watch(LifetimeId id) {
    if (IsAlive(id)) {
        _slots[id.index].watched = true;
    }
}

void LifetimeRegistry::AddListener(LifetimeListener& listener) {
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) {
        _listeners.push_back(&listener);
    }
}

void LifetimeRegistry::RemoveListener(LifetimeListener& listener) { std::erase(_listeners, &listener); }

}  // namespace Platform::Engine
