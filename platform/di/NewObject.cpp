/*
 * Grows a new object tree around a template function and then finds the wanted component in it.
 * The root gets its context component first, that component is handed the creation arguments, and
 * only then does the template fill the tree, all within one build scope. ProductOf is the second
 * step, for a root that has already been built.
 */
#include "platform/di/NewObject.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace Platform::DI {

Engine::GameObject* BuildNewObject(Container& context, const NewObjectSettings& settings,
                                   std::shared_ptr<const StoredArgs> args, std::function<void(Container&)> subInstall) {
    Engine::GameObject* parent = settings.parent ? settings.parent : context.Anchor();
    if (parent == nullptr) {
        LOG_ERROR("cannot build '{}': no parent object given and the context has no anchor object", settings.name);
        return nullptr;
    }
    Engine::GameObject& root = parent->AddChild(settings.name);
    // Stays open until the function returns, so the arguments and the template's components are
    // all in place before the tree is injected.
    Engine::Scene::BuildScope scope(root.GetScene());
    if (subInstall) {
        auto& own = root.AddComponent<ObjectContext>(context, std::move(subInstall));
        own.SetCreationArgs(std::move(args));
    } else {
        auto& link = root.AddComponent<ContextLink>(context);
        link.SetCreationArgs(std::move(args));
    }
    if (settings.build) {
        settings.build(root);
    }
    return &root;
}

void* ProductOf(Engine::GameObject& root, ComponentMatch match, TypeKey product) {
    // Several components may match; the first one found is the product.
    std::vector<void*> found;
    FindComponents(LookupPlace::InChildren, root, nullptr, match, true, found);
    if (found.empty()) {
        LOG_ERROR("template for '{}' made no {}; the object is dropped", root.Name(), TypeName(product));
        root.Destroy();
        return nullptr;
    }
    return found.front();
}

void SetObjectActive(Engine::GameObject& object, bool active) { object.SetActive(active); }

void MoveToLastSibling(Engine::GameObject& object) { object.SetAsLastSibling(); }

}  // namespace Platform::DI
