#pragma once
// What an object being built or injected sees of its context: it pulls its dependencies by type
// (and optional identifier) and reads the extra arguments of its creation (factory, pool or
// binding arguments).
//
//   void Inject(Platform::DI::Injector& in) {
//       _sound = in.Get<BaseSoundManager>();      // nullptr and an error line when unbound
//       _packId = in.Arg<int>();                  // the factory's argument
//   }
//
// An Injector lives only for the duration of one injection; do not keep it.
#include "platform/di/TypeKey.hpp"
#include "platform/engine/Component.hpp"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace Platform::DI {

class Container;
class SignalBus;

// Tells whether an engine component is a T (nullptr if not); made for each requested
// polymorphic type so that lookups on scene objects can test components of any type.
using ComponentMatch = void* (*)(Engine::Component*);

template <class T>
void* MatchComponent(Engine::Component* component) {
    return dynamic_cast<T*>(component);
}

template <class T>
constexpr ComponentMatch MatchFor() {
    if constexpr (std::is_polymorphic_v<T>) {
        return &MatchComponent<T>;
    } else {
        return nullptr;
    }
}

// Extra arguments of one creation, by type. Holds pointers: the values must outlive the call
// that uses the list.
class ArgList {
public:
    struct Item {
        TypeKey type;
        const void* value;
    };

    ArgList() = default;

    template <class... A>
    static ArgList Of(const A&... args) {
        ArgList list;
        list._items.reserve(sizeof...(A));
        (list._items.push_back(Item{KeyOf<A>(), &args}), ...);
        return list;
    }

    void Add(TypeKey type, const void* value) { _items.push_back(Item{type, value}); }
    // The nth argument of the given type, or nullptr.
    const void* Find(TypeKey type, std::size_t nth) const;
    bool Empty() const { return _items.empty(); }

private:
    std::vector<Item> _items;
};

// One request to the container: what is asked for, by whom.
struct Request {
    TypeKey type;
    const BindingId* id;
    TypeKey consumer;                     // the type being injected; void from outside
    Engine::Component* target = nullptr;  // the component being injected, if any
    ComponentMatch match = nullptr;       // tests components for `type` (lookups)
};

class Injector {
public:
    // `target` is the engine component being injected, when there is one; lookups relative
    // to an object (own object, children, parents) start from its object.
    Injector(Container& context, TypeKey consumer, const ArgList* args = nullptr, Engine::Component* target = nullptr)
            : _context(&context), _consumer(consumer), _args(args), _target(target) {}

    // The bound T; nullptr (and an error line) when nothing is bound.
    template <class T>
    T* Get(const BindingId& id = {}) const {
        return static_cast<T*>(GetErased(KeyOf<T>(), id, true, MatchFor<T>()));
    }

    // The bound T, or nullptr without complaint.
    template <class T>
    T* TryGet(const BindingId& id = {}) const {
        return static_cast<T*>(GetErased(KeyOf<T>(), id, false, MatchFor<T>()));
    }

    // Every T bound here and in the enclosing contexts, nearest first.
    template <class T>
    std::vector<T*> GetAll(const BindingId& id = {}) const {
        std::vector<void*> raw;
        GetAllErased(KeyOf<T>(), id, raw, MatchFor<T>());
        std::vector<T*> result;
        result.reserve(raw.size());
        for (void* p : raw) {
            result.push_back(static_cast<T*>(p));
        }
        return result;
    }

    // The nth creation argument of type T (by exact type); a default T and an error line when
    // there is none.
    template <class T>
    T Arg(std::size_t nth = 0) const {
        if (const T* value = TryArg<T>(nth)) {
            return *value;
        }
        MissingArg(KeyOf<T>(), nth);
        return T{};
    }

    template <class T>
    const T* TryArg(std::size_t nth = 0) const {
        return _args ? static_cast<const T*>(_args->Find(KeyOf<T>(), nth)) : nullptr;
    }

    // The context the object is built in, and that context's signal bus.
    Container& Context() const { return *_context; }
    SignalBus& Bus() const;
    TypeKey Consumer() const { return _consumer; }
    const ArgList* Args() const { return _args; }
    // The engine component being injected (or asking, for lookups), or nullptr.
    Engine::Component* Target() const { return _target; }

    // Type-erased forms behind the templates above.
    void* GetErased(TypeKey type, const BindingId& id, bool required, ComponentMatch match = nullptr) const;
    void GetAllErased(TypeKey type, const BindingId& id, std::vector<void*>& out, ComponentMatch match = nullptr) const;

private:
    void MissingArg(TypeKey type, std::size_t nth) const;

    Container* _context;
    TypeKey _consumer;
    const ArgList* _args;
    Engine::Component* _target;
};

}  // namespace Platform::DI
