#pragma once
// Connects the container to the engine: installed as the application's component injector, it
// gives every Injectable component its Inject call, from the context the component lives in
// (see ContextComponent.hpp), and builds context components as they appear.
//
// The composition root owns it, with the project container and the application:
//   Container project;  Engine::Application app;  ComponentInjector injector(project, app);
// (destroyed in reverse: the injector unhooks itself from the application first).
#include "platform/di/Container.hpp"

#include <cstddef>
#include <functional>
#include <typeinfo>
#include <unordered_map>

namespace Platform::Engine {
class Application;
class Component;
class GameObject;
}  // namespace Platform::Engine

namespace Platform::DI {

class ContextComponent;
class Injectable;
class SceneContext;

class ComponentInjector {
public:
    // `project` and `app` (not owned) must outlive the injector.
    ComponentInjector(Container& project, Engine::Application& app);
    ~ComponentInjector();
    ComponentInjector(const ComponentInjector&) = delete;
    ComponentInjector& operator=(const ComponentInjector&) = delete;

    Container& Project() const { return *_project; }

    // The engine's hook: builds a context component, or injects an Injectable one.
    void Inject(Engine::Component& component);

    // The container for components on `object`.
    Container& ContextFor(const Engine::GameObject& object);
    // The container of the scene `object` is in: its scene context's, else the project's.
    Container& SceneContainerFor(const Engine::GameObject& object);

private:
    // What a component is besides a component, found once per concrete type: a scene wakes
    // thousands of components, each looked at again for every object below it when its context
    // is searched, and a cast to a sibling base walks the whole class graph every time.
    struct Kinds {
        std::ptrdiff_t injectable = 0;  // from the component to its Injectable base
        bool isContext = false;
        bool isSceneContext = false;
        bool isInjectable = false;
    };
    struct TypeAt {
        const std::type_info* type;
        std::ptrdiff_t offset;  // of the Component base in the whole object (one per base there)
        bool operator==(const TypeAt&) const = default;
    };
    struct TypeAtHash {
        // By address: a type met under two type_info objects only takes two entries.
        std::size_t operator()(const TypeAt& t) const noexcept {
            return std::hash<const void*>()(t.type) ^ static_cast<std::size_t>(t.offset);
        }
    };
    const Kinds& KindsOf(Engine::Component& component);
    // The nearest object context or link from `object` up (scene contexts excluded).
    ContextComponent* NearestObjectContext(const Engine::GameObject& object);
    SceneContext* SceneContextOf(const Engine::GameObject& object);

    Container* _project;
    Engine::Application* _app;
    std::unordered_map<TypeAt, Kinds, TypeAtHash> _kinds;
};

}  // namespace Platform::DI
