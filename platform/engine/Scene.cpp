/*
 * Owns a scene's root objects and controls when components added during building come to life.
 * BuildScope counts nested scopes, and closing the outermost one flushes the deferred components
 * in two passes, injection first and hooks second. Objects enter and leave the root list through
 * CreateObject, AdoptRoot and ReleaseRoot.
 */
#include "platform/engine/Scene.hpp"

#include "platform/engine/Application.hpp"

#include <algorithm>

namespace Platform::Engine {

Scene::Scene(Application& app, std::string name) : _app(&app), _name(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& ref = *object;
    _roots.push_back(std::move(object));
    _app->RequestRedraw();
    return ref;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() == first) {
            if (slash == std::string_view::npos)
                return root.get();
            // For "Canvas/Screens/Game" the root Canvas is asked for "Screens/Game". If that
            // fails, later roots of the same name are still tried.
            if (GameObject* found = root->Find(path.substr(slash + 1)))
                return found;
        }
    }
    return nullptr;
}

Scene::BuildScope::BuildScope(Scene& scene) : _scene(scene) { ++_scene._buildDepth; }

Scene::BuildScope::~BuildScope() {
    if (--_scene._buildDepth == 0)
        _scene.FlushDeferred();
}

void Scene::FlushDeferred() {
    // The list is taken over first, so a scope opened and closed inside a hook flushes only its
    // own additions.
    std::vector<Component*> pending = std::move(_deferred);
    _deferred.clear();
    // Everything built in the scope is injected before any of it wakes up, so Awake may use
    // what its neighbours were given.
    for (Component* c : pending) {
        if (!c || c->IsDestroyed())
            continue;
        _app->Inject(*c);
        c->_injected = true;
    }
    for (Component* c : pending) {
        // Checked again, because an earlier component's hook may have destroyed this one.
        if (!c || c->IsDestroyed())
            continue;
        if (c->Object().ActiveInHierarchy()) {
            c->CallAwake();
            c->CallEnable();
        }
    }
}

void Scene::DestroyAll() {
    while (!_roots.empty()) {
        // The loop relies on DestroyNow removing the object from _roots.
        _roots.back()->DestroyNow();
    }
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->_parent = nullptr;
    object->_scene = this;
    _roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == _roots.end())
        return nullptr;
    // Ownership is taken before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

}  // namespace Platform::Engine
