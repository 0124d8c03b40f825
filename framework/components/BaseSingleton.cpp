/*
 * Keeps the first component of each concrete type to wake in a registry and destroys the objects
 * of later ones. Injection must fetch the registry before Awake claims the slot, and OnDestroy
 * gives the slot back only if this instance claimed it.
 */
#include "framework/components/BaseSingleton.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"

namespace Tindrel::Components {

BaseSingleton* SingletonRegistry::Find(std::type_index type) const {
    auto it = _instances.find(type);
    return it == _instances.end() ? nullptr : it->second;
}

bool SingletonRegistry::Register(std::type_index type, BaseSingleton& instance) {
    return _instances.try_emplace(type, &instance).second;
}

void SingletonRegistry::Unregister(std::type_index type, const BaseSingleton& instance) {
    auto it = _instances.find(type);
    // The pointer check keeps an instance that does not hold the type from erasing the entry of
    // the one that does.
    if (it != _instances.end() && it->second == &instance) {
        _instances.erase(it);
    }
}

void BaseSingleton::InjectBase(Platform::DI::Injector& in) {
    BaseTindrelComponent::InjectBase(in);
    _registry = in.TryGet<SingletonRegistry>();
}

void BaseSingleton::Awake() {
    if (_registry == nullptr) {
        LOG_ERROR("singleton {} has no registry; it lives as a plain component", typeid(*this).name());
    } else if (!_registry->Register(std::type_index(typeid(*this)), *this)) {
        Object().Destroy();
    } else {
        _registered = true;
        Object().SetParent(nullptr, true);
        App().DontDestroyOnLoad(Object());
    }
    // Reached on all three paths, so a duplicate whose object was just destroyed runs it too.
    InitVariablesInSingleton();
}

void BaseSingleton::OnDestroy() {
    if (_registered && _registry != nullptr) {
        _registry->Unregister(std::type_index(typeid(*this)), *this);
    }
}

}  // namespace Tindrel::Components
