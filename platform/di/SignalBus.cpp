/*
 * Keeps the declared signals of one bus and delivers each fire to their handlers synchronously.
 * Subscribing, unsubscribing, querying and firing first look up the declaration through the chain
 * of parent buses, then work on that declaration's entry list. Handlers may change the list while
 * it is being delivered, so removal then only marks an entry, and the outermost delivery erases
 * the marked ones when it ends.
 */
#include "platform/di/SignalBus.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>

namespace Platform::DI {

SignalBus::~SignalBus() = default;

void SignalBus::DeclareErased(TypeKey type, bool optional) {
    auto [it, inserted] = _declarations.try_emplace(type);
    if (!inserted) {
        // The earlier declaration keeps its optional flag and its subscribers.
        LOG_WARN("signal {} declared twice on one bus; the first declaration stands", TypeName(type));
        return;
    }
    it->second = std::make_unique<Declaration>();
    it->second->optional = optional;
}

SignalBus::Declaration* SignalBus::FindErased(TypeKey type) const {
    // The nearest declaration wins: a signal declared both here and on a parent has two separate
    // subscriber lists, and this bus reaches only its own.
    for (const SignalBus* bus = this; bus != nullptr; bus = bus->_parent) {
        auto it = bus->_declarations.find(type);
        if (it != bus->_declarations.end()) {
            return it->second.get();
        }
    }
    return nullptr;
}

SignalBus::Declaration* SignalBus::FindOrComplain(TypeKey type, const char* what) const {
    Declaration* declaration = FindErased(type);
    if (declaration == nullptr) {
        LOG_ERROR("signal {} is not declared on this bus or an enclosing one; {} ignored", TypeName(type), what);
    }
    return declaration;
}

bool SignalBus::SubscribeErased(TypeKey type, HandlerKey key, ErasedHandler handler) {
    Declaration* declaration = FindOrComplain(type, "subscription");
    if (declaration == nullptr) {
        return false;
    }
    for (const auto& entry : declaration->entries) {
        // Entries marked removed don't count, so a handler may unsubscribe and subscribe again
        // under the same key within one delivery. Its new entry goes to the end of the list.
        if (!entry->removed && entry->key == key) {
            LOG_ERROR("handler already subscribed to signal {}; second subscription refused", TypeName(type));
            return false;
        }
    }
    declaration->entries.push_back(std::make_unique<Entry>(Entry{key, std::move(handler), false}));
    return true;
}

bool SignalBus::UnsubscribeErased(TypeKey type, HandlerKey key) {
    Declaration* declaration = FindOrComplain(type, "unsubscription");
    if (declaration == nullptr) {
        return false;
    }
    auto& entries = declaration->entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const auto& entry) { return !entry->removed && entry->key == key; });
    if (it == entries.end()) {
        return false;
    }
    // Erasing during a delivery would shift the later entries. If the handler at index 0 of three
    // removed itself, the next would slide into slot 0 and the loop, moving on to 1, would skip
    // it.
    if (declaration->delivering > 0) {
        (*it)->removed = true;
        declaration->hasRemoved = true;
    } else {
        entries.erase(it);
    }
    return true;
}

bool SignalBus::IsSubscribedErased(TypeKey type, HandlerKey key) const {
    const Declaration* declaration = FindErased(type);
    if (declaration == nullptr) {
        return false;
    }
    return std::any_of(declaration->entries.begin(), declaration->entries.end(),
                       [&](const auto& entry) { return !entry->removed && entry->key == key; });
}

std::size_t SignalBus::NumSubscribersErased(TypeKey type) const {
    const Declaration* declaration = FindErased(type);
    if (declaration == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(declaration->entries.begin(), declaration->entries.end(),
                                                  [](const auto& entry) { return !entry->removed; }));
}

void SignalBus::Compact(Declaration& declaration) {
    std::erase_if(declaration.entries, [](const auto& entry) { return entry->removed; });
    declaration.hasRemoved = false;
}

void SignalBus::FireErased(TypeKey type, const void* signal) {
    Declaration* declaration = FindOrComplain(type, "fire");
    if (declaration == nullptr) {
        return;
    }
    auto& entries = declaration->entries;
    // Marked entries may still be in the list during a nested fire, so an empty check on the
    // vector would not do.
    if (!declaration->optional &&
        std::none_of(entries.begin(), entries.end(), [](const auto& e) { return !e->removed; })) {
        LOG_WARN("signal {} fired with no subscriber", TypeName(type));
        return;
    }
    // Handlers subscribed during this delivery wait for the next fire.
    const std::size_t count = entries.size();
    // Counts nested deliveries of the same signal. If a handler fires it again, `delivering` goes
    // to 2, the inner fire's end brings it back to 1 without erasing, and the outer end compacts.
    // Being a destructor, it also runs when a handler throws.
    struct Delivering {
        Declaration& d;
        explicit Delivering(Declaration& declaration) : d(declaration) { ++d.delivering; }
        ~Delivering() {
            if (--d.delivering == 0 && d.hasRemoved) {
                Compact(d);
            }
        }
    } delivering(*declaration);
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index each time, since a subscription may reallocate the vector; the entry
        // itself is on the heap and doesn't move.
        Entry& entry = *entries[i];
        if (!entry.removed) {
            entry.handler(signal);
        }
    }
}

}  // namespace Platform::DI
