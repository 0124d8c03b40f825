#pragma once
// How the container reaches into the classes it builds: construction, the injection hook, the
// start hook and the pool notifications. The hooks may be private if the class befriends
// Platform::DI::Access.
//
// A class takes part in injection by declaring any of
//   explicit T(Platform::DI::Injector& in);        // constructor injection, or a default ctor
//   void Inject(Platform::DI::Injector& in);       // member injection, after construction
//   void Initialize();                             // for initialise-at-start bindings
//   void OnSpawned(Args...); void OnDespawned();   // for pooled items
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform::DI {

class Injector;

// An object owned through a type-erased pointer; the deleter knows the real type.
using Owned = std::unique_ptr<void, void (*)(void*)>;

template <class T>
Owned Own(std::unique_ptr<T> object) {
    return Owned(object.release(), [](void* p) { delete static_cast<T*>(p); });
}

struct Access {
    template <class T>
    static constexpr bool HasInject = requires(T& t, Injector& in) {
        t.Inject(in);
    };

    template <class T>
    static constexpr bool HasInitialize = requires(T& t) {
        t.Initialize();
    };

    template <class T>
    static constexpr bool HasOnDespawned = requires(T& t) {
        t.OnDespawned();
    };

    template <class T, class... A>
    static constexpr bool HasOnSpawned = requires(T& t, const A&... a) {
        t.OnSpawned(a...);
    };

    // Whether the container can build a T by itself (FromNew).
    template <class T>
    static constexpr bool Constructible =
            !std::is_abstract_v<T> && (std::is_constructible_v<T, Injector&> || std::is_default_constructible_v<T>);

    template <class T>
    static void Inject(T& object, Injector& in) {
        if constexpr (HasInject<T>) {
            object.Inject(in);
        }
    }

    // Constructor injection when the class offers it, else default construction; then the
    // member injection hook, if any.
    template <class T>
    static std::unique_ptr<T> Construct(Injector& in) {
        static_assert(Constructible<T>, "the container cannot construct this type");
        std::unique_ptr<T> object;
        if constexpr (std::is_constructible_v<T, Injector&>) {
            object = std::make_unique<T>(in);
        } else {
            object = std::make_unique<T>();
        }
        Inject(*object, in);
        return object;
    }

    template <class T>
    static void Initialize(T& object) {
        object.Initialize();
    }

    template <class T, class... A>
    static void OnSpawned(T& object, const A&... args) {
        if constexpr (sizeof...(A) > 0) {
            static_assert(HasOnSpawned<T, A...>, "pooled items with spawn arguments need OnSpawned(args...)");
            object.OnSpawned(args...);
        } else if constexpr (HasOnSpawned<T>) {
            object.OnSpawned();
        }
    }

    template <class T>
    static void OnDespawned(T& object) {
        if constexpr (HasOnDespawned<T>) {
            object.OnDespawned();
        }
    }
};

}  // namespace Platform::DI
