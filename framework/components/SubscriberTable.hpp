#pragma once
// One table of signal handlers of a component, one handler per signal type, kept while the
// component lives and attached to / detached from a bus as the component becomes active or
// inactive. A second handler for a type already in the table is refused (with a log line).
#include "platform/di/SignalBus.hpp"
#include "platform/di/TypeKey.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tindrel::Components {

class SubscriberTable {
public:
    // `what` names the table in log lines ("global", "local"); `owner` names the component.
    SubscriberTable(const char* what, const void* owner, std::uint64_t token) : _what(what), _key{owner, token} {}

    // Adds the handler of S (callable with `const S&` or with nothing). False when S already
    // has one here.
    template <class S, class F>
    bool Add(F&& handler) {
        using Fn = std::decay_t<F>;
        auto shared = std::make_shared<Fn>(std::forward<F>(handler));
        Entry entry;
        entry.type = Platform::DI::KeyOf<S>();
        entry.attach = [shared](Platform::DI::SignalBus& bus, Platform::DI::HandlerKey key) {
            if constexpr (std::is_invocable_v<Fn&, const S&>) {
                return bus.Subscribe<S>(key, [shared](const S& s) { (*shared)(s); });
            } else {
                return bus.Subscribe<S>(key, [shared] { (*shared)(); });
            }
        };
        entry.detach = [](Platform::DI::SignalBus& bus, Platform::DI::HandlerKey key) { bus.Unsubscribe<S>(key); };
        return AddEntry(std::move(entry));
    }

    // Subscribes every handler on `bus` (a null bus is logged once per call and skipped).
    void AttachAll(Platform::DI::SignalBus* bus);
    // Unsubscribes every handler from the bus AttachAll used.
    void DetachAll();

    std::size_t Count() const { return _entries.size(); }
    bool Contains(Platform::DI::TypeKey type) const;
    bool Attached() const { return _attachedTo != nullptr; }

private:
    struct Entry {
        Platform::DI::TypeKey type = Platform::DI::KeyOf<void>();
        std::function<bool(Platform::DI::SignalBus&, Platform::DI::HandlerKey)> attach;
        std::function<void(Platform::DI::SignalBus&, Platform::DI::HandlerKey)> detach;
    };

    bool AddEntry(Entry entry);

    const char* _what;
    Platform::DI::HandlerKey _key;
    std::vector<Entry> _entries;  // in the order added
    Platform::DI::SignalBus* _attachedTo = nullptr;
};

}  // namespace Tindrel::Components
