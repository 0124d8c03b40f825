#pragma once
// A scene object: a name, an active flag, an ordered list of children (hierarchy order is draw
// order and layout order: later siblings are drawn on top), a rectangle and its components.
// Parents own their children and objects own their components; every other pointer to an
// object or component is non-owning and stays valid until the object is destroyed (which the
// engine does at the end of the frame in which Destroy() was called). A pointer that may
// outlive its target is kept as a WeakRef (WeakRef.hpp), which answers nullptr once it is gone.
#include "platform/engine/Component.hpp"
#include "platform/engine/LifetimeRegistry.hpp"
#include "platform/engine/RectTransform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform::Engine {

class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene& scene);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }
    Application& App() const;
    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }
    // This object's identity in the application's lifetime registry (for weak references and
    // for binding tweens to it); released when the object is freed.
    const LifetimeHandle& Lifetime() const { return _lifetime; }

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    // Creates a child at the end of the list (on top of its siblings).
    GameObject& AddChild(std::string name);
    // Moves this object under another parent (nullptr: a root of its scene), at the end of the
    // new parent's list. With keepWorldPosition the object stays where it is on screen.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // "Root/Child/Grandchild", the path the automation driver prints.
    std::string Path() const;
    // Finds a descendant by a relative path of names ("Panel/Button"); nullptr if none.
    GameObject* Find(std::string_view relativePath) const;

    // Activation.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                out.push_back(t);
        }
        return out;
    }
    // Depth-first in hierarchy order, own object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : _children) {
            if (!includeInactive && !child->ActiveSelf())
                continue;
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Own object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Destruction happens at the end of the frame (disable and destroy hooks run then).
    void Destroy();
    bool IsDestroyPending() const { return _destroyPending; }

    // Called by RectTransform when it changed.
    void OnTransformChanged(bool dimensions);

private:
    friend class Scene;
    friend class Application;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (const auto& child : _children) {
            if (!includeInactive && !child->ActiveSelf())
                continue;
            child->CollectInChildren<T>(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    // Runs enable/disable (and first-time awake) hooks after the active state changed.
    void PropagateActivation(bool nowActive);
    void NotifyDimensions();
    std::unique_ptr<GameObject> DetachFromParent();
    void DestroyNow();

    std::string _name;
    Scene* _scene;
    LifetimeHandle _lifetime;
    GameObject* _parent = nullptr;
    RectTransform _transform;
    bool _activeSelf = true;
    bool _destroyPending = false;
    // Above zero while this object walks its own children running their hooks (activation,
    // size changes). Taking a child out of the list or reordering it then would make the walk
    // skip or repeat siblings, so both are refused with a failed check.
    int _childrenBusy = 0;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Platform::Engine
