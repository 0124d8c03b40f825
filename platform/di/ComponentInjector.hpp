#pragma once
// Connects the container to the engine: installed as the application's component injector, it
// gives every Injectable component its Inject call, from the context the component lives in
// (see ContextComponent.hpp), and builds context components as they appear.
//
// The composition root owns it, with the project container and the application:
//   Container project;  Engine::Application app;  ComponentInjector injector(project, app);
// (destroyed in reverse: the injector unhooks itself from the application first).
#include "platform/di/Container.hpp"

namespace Platform::Engine {
class Application;
class Component;
class GameObject;
}  // namespace Platform::Engine

namespace Platform::DI {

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
    // The creation arguments for components on `object` (from its nearest context), or null.
    const ArgList* CreationArgsFor(const Engine::GameObject& object) const;

private:
    Container* _project;
    Engine::Application* _app;
};

}  // namespace Platform::DI
