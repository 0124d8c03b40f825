#pragma once
// Contexts on scene objects. A component looks for its context from its own object up: the
// nearest object context or context link, else the scene context of its scene, else the
// project context.
//
//   SceneContext   one per scene (put it first on the first root object, so that it is built
//                  and woken before the rest): a container under the project context; its
//                  installers run when it is injected, and it starts (eager objects, then
//                  Initialize) when it wakes, after everything built with it was injected.
//   ObjectContext  a context for one object's subtree (a screen, a dialog, a pack card), under
//                  the enclosing context (or a given parent); same installers and start.
//   ContextLink    not a container: makes a subtree use a given container and creation
//                  arguments (what factories and pools put on the objects they make).
#include "platform/di/Container.hpp"
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Platform::DI {

class ComponentInjector;

class ContextComponent : public Engine::Component {
public:
    // The container of this context once built (nullptr before).
    virtual Container* GetContainer() const = 0;
    // Creation arguments for the components of this subtree, if any.
    const ArgList* CreationArgs() const { return _args ? &_args->list : nullptr; }
    void SetCreationArgs(std::shared_ptr<const StoredArgs> args) { _args = std::move(args); }

    // Builds the context if needed and returns its container.
    virtual Container& Ensure(ComponentInjector& injector) = 0;

private:
    std::shared_ptr<const StoredArgs> _args;
};

// Shared by the two contexts that own a container and run installers.
class InstallingContext : public ContextComponent {
public:
    using InstallFn = std::function<void(Container&)>;

    // Installers run in the order added, when the context is built (at the component's
    // injection: when its build scope closes, or at once outside a scope, which is why they
    // can also be given to the constructor). One added after that runs at once.
    //
    // Not owned: an installer component of the scene, say; it must live until the context is
    // built.
    InstallingContext& AddInstaller(Installer& installer);
    InstallingContext& AddInstaller(std::unique_ptr<Installer> installer);
    InstallingContext& AddInstaller(InstallFn install);

    Container* GetContainer() const override { return _container.get(); }
    Container& Ensure(ComponentInjector& injector) override;

protected:
    InstallingContext() = default;
    explicit InstallingContext(InstallFn install) { _installers.push_back(std::move(install)); }

    // The container this context's container hangs under.
    virtual Container& ParentContainer(ComponentInjector& injector) = 0;
    void Awake() override;

private:
    std::vector<InstallFn> _installers;
    std::vector<std::unique_ptr<Installer>> _ownedInstallers;
    std::unique_ptr<Container> _container;
    bool _building = false;
};

class SceneContext final : public InstallingContext {
public:
    SceneContext() = default;
    explicit SceneContext(InstallFn install) : InstallingContext(std::move(install)) {}

protected:
    Container& ParentContainer(ComponentInjector& injector) override;
};

class ObjectContext final : public InstallingContext {
public:
    ObjectContext() = default;
    explicit ObjectContext(InstallFn install) : InstallingContext(std::move(install)) {}
    // A context whose parent is `parent` rather than the enclosing one (factories use this so
    // that a product's context hangs under the factory's); `parent` must outlive it.
    explicit ObjectContext(Container& parent, InstallFn install = {}) : _fixedParent(&parent) {
        if (install) {
            AddInstaller(std::move(install));
        }
    }

protected:
    Container& ParentContainer(ComponentInjector& injector) override;

private:
    Container* _fixedParent = nullptr;
};

class ContextLink final : public ContextComponent {
public:
    // `container` (not owned) must outlive this object.
    explicit ContextLink(Container& container) : _container(&container) {}
    Container* GetContainer() const override { return _container; }
    Container& Ensure(ComponentInjector&) override { return *_container; }

private:
    Container* _container;
};

}  // namespace Platform::DI
