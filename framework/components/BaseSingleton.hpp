#pragma once
// A component of which one instance per concrete type lives for the rest of the run. The first
// one created registers itself, moves its object to the scene root and into the persistent
// scene (so scene loads keep it); a later one of the same type destroys its object at the end
// of the frame. The registry is a service of the composition root (SingletonRegistry, bound in
// the project container); without one the component behaves as a plain component (logged).
#include "framework/components/BaseTindrelComponent.hpp"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace Tindrel::Components {

class BaseSingleton;

// From concrete type to its one instance; never cleared while the run lasts (an instance that
// is destroyed leaves it).
class SingletonRegistry {
public:
    BaseSingleton* Find(std::type_index type) const;
    // False when the type already has an instance.
    bool Register(std::type_index type, BaseSingleton& instance);
    void Unregister(std::type_index type, const BaseSingleton& instance);

private:
    std::unordered_map<std::type_index, BaseSingleton*> _instances;
};

class BaseSingleton : public BaseTindrelComponent {
public:
    // Runs `action` (if any) on the next frame.
    void AsyncCallInMainThread(std::function<void()> action) { RunInUpdate(std::move(action)); }

    // The registered instance of T; null if none (or not a T).
    template <class T>
    T* FindInstance() const {
        return _registry ? dynamic_cast<T*>(_registry->Find(std::type_index(typeid(T)))) : nullptr;
    }

    bool IsRegisteredInstance() const { return _registered; }

protected:
    virtual void InitVariablesInSingleton() {}
    virtual void InitSingleton() {}

    void InjectBase(Platform::DI::Injector& in) override;
    void Awake() final;
    void Start() final { InitSingleton(); }
    void OnDestroy() override;

private:
    SingletonRegistry* _registry = nullptr;
    bool _registered = false;
};

}  // namespace Tindrel::Components
