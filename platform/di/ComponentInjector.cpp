/*
 * Gives each component the engine hands over its container: a context component has its own
 * context built, an Injectable one gets its Inject call. The container is searched for outwards,
 * from the nearest context on the object or its parents, through a scene context on a root object,
 * to the project container. All these steps classify components through one shared cache, so the
 * dynamic casts run once per cache key.
 */
#include "platform/di/ComponentInjector.hpp"

#include "platform/di/ContextComponent.hpp"
#include "platform/di/Injectable.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

#include <typeindex>

namespace Platform::DI {

ComponentInjector::ComponentInjector(Container& project, Engine::Application& app) : _project(&project), _app(&app) {
    _app->SetComponentInjector([this](Engine::Component& component) { Inject(component); });
}

// The installed lambda captures this, so it must be replaced before the injector is gone.
ComponentInjector::~ComponentInjector() { _app->SetComponentInjector({}); }

const ComponentInjector::Kinds& ComponentInjector::KindsOf(Engine::Component& component) {
    // The whole object's type and where the component sits in it decide every cast below.
    const void* whole = dynamic_cast<const void*>(&component);
    // The offset keeps two Component bases of one object apart, since each lies at its own
    // distance from the Injectable base.
    const TypeAt key{&typeid(component), reinterpret_cast<const char*>(&component) - static_cast<const char*>(whole)};
    auto it = _kinds.find(key);
    if (it != _kinds.end()) {
        return it->second;
    }
    Kinds kinds;
    const char* base = reinterpret_cast<const char*>(&component);
    if (auto* context = dynamic_cast<ContextComponent*>(&component)) {
        kinds.isContext = true;
        kinds.isSceneContext = dynamic_cast<SceneContext*>(context) != nullptr;
    }
    if (auto* injectable = dynamic_cast<Injectable*>(&component)) {
        kinds.isInjectable = true;
        // With the component at 1000 and its Injectable base at 1024 this stores 24, which Inject
        // adds back for any object with the same key.
        kinds.injectable = reinterpret_cast<const char*>(injectable) - base;
    }
    // Entries are never erased and a rehash leaves references valid, so callers may hold the
    // result while further types are added.
    return _kinds.emplace(key, kinds).first->second;
}

ContextComponent* ComponentInjector::NearestObjectContext(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            const Kinds& kinds = KindsOf(*component);
            if (kinds.isContext && !kinds.isSceneContext && !component->IsDestroyed()) {
                return static_cast<ContextComponent*>(component.get());
            }
        }
    }
    return nullptr;
}

// Looks at root objects only; a scene context placed deeper is not found.
SceneContext* ComponentInjector::SceneContextOf(const Engine::GameObject& object) {
    for (const auto& root : object.GetScene().Roots()) {
        for (const auto& component : root->Components()) {
            const Kinds& kinds = KindsOf(*component);
            if (kinds.isSceneContext && !component->IsDestroyed()) {
                return static_cast<SceneContext*>(component.get());
            }
        }
    }
    return nullptr;
}

Container& ComponentInjector::ContextFor(const Engine::GameObject& object) {
    if (ContextComponent* context = NearestObjectContext(object)) {
        return context->Ensure(*this);
    }
    return SceneContainerFor(object);
}

Container& ComponentInjector::SceneContainerFor(const Engine::GameObject& object) {
    if (SceneContext* scene = SceneContextOf(object)) {
        return scene->Ensure(*this);
    }
    return *_project;
}

void ComponentInjector::Inject(Engine::Component& component) {
    const Kinds& kinds = KindsOf(component);
    // Tested first, so a context that is also Injectable gets only Ensure.
    if (kinds.isContext) {
        static_cast<ContextComponent&>(component).Ensure(*this);
        return;
    }
    if (!kinds.isInjectable) {
        return;
    }
    auto* injectable = reinterpret_cast<Injectable*>(reinterpret_cast<char*>(&component) + kinds.injectable);
    const Engine::GameObject& object = component.Object();
    // One search serves both: the nearest context gives the container and the creation arguments.
    ContextComponent* context = NearestObjectContext(object);
    Container& container = context ? context->Ensure(*this) : SceneContainerFor(object);
    // Creation arguments come only from an object context; under the scene or project container
    // they are null.
    Injector in(container, TypeKey(typeid(component)), context ? context->CreationArgs() : nullptr, &component);
    injectable->Inject(in);
}

}  // namespace Platform::DI
