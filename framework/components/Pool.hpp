#pragma once
// A plain pool of scene components made from an object template, not tied to the container.
// Items live under one parent object and are never destroyed by the pool.
//
//   Pool<WaveComponent> waves(BuildWave, panel, 3);
//   WaveComponent* w = waves.Activate({0, 120, 0});   // switched on, last among its siblings
//   waves.Back(w);                                    // switched off, queued for reuse
//
// Creation adopts every active T already under the parent (the parent included) as handed out,
// then makes new items (switched off, queued) until the pool holds `size`. Activate takes the
// first queued item, or makes one when none waits. A template is a function that fills a
// fresh object (components, children); the T is on that object itself. Items made here
// are injected like any new component (before they wake).
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Scene.hpp"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tindrel::Components {

void LogPoolTemplateWithoutItem(const std::string& name);

template <class T>
class Pool {
public:
    using Template = std::function<void(Platform::Engine::GameObject&)>;

    // `parent` (not owned) must outlive the pool.
    Pool(Template build, Platform::Engine::GameObject& parent, std::size_t size, std::string name = "Item")
            : _template(std::move(build)), _parent(&parent), _name(std::move(name)) {
        for (T* item : parent.GetComponentsInChildren<T>(false)) {
            _fullList.push_back(item);
            _activeList.push_back(item);
        }
        while (_fullList.size() < size) {
            T* item = Make();
            if (item == nullptr) {
                break;
            }
            item->Object().SetActive(false);
            _queue.push_back(item);
        }
    }

    T* Activate() { return Activate(Platform::Engine::Vector3{0, 0, 0}); }

    // Places the item at `localPosition` with the template's rotation, switches it on and
    // moves it last among its siblings.
    T* Activate(Platform::Engine::Vector3 localPosition) {
        T* item = nullptr;
        if (!_queue.empty()) {
            item = _queue.front();
            _queue.pop_front();
        } else {
            item = Make();
            if (item == nullptr) {
                return nullptr;
            }
        }
        _activeList.push_back(item);
        Platform::Engine::RectTransform& rt = item->Object().Transform();
        rt.SetLocalPosition(localPosition);
        if (_templateRotation) {
            rt.SetLocalEulerAngles(*_templateRotation);
        }
        item->Object().SetActive(true);
        item->Object().SetAsLastSibling();
        return item;
    }

    void Back(T* item) {
        if (item == nullptr) {
            return;
        }
        item->Object().SetActive(false);
        if (std::find(_queue.begin(), _queue.end(), item) == _queue.end()) {
            _queue.push_back(item);
        }
        auto it = std::find(_activeList.begin(), _activeList.end(), item);
        if (it != _activeList.end()) {
            _activeList.erase(it);
        }
    }
    void Back(const std::vector<T*>& items) {
        for (T* item : items) {
            Back(item);
        }
    }
    void BackAll() {
        for (T* item : _activeList) {
            item->Object().SetActive(false);
            _queue.push_back(item);
        }
        _activeList.clear();
    }

    // The items handed out, in hand-out order.
    const std::vector<T*>& ActiveInHierarchy() const { return _activeList; }
    const std::vector<T*>& FullList() const { return _fullList; }
    std::size_t QueuedCount() const { return _queue.size(); }

private:
    T* Make() {
        Platform::Engine::GameObject* object = nullptr;
        {
            // Fields set by the template come before the new components wake.
            Platform::Engine::Scene::BuildScope scope(_parent->GetScene());
            object = &_parent->AddChild(_name);
            _template(*object);
        }
        T* item = object->GetComponent<T>();
        if (item == nullptr) {
            LogPoolTemplateWithoutItem(_name);
            object->Destroy();
            return nullptr;
        }
        if (!_templateRotation) {
            _templateRotation = object->Transform().LocalEulerAngles();
        }
        _fullList.push_back(item);
        return item;
    }

    Template _template;
    Platform::Engine::GameObject* _parent;
    std::string _name;
    std::optional<Platform::Engine::Vector3> _templateRotation;
    std::deque<T*> _queue;
    std::vector<T*> _fullList;
    std::vector<T*> _activeList;
};

}  // namespace Tindrel::Components
