/*
 * Holds one handler per signal type and subscribes or unsubscribes them together under one key.
 * The attached bus is the shared state: AttachAll sets it, DetachAll clears it, and AddEntry reads
 * it to decide whether a new handler subscribes at once.
 */
#include "framework/components/SubscriberTable.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>

namespace Tindrel::Components {

bool SubscriberTable::Contains(Platform::DI::TypeKey type) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.type == type; });
}

bool SubscriberTable::AddEntry(Entry entry) {
    if (Contains(entry.type)) {
        LOG_ERROR("{} subscriber of {} added twice; the second handler is refused", _what,
                  Platform::DI::TypeName(entry.type));
        return false;
    }
    // A handler added while the table is attached starts listening at once.
    if (_attachedTo != nullptr) {
        entry.attach(*_attachedTo, _key);
    }
    _entries.push_back(std::move(entry));
    return true;
}

void SubscriberTable::AttachAll(Platform::DI::SignalBus* bus) {
    // Leaves the earlier bus first, so a repeated attach does not subscribe the handlers twice.
    if (_attachedTo != nullptr) {
        DetachAll();
    }
    // An empty table stays detached, even with a null bus, and a handler added later waits for the
    // next AttachAll.
    if (_entries.empty()) {
        return;
    }
    if (bus == nullptr) {
        LOG_ERROR("no {} signal bus to subscribe {} handler(s) on", _what, _entries.size());
        return;
    }
    _attachedTo = bus;
    for (Entry& e : _entries) {
        e.attach(*bus, _key);
    }
}

void SubscriberTable::DetachAll() {
    if (_attachedTo == nullptr) {
        return;
    }
    for (Entry& e : _entries) {
        e.detach(*_attachedTo, _key);
    }
    _attachedTo = nullptr;
}

}  // namespace Tindrel::Components
