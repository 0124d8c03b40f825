#pragma once
// Building new object trees for component factories and pools. A template is a function that
// fills a fresh object (components, children); the container's context reaches the tree
// through a context component put on its root before the template runs, and everything the
// template adds is injected together when its build scope closes.
#include "platform/di/BindingState.hpp"
#include "platform/di/Container.hpp"

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::DI {

using ObjectTemplate = std::function<void(Engine::GameObject& root)>;

struct NewObjectSettings {
    ObjectTemplate build = {};
    // Where new objects go; null: under the context's anchor object. Must outlive the
    // factory or pool.
    Engine::GameObject* parent = nullptr;
    std::string name = "Object";
};

// Creates the object under its parent with a context component (a ContextLink to `context`,
// or with `subInstall` an ObjectContext under `context` with that installer), runs the
// template, and returns the new root; nullptr (logged) when there is no parent to put it under.
Engine::GameObject* BuildNewObject(Container& context, const NewObjectSettings& settings,
                                   std::shared_ptr<const StoredArgs> args, std::function<void(Container&)> subInstall);

// The first component on the root, or else below it, that `match` accepts; when there is
// none, logs, destroys the root (at the end of the frame) and returns nullptr.
void* ProductOf(Engine::GameObject& root, ComponentMatch match, TypeKey product);

// Switches an object on or off / moves it last among its siblings (kept out of the templates
// so that they need no engine header).
void SetObjectActive(Engine::GameObject& object, bool active);
void MoveToLastSibling(Engine::GameObject& object);

// Copies of creation arguments, with the list pointing at them.
template <class... A>
std::shared_ptr<const StoredArgs> StoreArgs(const A&... args) {
    auto stored = std::make_shared<StoredArgs>();
    (
            [&] {
                auto held = std::make_shared<const A>(args);
                stored->list.Add(KeyOf<A>(), held.get());
                stored->values.push_back(std::move(held));
            }(),
            ...);
    return stored;
}

}  // namespace Platform::DI
