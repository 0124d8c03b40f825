#pragma once
// The type-erased record of one binding, filled by the typed Binder and read by the Container.
// Not for direct use outside platform/di.
#include "platform/di/Access.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/TypeKey.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::DI {

// Converts a pointer to the binding's concrete type into a pointer to one contract type.
using CastFn = void* (*)(void*);
// Calls a hook (Initialize) on a pointer to the concrete type.
using HookFn = void (*)(void*);

template <class From, class To>
void* UpCast(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}

struct ContractCast {
    TypeKey type;
    CastFn cast;
};

// Argument values copied into a binding (WithArguments), with the list that points at them.
struct StoredArgs {
    std::vector<std::shared_ptr<const void>> values;
    ArgList list;
};

enum class Lifetime { Single, Transient };

struct BindingState {
    std::vector<ContractCast> contracts;
    TypeKey concrete = KeyOf<void>();
    BindingId id;
    std::optional<TypeKey> whenInjectedInto;
    // For engine components: also serves components of types derived from the consumer.
    ComponentMatch consumerMatch = nullptr;
    Lifetime lifetime = Lifetime::Single;

    // Exactly one source is set. `create` makes a new object that the container owns;
    // `get` hands out existing objects (instances, resolves, lookups) and runs per request.
    std::function<Owned(Injector&)> create;
    std::function<void(const Request&, Injector&, std::vector<void*>&)> get;
    // FromNew singles share one object per concrete type within a container, so that
    // Bind<A>().To<C>() and Bind<C>() give the same C.
    bool shareByConcrete = false;

    bool eager = false;           // made when the container starts
    HookFn initialize = nullptr;  // then Initialize() once, after every eager object exists
    std::shared_ptr<const StoredArgs> arguments;

    // Lookups answer afresh for each request unless made single, in which case the first
    // non-empty answer is kept.
    bool cacheFirst = false;

    // Run-time state of a Single.
    void* single = nullptr;
    bool creating = false;
    std::vector<void*> cached;
};

}  // namespace Platform::DI
