#pragma once
// The dependency-injection container of one context (the project, a scene, a screen, a dialog,
// a pack card). It holds bindings from types to the objects that serve them, creates and owns
// the objects it makes, and falls back to its parent for anything it does not bind. Each
// container has its own signal bus, whose parent is the parent container's bus.
//
//   Container scene;                                    // owned by the composition root
//   scene.Bind<BaseSoundManager>().To<SoundManager>();  // single, lazy, made with new
//   scene.Bind<RemoteConfig>();
//   scene.Bind<BaseRemoteConfig>().To<RemoteConfig>().FromResolve().InitializeAtStart();
//   scene.DeclareOptionalSignal<LocaleChangedSignal>();
//   scene.Start();                                      // eager objects, then Initialize()
//
// Lifetimes: a parent should outlive its sub-containers (one destroyed first cuts its children
// loose, with an error line); objects a container made are destroyed with it, in reverse
// order of creation.
#include "platform/di/BindingState.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/Installer.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/di/TypeKey.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::DI {

enum class LookupPlace;

template <class C, class... Contracts>
class Binder;
template <class T, class... Args>
class Factory;
template <class T, class... Args>
class ObjectPool;
template <class T, class... Args>
class ComponentFactory;
template <class T, class... Args>
class ComponentPool;
struct NewObjectSettings;
struct ComponentPoolSettings;

class Container {
public:
    // `parent` (not owned) must outlive this container.
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // A new child context; the caller owns it and should drop it before this container.
    std::unique_ptr<Container> CreateSubContainer();
    Container* Parent() const { return _parent; }

    // The scene object this context belongs to (set by the scene and object contexts); lookups
    // requested by plain objects start there. Searched up the parents.
    void SetAnchor(Engine::GameObject* anchor) { _anchor = anchor; }
    Engine::GameObject* Anchor() const;

    // --- bindings (defined in Binder.hpp) ---

    // Binds one or more contract types; the concrete type is the first contract until To<C>().
    // Defaults: single instance, created with new at first resolution.
    template <class First, class... More>
    Binder<First, First, More...> Bind();

    // Binds a Factory<T, Args...> (single) that makes Ts in this context; `method`, if given,
    // builds each T instead of construct-and-inject.
    template <class T, class... Args>
    Binder<Factory<T, Args...>, Factory<T, Args...>> BindFactory(
            std::type_identity_t<std::function<std::unique_ptr<T>(Injector&, const Args&...)>> method = {});

    // Binds an ObjectPool<T, Args...> (single) with `initialSize` items made in advance.
    template <class T, class... Args>
    Binder<ObjectPool<T, Args...>, ObjectPool<T, Args...>> BindPool(
            std::size_t initialSize, std::type_identity_t<std::function<std::unique_ptr<T>(Injector&)>> make = {});

    // Binds a ComponentFactory<T, Args...> (single): each Create builds a new object tree from
    // the settings' template, injected from this context (or, with `subContainer`, from a new
    // context of its own under this one, installed with the arguments). Defined in
    // ComponentFactory.hpp.
    template <class T, class... Args>
    Binder<ComponentFactory<T, Args...>, ComponentFactory<T, Args...>> BindComponentFactory(
            NewObjectSettings settings,
            std::type_identity_t<std::function<void(Container&, const Args&...)>> subContainer = {});

    // Binds a ComponentPool<T, Args...> (single) of objects built from a template. Defined in
    // ComponentPool.hpp.
    template <class T, class... Args>
    Binder<ComponentPool<T, Args...>, ComponentPool<T, Args...>> BindComponentPool(ComponentPoolSettings settings);

    // A convention binding for every polymorphic type: requests with this identifier for a
    // type that nothing here binds are answered by a lookup relative to the requesting
    // component (own object, children, parents, all children, or the scene).
    void BindComponentLookup(BindingId id, LookupPlace place, bool includeInactive = true);

    // --- signals ---
    SignalBus& Bus() { return *_bus; }
    template <class S>
    void DeclareSignal() {
        _bus->Declare<S>();
    }
    template <class S>
    void DeclareOptionalSignal() {
        _bus->DeclareOptional<S>();
    }

    // --- installers and start ---
    void Install(Installer& installer);
    template <class TInstaller, class... A>
    void Install(A&&... args) {
        TInstaller installer(std::forward<A>(args)...);
        Install(installer);
    }

    // Creates the eager (NonLazy, InitializeAtStart) objects in binding order, then calls
    // Initialize() once on each initialise-at-start object. A second call does nothing.
    void Start();
    bool Started() const { return _started; }

    // --- resolution from outside (composition root, tests) ---
    template <class T>
    T* Resolve(const BindingId& id = {}) {
        return Injector(*this, KeyOf<void>()).Get<T>(id);
    }
    template <class T>
    T* TryResolve(const BindingId& id = {}) {
        return Injector(*this, KeyOf<void>()).TryGet<T>(id);
    }
    template <class T>
    std::vector<T*> ResolveAll(const BindingId& id = {}) {
        return Injector(*this, KeyOf<void>()).GetAll<T>(id);
    }

    // Runs the injection hook of an existing object (one the container does not own).
    template <class T>
    void Inject(T& object, const ArgList* args = nullptr) {
        Injector in(*this, KeyOf<T>(), args);
        Access::Inject(object, in);
    }

    // Builds a new T in this context (constructor or member injection); the caller owns it.
    template <class T>
    std::unique_ptr<T> Instantiate(const ArgList* args = nullptr) {
        Injector in(*this, KeyOf<T>(), args);
        return Access::Construct<T>(in);
    }

    // Whether a binding for T (with id) exists here or in an enclosing context.
    template <class T>
    bool HasBinding(const BindingId& id = {}) const {
        return HasBindingErased(KeyOf<T>(), id);
    }

    // --- type-erased core, used by the typed facades ---
    BindingState& AddBinding(std::vector<ContractCast> contracts, TypeKey concrete);
    // Fills `out` with the objects for the request: the first match, or every match of this
    // context and the enclosing ones when `all`. False when nothing is bound.
    bool ResolveErased(const Request& request, std::vector<void*>& out, bool all);
    bool HasBindingErased(TypeKey type, const BindingId& id) const;
    // Keeps an object alive as long as this container (destroyed in reverse order).
    void Adopt(Owned object);
    // A sub-container owned by this container (for FromSubContainer bindings).
    Container& CreateOwnedSubContainer();

private:
    BindingState* Pick(const std::vector<BindingState*>& candidates, const Request& request) const;
    void Provide(BindingState& binding, const Request& request, std::vector<void*>& out);
    static bool Matches(const BindingState& binding, const Request& request);
    static CastFn CastFor(const BindingState& binding, TypeKey contract);

    struct OpenLookup {
        BindingId id;
        LookupPlace place;
        bool includeInactive;
    };
    bool ProvideOpen(const Request& request, std::vector<void*>& out, bool all);

    Container* _parent;
    Engine::GameObject* _anchor = nullptr;
    std::vector<Container*> _childContainers;
    std::vector<OpenLookup> _openLookups;
    bool _started = false;
    std::unique_ptr<SignalBus> _bus;
    std::vector<std::unique_ptr<BindingState>> _bindings;  // declaration order
    std::unordered_map<TypeKey, std::vector<BindingState*>> _byContract;
    std::unordered_map<TypeKey, void*> _singleByConcrete;
    std::unordered_set<TypeKey> _creatingConcrete;
    std::vector<Owned> _owned;  // creation order
};

}  // namespace Platform::DI

#include "platform/di/Binder.hpp"
