/*
 * Maintains the scene tree: who owns whom, which objects are effectively active, and which hooks
 * run when that changes. The effective state is not stored but found by walking up the parents, so
 * operations compare it before and after a change and call PropagateActivation only if it differs.
 * Hooks may alter the tree during a walk, so walks go by index, and _childrenBusy blocks the
 * changes that would shift siblings. Destroy only queues the object; DestroyNow later runs the
 * hooks, detaches the object and frees it.
 */
#include "platform/engine/GameObject.hpp"

#include "platform/core/Check.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Scene.hpp"

#include <algorithm>

namespace Platform::Engine {

namespace {

// Marks an object's children list as being walked for the life of the walk.
class ChildrenWalk {
public:
    // A count rather than a flag, because walks of the same list can nest: a size change made by
    // an activation hook takes it from 1 to 2 and back to 1, and the outer walk stays protected.
    explicit ChildrenWalk(int& busy) : _busy(busy) { ++_busy; }
    ~ChildrenWalk() { --_busy; }
    ChildrenWalk(const ChildrenWalk&) = delete;
    ChildrenWalk& operator=(const ChildrenWalk&) = delete;

private:
    int& _busy;
};

}  // namespace

GameObject::GameObject(std::string name, Scene& scene)
        : _name(std::move(name)), _scene(&scene), _lifetime(scene.App().Lifetimes().Acquire()), _transform(*this) {}

GameObject::~GameObject() {
    // Children go first (members are destroyed in reverse order, but be explicit: their
    // components must leave the registries while this object is still whole). Releasing the
    // identities tells the listeners (the tweens bound to them die here, silently).
    _children.clear();
    LifetimeRegistry& lifetimes = App().Lifetimes();
    for (auto& c : _components) {
        App().Unregister(*c);
        lifetimes.Release(c->_lifetime.id);
    }
    lifetimes.Release(_lifetime.id);
}

Application& GameObject::App() const { return _scene->App(); }

// Allowed during a walk, since appending shifts no sibling. The returned reference survives later
// growth of the list because each child has its own heap allocation.
GameObject& GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), *_scene);
    child->_parent = this;
    GameObject& ref = *child;
    _children.push_back(std::move(child));
    if (ActiveInHierarchy())
        App().RequestRedraw();
    return ref;
}

// Hands ownership to the caller, who must store the pointer or the object is freed. Null means
// refused, with the object still in place.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (_parent) {
        CHECK_OR_RETURN_MSG(_parent->_childrenBusy == 0, nullptr,
                            "'{}' taken from its parent while it walks its children", Path());
        auto& list = _parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        CHECK_OR_RETURN_MSG(it != list.end(), nullptr, "'{}' is not among its parent's children", Path());
        // Ownership is moved out before the erase, which would otherwise delete this object.
        std::unique_ptr<GameObject> self = std::move(*it);
        list.erase(it);
        _parent = nullptr;
        return self;
    }
    std::unique_ptr<GameObject> self = _scene->ReleaseRoot(*this);
    CHECK_OR_RETURN_MSG(self != nullptr, nullptr, "'{}' is not among its scene's roots", Path());
    return self;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == _parent)
        return;
    // A cycle would leave the subtree owning itself, out of reach of any root.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        LOG_ERROR("'{}' cannot become a child of its own descendant '{}'", Path(), parent->Path());
        return;
    }
    // Both values depend on the current parents, so they are read before detaching.
    bool wasActive = ActiveInHierarchy();
    Vector3 world = _transform.Position();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self)
        return;  // refused (a failed check): it stays where it is
    if (parent) {
        _parent = parent;
        if (parent->_scene != _scene) {
            // Each object holds its own scene pointer, so the whole subtree has to be switched
            // over.
            std::vector<GameObject*> stack{this};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                o->_scene = parent->_scene;
                for (auto& c : o->_children)
                    stack.push_back(c.get());
            }
        }
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition)
        _transform.SetPosition(world);
    if (wasActive)
        App().RequestRedraw();  // it left the picture, or moved in it
    bool nowActive = ActiveInHierarchy();
    // A move between two active parents, or two inactive ones, runs no enable or disable hooks.
    if (wasActive != nowActive)
        PropagateActivation(nowActive);
    OnTransformChanged(true);
}

int GameObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    CHECK_OR_RETURN_VOID_MSG(!_parent || _parent->_childrenBusy == 0,
                             "'{}' reordered while its parent walks its children", Path());
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    if (from < 0)
        return;
    // The index is the position in the finished list: in A B C D, moving A to 2 leaves B C D after
    // the erase and gives B C A D. Values out of range go to the nearest end.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    if (ActiveInHierarchy())
        App().RequestRedraw();
    if (_parent)
        _parent->NotifyDimensions();  // layout order changed
}

// The huge index is clamped to the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent) {
        if (o == &ancestor)
            return true;
    }
    return false;
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const GameObject* o = _parent; o; o = o->_parent) {
        path = o->_name + "/" + path;
    }
    return path;
}

// Takes the first child matching each name and never backtracks, so with two children named
// "Panel" only the first is searched. Empty pieces are skipped ("A//B" equals "A/B"), an empty
// path returns this object, and inactive objects are found too.
GameObject* GameObject::Find(std::string_view relativePath) const {
    const GameObject* current = this;
    while (!relativePath.empty()) {
        auto slash = relativePath.find('/');
        std::string_view piece = relativePath.substr(0, slash);
        relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
        if (piece.empty())
            continue;
        const GameObject* next = nullptr;
        for (const auto& c : current->_children) {
            if (c->_name == piece) {
                next = c.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    // Under an inactive parent both values are false, so only the flag is stored and the hooks
    // wait for the parent.
    if (was != now) {
        PropagateActivation(now);
        App().RequestRedraw();
    }
}

// Runs an object's own components before its children, in both directions. Components attached by
// a hook are reached too, as the size is read again at each step; the guards in CallAwake and
// CallEnable make a second visit harmless.
void GameObject::PropagateActivation(bool nowActive) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // A hook may have flipped the state back; the inner call then did the rest.
        if (ActiveInHierarchy() != nowActive)
            return;
        Component& c = *_components[i];
        if (!c._injected)
            continue;  // still waiting for its build scope to close
        if (nowActive) {
            c.CallAwake();
            c.CallEnable();
        } else {
            c.CallDisable();
        }
    }
    ChildrenWalk walk(_childrenBusy);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (ActiveInHierarchy() != nowActive)
            return;
        GameObject& child = *_children[i];
        // A child switched off itself stays off whatever its parents do, so its subtree has no
        // change to hear of.
        if (child._activeSelf)
            child.PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._object = this;
    ref._lifetime = App().Lifetimes().Acquire();
    _components.push_back(std::move(component));
    App().Register(ref);
    if (ActiveInHierarchy())
        App().RequestRedraw();
    // During a build, injection and the first hooks are put off through the scene; _injected stays
    // false, so PropagateActivation passes over the component until then.
    if (_scene->Building()) {
        _scene->Defer(ref);
        return;
    }
    App().Inject(ref);
    ref._injected = true;
    // Checked afresh, as injection may have changed the active state.
    if (ActiveInHierarchy()) {
        ref.CallAwake();
        ref.CallEnable();
    }
}

void GameObject::Destroy() {
    // The queue holds raw pointers, so a second entry would dangle once the first had freed the
    // object.
    if (_destroyPending)
        return;
    _destroyPending = true;
    App()._destroyQueue.push_back(this);
}

void GameObject::DestroyNow() {
    // Hooks first, on the whole subtree, while everything is still in place. The object counts
    // as inactive from here on.
    bool wasActive = ActiveInHierarchy();
    // Set directly rather than through SetActive, so that PropagateActivation sees an inactive
    // object and runs the disable hooks even if a parent is active.
    _activeSelf = false;
    if (wasActive) {
        PropagateActivation(false);
        App().RequestRedraw();  // it leaves the picture
    }
    // This second pass also reaches inactive objects, which PropagateActivation skips. A parent
    // comes before its children, and the last child's subtree before the first's.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->_components)
            c->CallDestroy();
        for (auto& c : o->_children)
            stack.push_back(c.get());
    }
    App().Release(*this);
    std::unique_ptr<GameObject> self = DetachFromParent();
    // Frees this object, so no member may be touched afterwards.
    self.reset();
}

void GameObject::OnTransformChanged(bool dimensions) {
    if (!ActiveInHierarchy())
        return;  // not drawn (nor laid out) while it is off
    App().RequestRedraw();
    if (dimensions)
        NotifyDimensions();
}

// Each component is tested because SetSiblingIndex calls this without checking that the parent is
// active.
void GameObject::NotifyDimensions() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c.IsActiveAndEnabled())
            c.OnRectTransformDimensionsChange();
    }
    ChildrenWalk walk(_childrenBusy);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_activeSelf)
            _children[i]->NotifyDimensions();
    }
}

}  // namespace Platform::Engine
