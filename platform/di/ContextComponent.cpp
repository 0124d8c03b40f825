/*
 * Builds the container of a scene or object context on first demand and starts it when the
 * component wakes. Installers are stored as functions until Ensure creates the container under the
 * parent chosen by the subclass and runs them; Awake then starts that container.
 */
#include "platform/di/ContextComponent.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/engine/GameObject.hpp"

namespace Platform::DI {

InstallingContext& InstallingContext::AddInstaller(Installer& installer) {
    Installer* p = &installer;
    return AddInstaller([p](Container& c) { c.Install(*p); });
}

InstallingContext& InstallingContext::AddInstaller(std::unique_ptr<Installer> installer) {
    Installer* p = installer.get();
    // Kept for the life of the component, because the stored function holds just the plain
    // pointer.
    _ownedInstallers.push_back(std::move(installer));
    return AddInstaller([p](Container& c) { c.Install(*p); });
}

InstallingContext& InstallingContext::AddInstaller(InstallFn install) {
    // Once built, the stored list is no longer read, so the installer has to run now.
    if (_container) {
        install(*_container);
    } else {
        _installers.push_back(std::move(install));
    }
    return *this;
}

Container& InstallingContext::Ensure(ComponentInjector& injector) {
    if (_container) {
        return *_container;
    }
    if (_building) {
        // An installer asked for its own context (directly or through a lookup): it gets the
        // enclosing one instead of recursing.
        LOG_ERROR("context on '{}' was asked for while its installers run", Object().Path());
        return ParentContainer(injector);
    }
    _building = true;
    auto container = std::make_unique<Container>(&ParentContainer(injector));
    container->SetAnchor(&Object());
    for (const InstallFn& install : _installers) {
        install(*container);
    }
    _installers.clear();
    // Published only after the installers have run; until then GetContainer returns null and
    // `_building` catches nested calls.
    _container = std::move(container);
    _building = false;
    return *_container;
}

void InstallingContext::Awake() {
    if (_container) {
        _container->Start();
    }
}

Container& SceneContext::ParentContainer(ComponentInjector& injector) { return injector.Project(); }

Container& ObjectContext::ParentContainer(ComponentInjector& injector) {
    if (_fixedParent != nullptr) {
        return *_fixedParent;
    }
    const Engine::GameObject* parent = Object().Parent();
    // A root object has no parent to search from, so its scene's container is used.
    return parent ? injector.ContextFor(*parent) : injector.SceneContainerFor(Object());
}

}  // namespace Platform::DI
