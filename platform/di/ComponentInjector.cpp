/*
 * Receives components from the application's hook and supplies the injectable ones from the
 * container that governs their place in the scene tree. The container is searched for outwards:
 * object contexts from the component's own object up through its parents, then a scene context on
 * a root object, then the project container. Contexts are ensured on demand, so a component can be
 * served before its context component has itself come through the hook.
 */
#include "platform/di/ComponentInjector.hpp"

#include "platform/di/ContextComponent.hpp"
#include "platform/di/Injectable.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

#include <typeindex>

namespace Platform::DI {
namespace {

// The nearest object context or link from `object` up (scene contexts excluded).
ContextComponent* NearestObjectContext(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* context = dynamic_cast<ContextComponent*>(component.get());
            // Scene contexts are skipped because they are the fallback for the whole scene, found
            // separately by SceneContextOf.
            if (context && !context->IsDestroyed() && dynamic_cast<SceneContext*>(context) == nullptr) {
                return context;
            }
        }
    }
    return nullptr;
}

SceneContext* SceneContextOf(const Engine::GameObject& object) {
    for (const auto& root : object.GetScene().Roots()) {
        for (const auto& component : root->Components()) {
            if (auto* scene = dynamic_cast<SceneContext*>(component.get()); scene && !scene->IsDestroyed()) {
                return scene;
            }
        }
    }
    return nullptr;
}

}  // namespace

ComponentInjector::ComponentInjector(Container& project, Engine::Application& app) : _project(&project), _app(&app) {
    // The lambda captures this, so the injector must stay at one address while hooked; the
    // destructor installs an empty hook to end that.
    _app->SetComponentInjector([this](Engine::Component& component) { Inject(component); });
}

ComponentInjector::~ComponentInjector() { _app->SetComponentInjector({}); }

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

const ArgList* ComponentInjector::CreationArgsFor(const Engine::GameObject& object) const {
    // Only the nearest object context is asked: if it has no arguments, those of a context further
    // up are not tried here.
    const ContextComponent* context = NearestObjectContext(object);
    return context ? context->CreationArgs() : nullptr;
}

void ComponentInjector::Inject(Engine::Component& component) {
    // Tested first, so a context component that is also Injectable is only ensured and gets no
    // Inject call from here.
    if (auto* context = dynamic_cast<ContextComponent*>(&component)) {
        context->Ensure(*this);
        return;
    }
    auto* injectable = dynamic_cast<Injectable*>(&component);
    if (injectable == nullptr) {
        return;
    }
    const Engine::GameObject& object = component.Object();
    Container& container = ContextFor(object);
    // typeid on the reference yields the runtime type, so the consumer key names the derived
    // class. The component's address goes along as the request target, from which lookups start
    // and which they exclude.
    Injector in(container, TypeKey(typeid(component)), CreationArgsFor(object), &component);
    injectable->Inject(in);
}

}  // namespace Platform::DI
