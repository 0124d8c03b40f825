#pragma once
// The signal bus of one context. Signals are plain structs, declared on the bus of the context
// they belong to and delivered synchronously inside Fire, in subscription order. A bus that
// does not declare a signal forwards its subscriptions and fires to the nearest enclosing bus
// that does.
//
//   bus.DeclareOptional<LocaleChangedSignal>();
//   bus.Subscribe<LocaleChangedSignal>({this, 0}, [this] { Refresh(); });
//   bus.Fire(ItemsPackListChangedSignal{.fast = true});
//   bus.Unsubscribe<LocaleChangedSignal>({this, 0});
//
// A handler is known by its key (owner pointer + token): the same key cannot be subscribed
// twice to one signal. Unsubscribing during delivery is safe: a handler removed before its
// turn is not called; a handler added during delivery first hears the next fire.
// Firing a non-optional signal that has no subscriber logs a warning; firing, subscribing to
// or unsubscribing from a signal no enclosing bus declares logs an error and does nothing.
#include "platform/di/TypeKey.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::DI {

struct HandlerKey {
    const void* owner = nullptr;
    std::uint64_t token = 0;
    bool operator==(const HandlerKey&) const = default;
};

class SignalBus {
public:
    // `parent` (not owned) must outlive this bus.
    explicit SignalBus(SignalBus* parent = nullptr) : _parent(parent) {}
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* Parent() const { return _parent; }
    // Used when the enclosing context goes away first.
    void DetachParent() { _parent = nullptr; }

    template <class S>
    void Declare() {
        DeclareErased(KeyOf<S>(), false);
    }
    // Fires silently when nobody listens.
    template <class S>
    void DeclareOptional() {
        DeclareErased(KeyOf<S>(), true);
    }

    // Declared here or on an enclosing bus.
    template <class S>
    bool IsDeclared() const {
        return FindErased(KeyOf<S>()) != nullptr;
    }

    // Subscribes `handler` (callable with `const S&` or with nothing) under `key`. False (and
    // an error line) when the signal is undeclared or the key is already subscribed to it.
    template <class S, class F>
    bool Subscribe(HandlerKey key, F&& handler) {
        return SubscribeErased(KeyOf<S>(), key, Wrap<S>(std::forward<F>(handler)));
    }

    // Subscribes under a fresh key, which is returned for Unsubscribe; an empty key (owner
    // null) when the subscription was refused.
    template <class S, class F>
    HandlerKey Subscribe(F&& handler) {
        HandlerKey key{this, ++_lastToken};
        return Subscribe<S>(key, std::forward<F>(handler)) ? key : HandlerKey{};
    }

    // False when the key was not subscribed.
    template <class S>
    bool Unsubscribe(HandlerKey key) {
        return UnsubscribeErased(KeyOf<S>(), key);
    }

    template <class S>
    bool IsSubscribed(HandlerKey key) const {
        return IsSubscribedErased(KeyOf<S>(), key);
    }

    template <class S>
    std::size_t NumSubscribers() const {
        return NumSubscribersErased(KeyOf<S>());
    }

    template <class S>
    void Fire(const S& signal = S{}) {
        FireErased(KeyOf<S>(), &signal);
    }

    // Type-erased forms behind the templates above.
    using ErasedHandler = std::function<void(const void*)>;
    void DeclareErased(TypeKey type, bool optional);
    bool SubscribeErased(TypeKey type, HandlerKey key, ErasedHandler handler);
    bool UnsubscribeErased(TypeKey type, HandlerKey key);
    bool IsSubscribedErased(TypeKey type, HandlerKey key) const;
    std::size_t NumSubscribersErased(TypeKey type) const;
    void FireErased(TypeKey type, const void* signal);

private:
    struct Entry {
        HandlerKey key;
        ErasedHandler handler;
        bool removed = false;
    };
    struct Declaration {
        bool optional = false;
        // Entries are heap-held so that a handler being called stays put while others are
        // added; removed entries are erased once no delivery of the signal is running.
        std::vector<std::unique_ptr<Entry>> entries;
        int delivering = 0;
        bool hasRemoved = false;
    };

    template <class S, class F>
    static ErasedHandler Wrap(F&& handler) {
        using Fn = std::decay_t<F>;
        if constexpr (std::is_invocable_v<Fn&, const S&>) {
            return [h = Fn(std::forward<F>(handler))](const void* s) mutable { h(*static_cast<const S*>(s)); };
        } else {
            static_assert(std::is_invocable_v<Fn&>, "a handler takes the signal (const S&) or nothing");
            return [h = Fn(std::forward<F>(handler))](const void*) mutable { h(); };
        }
    }

    Declaration* FindErased(TypeKey type) const;
    Declaration* FindOrComplain(TypeKey type, const char* what) const;
    static void Compact(Declaration& declaration);

    SignalBus* _parent;
    std::uint64_t _lastToken = 0;
    std::unordered_map<TypeKey, std::unique_ptr<Declaration>> _declarations;
};

}  // namespace Platform::DI
