#pragma once
// The typed facade that fills one binding: Container::Bind<...>() returns it.
//
//   Bind<I>().To<C>()                  C serves I
//   .WithId(id)                        only requests with this identifier match
//   .WhenInjectedInto<Consumer>()      only injections into Consumer (or a component derived
//                                      from it) match
//   .FromNew()                         made with new by the container (the default)
//   .FromInstance(obj)                 an existing object (not owned), or a unique_ptr (owned)
//   .FromMethod(fn)                    fn(Injector&) -> unique_ptr<C>, owned by the container
//   .FromGetter(fn)                    fn(Injector&) -> C*, asked afresh for each request
//   .FromResolve(id)                   the C bound elsewhere in this context (shared instance)
//   .FromSubContainer(install)         C resolved from a child container built by `install`
//   .FromComponentInScene() ...        engine lookups (below), afresh for each request;
//                                      AsSingle() after one keeps the first answer
//   .WithArguments(a, b)               creation arguments, read with Injector::Arg<T>()
//   .AsSingle() / .AsTransient()       one object (default) or one per request
//   .NonLazy()                         made when the container starts
//   .InitializeAtStart()               made at start, then Initialize() once after all of them
#include "platform/di/Access.hpp"
#include "platform/di/BindingState.hpp"
#include "platform/di/ComponentLookup.hpp"
#include "platform/di/Container.hpp"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform::DI {

template <class C, class... Contracts>
class Binder {
    // Bind<A, B>() names its concrete type only with To<C>(); until then C is A, which need not
    // serve B, and such a binding resolves to nothing (with an error line).
    static constexpr bool Serves = (std::is_base_of_v<Contracts, C> && ...);

public:
    Binder(Container& container, BindingState& state) : _container(&container), _state(&state) {
        _state->concrete = KeyOf<C>();
        if constexpr (Serves) {
            _state->contracts = {ContractCast{KeyOf<Contracts>(), &UpCast<C, Contracts>}...};
        } else {
            _state->contracts = {ContractCast{KeyOf<Contracts>(), nullptr}...};
        }
        if constexpr (Access::Constructible<C> && Serves) {
            FromNew();
        } else {
            Clear();
        }
    }

    template <class D>
    Binder<D, Contracts...> To() {
        static_assert((std::is_base_of_v<Contracts, D> && ...), "the concrete type must derive from every contract");
        return Binder<D, Contracts...>(*_container, *_state);
    }

    Binder& WithId(BindingId id) {
        _state->id = std::move(id);
        return *this;
    }

    // Only for injection into Consumer: plain objects of exactly that type, or engine
    // components that are a Consumer (derived classes included).
    template <class Consumer>
    Binder& WhenInjectedInto() {
        _state->whenInjectedInto = KeyOf<Consumer>();
        _state->consumerMatch = MatchFor<Consumer>();
        return *this;
    }

    Binder& FromNew() {
        static_assert(Access::Constructible<C>, "FromNew needs a constructible concrete type");
        Clear();
        _state->create = [](Injector& in) { return Own(Access::Construct<C>(in)); };
        _state->shareByConcrete = true;
        return *this;
    }

    // An existing object; the caller keeps ownership and keeps it alive.
    Binder& FromInstance(C& instance) {
        Clear();
        void* p = &instance;
        _state->get = [p](const Request&, Injector&, std::vector<void*>& out) { out.push_back(p); };
        return *this;
    }

    // An existing object handed to the container.
    Binder& FromInstance(std::unique_ptr<C> instance) {
        Clear();
        void* p = instance.get();
        _container->Adopt(Own(std::move(instance)));
        _state->get = [p](const Request&, Injector&, std::vector<void*>& out) { out.push_back(p); };
        return *this;
    }

    // The method builds the object (no injection hook is run on its result).
    Binder& FromMethod(std::function<std::unique_ptr<C>(Injector&)> method) {
        Clear();
        _state->create = [method = std::move(method)](Injector& in) -> Owned { return Own(method(in)); };
        return *this;
    }

    // Asked for each request; the object is not owned. A null result counts as "none".
    Binder& FromGetter(std::function<C*(Injector&)> getter) {
        Clear();
        _state->get = [getter = std::move(getter)](const Request&, Injector& in, std::vector<void*>& out) {
            if (C* p = getter(in)) {
                out.push_back(p);
            }
        };
        return *this;
    }

    Binder& FromResolve(BindingId id = {}) {
        Clear();
        _state->get = [id = std::move(id)](const Request&, Injector& in, std::vector<void*>& out) {
            if (void* p = in.GetErased(KeyOf<C>(), id, true, MatchFor<C>())) {
                out.push_back(p);
            }
        };
        return *this;
    }

    // The object lives in a child container of this one, made at first resolution and owned
    // by this container; `install` adds the child's bindings (C among them).
    Binder& FromSubContainer(std::function<void(Container&)> install) {
        Clear();
        auto child = std::make_shared<Container*>(nullptr);
        _state->get = [child, install = std::move(install)](const Request&, Injector& in, std::vector<void*>& out) {
            if (*child == nullptr) {
                *child = &in.Context().CreateOwnedSubContainer();
                install(**child);
                (*child)->Start();
            }
            if (C* p = (*child)->template Resolve<C>()) {
                out.push_back(p);
            }
        };
        return *this;
    }

    // --- lookups of engine components, relative to the component being injected (for requests
    // from plain objects: to the context's anchor object). The injected component itself is
    // never the answer. C may be an interface the components implement.

    // The first C anywhere in the scene.
    Binder& FromComponentInScene(bool includeInactive = true) {
        return FromLookup(LookupPlace::InScene, includeInactive, nullptr);
    }
    // The C on the injected component's own object.
    Binder& FromComponentOnOwnObject() { return FromLookup(LookupPlace::OnOwnObject, true, nullptr); }
    // The first C on the object or among its children (depth-first).
    Binder& FromComponentInChildren(bool includeInactive = true) {
        return FromLookup(LookupPlace::InChildren, includeInactive, nullptr);
    }
    // The nearest C on the object or among its parents.
    Binder& FromComponentInParents(bool includeInactive = true) {
        return FromLookup(LookupPlace::InParents, includeInactive, nullptr);
    }
    // Every C on the object and among its children (for GetAll / ResolveAll).
    Binder& FromComponentsInChildren(bool includeInactive = true) {
        return FromLookup(LookupPlace::AllInChildren, includeInactive, nullptr);
    }
    // The first C on `object` or among its children, whoever asks; `object` must outlive
    // the binding.
    Binder& FromComponentInChildrenOf(const Engine::GameObject& object, bool includeInactive = true) {
        return FromLookup(LookupPlace::InChildren, includeInactive, &object);
    }

    template <class... A>
    Binder& WithArguments(A... args) {
        auto stored = std::make_shared<StoredArgs>();
        (AddArgument(*stored, std::move(args)), ...);
        _state->arguments = std::move(stored);
        return *this;
    }

    Binder& AsSingle() {
        _state->lifetime = Lifetime::Single;
        return *this;
    }

    // A new object for each request, owned by the container until it is destroyed.
    Binder& AsTransient() {
        _state->lifetime = Lifetime::Transient;
        _state->shareByConcrete = false;
        return *this;
    }

    Binder& NonLazy() {
        _state->eager = true;
        return *this;
    }

    Binder& InitializeAtStart() {
        static_assert(Access::HasInitialize<C>, "InitializeAtStart needs void Initialize()");
        _state->eager = true;
        _state->initialize = [](void* p) { Access::Initialize(*static_cast<C*>(p)); };
        return *this;
    }

private:
    void Clear() {
        _state->create = nullptr;
        _state->get = nullptr;
        _state->shareByConcrete = false;
        _state->cacheFirst = false;
        _state->cached.clear();
    }

    Binder& FromLookup(LookupPlace place, bool includeInactive, const Engine::GameObject* fixedOrigin) {
        static_assert(std::is_polymorphic_v<C>, "lookups test components with dynamic_cast");
        Clear();
        _state->lifetime = Lifetime::Transient;
        _state->cacheFirst = true;
        _state->get = [place, includeInactive, fixedOrigin](const Request& request, Injector& in,
                                                            std::vector<void*>& out) {
            const Engine::GameObject* origin = fixedOrigin ? fixedOrigin : LookupOrigin(request, in.Context());
            if (origin != nullptr) {
                FindComponents(place, *origin, request.target, &MatchComponent<C>, includeInactive, out);
            }
        };
        return *this;
    }

    template <class A>
    static void AddArgument(StoredArgs& stored, A value) {
        auto held = std::make_shared<const A>(std::move(value));
        stored.list.Add(KeyOf<A>(), held.get());
        stored.values.push_back(std::move(held));
    }

    Container* _container;
    BindingState* _state;
};

template <class First, class... More>
Binder<First, First, More...> Container::Bind() {
    BindingState& state = AddBinding({ContractCast{KeyOf<First>(), nullptr}, ContractCast{KeyOf<More>(), nullptr}...},
                                     KeyOf<First>());
    return Binder<First, First, More...>(*this, state);
}

}  // namespace Platform::DI
