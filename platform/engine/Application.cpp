/*
 * Drives the engine frame by frame: Step advances the clocks, applies a due scene load, dispatches
 * queued input, runs hooks and component callbacks, then destroys what was queued. Requests made
 * between or during frames are mostly recorded first (_pending, _inputQueue, _destroyQueue,
 * _firstHooksWaiting) and carried out at a fixed point of Step. Code called from these loops may
 * add or remove components and hooks, so the loops go by index and removal nulls an entry instead
 * of erasing it. RunHooks and Compact take the empty entries out once iteration is over.
 */
#include "platform/engine/Application.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/Canvas.hpp"

#include <algorithm>

namespace Platform::Engine {

// The active scene starts as an empty one, so ActiveScene() and Find can dereference _scene before
// anything has been loaded.
Application::Application(int screenWidth, int screenHeight) : _events(*this) {
    _camera.SetScreenSize(screenWidth, screenHeight);
    _persistent = std::make_unique<Scene>(*this, "Persistent");
    _scene = std::make_unique<Scene>(*this, "Empty");
}

// The scenes go first, by hand. Implicit destruction runs in reverse declaration order and would
// free _components and _destroyQueue before the scenes whose objects are listed there.
Application::~Application() {
    if (_pending && _pending->scene) {
        _pending->scene.reset();
    }
    _scene.reset();
    _persistent.reset();
}

void Application::RegisterScene(const std::string& name, SceneDefinition definition) {
    _definitions[name] = std::move(definition);
}

// Only records the request, so the caller's scene stays intact until the next RunPendingLoad. A
// newer request replaces one that is still waiting.
void Application::LoadScene(const std::string& name) {
    if (!_definitions.count(name)) {
        LOG_ERROR("no scene named '{}'", name);
        return;
    }
    _pending = std::make_unique<PendingLoad>();
    _pending->name = name;
    _pending->operation = std::make_shared<AsyncOperation>();
}

std::shared_ptr<AsyncOperation> Application::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!_definitions.count(name)) {
        LOG_ERROR("no scene named '{}'", name);
        // Reported as done, so a caller polling IsDone() doesn't wait forever for an unknown name;
        // Progress() stays 0.
        op->_done = true;
        return op;
    }
    _pending = std::make_unique<PendingLoad>();
    _pending->name = name;
    _pending->operation = op;
    _pending->async = true;
    return op;
}

// An async load runs one stage per call, a plain load all of them in one. With four stages an
// async load reports 0.25, 0.5, 0.75 and 1, and the fourth call also swaps the scenes. A
// definition without stages reports 1 and swaps at once.
void Application::RunPendingLoad() {
    if (!_pending)
        return;
    PendingLoad& load = *_pending;
    const SceneDefinition& def = _definitions[load.name];
    if (!load.scene) {
        load.scene = std::make_unique<Scene>(*this, load.name);
        // The new scene's components wake only once it becomes the active scene.
        ++load.scene->_buildDepth;
    }
    std::size_t total = def.stages.size();
    do {
        if (load.nextStage < total) {
            def.stages[load.nextStage](*load.scene);
            ++load.nextStage;
        }
        load.operation->_progress = total ? static_cast<float>(load.nextStage) / total : 1.0f;
    } while (!load.async && load.nextStage < total);
    if (load.nextStage < total)
        return;

    // Taken out of _pending before any teardown or wake-up code runs, so a load requested from
    // there is stored as a new one and kept for the next frame.
    std::unique_ptr<PendingLoad> done = std::move(_pending);
    std::unique_ptr<Scene> old = std::move(_scene);
    // The new scene is installed before the old one is destroyed, so ActiveScene() is already the
    // new scene during the teardown.
    _scene = std::move(done->scene);
    old->DestroyAll();
    old.reset();
    // Closes the build scope opened when the scene was created; the deferred components wake here,
    // after the old scene is gone and before the operation reports done.
    if (--_scene->_buildDepth == 0)
        _scene->FlushDeferred();
    done->operation->_progress = 1;
    done->operation->_done = true;
    RequestRedraw();
    _holdRedraw = done->async;
}

void Application::DontDestroyOnLoad(GameObject& root) {
    if (root.Parent()) {
        LOG_WARN("only root objects survive a scene change: '{}' has a parent", root.Path());
        return;
    }
    if (&root.GetScene() == _persistent.get())
        return;
    std::unique_ptr<GameObject> owned = root.GetScene().ReleaseRoot(root);
    if (!owned)
        return;
    std::vector<GameObject*> stack{owned.get()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // The whole subtree must point at its new scene, not just the root, because objects keep
        // their own scene pointer.
        o->_scene = _persistent.get();
        for (auto& c : o->_children)
            stack.push_back(c.get());
    }
    _persistent->AdoptRoot(std::move(owned));
}

GameObject* Application::Find(std::string_view path) const {
    if (GameObject* o = _persistent->Find(path))
        return o;
    return _scene->Find(path);
}

Application::HookId Application::AddFrameHook(FramePhase phase, std::function<void(const Time&)> hook,
                                              HookPlace place) {
    HookId id = _nextHookId++;
    auto fn = std::make_shared<std::function<void(const Time&)>>(std::move(hook));
    if (place == HookPlace::Last) {
        _hooks.push_back({id, phase, std::move(fn)});
    } else if (_runningHooks) {
        // Inserting at the front now would move the running hook under the loop's index.
        _firstHooksWaiting.push_back({id, phase, std::move(fn)});
    } else {
        _hooks.insert(_hooks.begin(), {id, phase, std::move(fn)});
    }
    return id;
}

// Clears the function but leaves the entry, so the indexes of a running RunHooks don't shift; the
// entry is erased at the end of the next RunHooks, whatever its phase.
void Application::RemoveFrameHook(HookId id) {
    for (auto* hooks : {&_hooks, &_firstHooksWaiting}) {
        for (auto& h : *hooks) {
            if (h.id == id)
                h.fn = nullptr;
        }
    }
}

void Application::RunHooks(FramePhase phase) {
    _runningHooks = true;
    // The size is read again on each pass, so a Last hook added to this phase by a running hook
    // still runs in this round.
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i].phase == phase && _hooks[i].fn) {
            std::shared_ptr<std::function<void(const Time&)>> fn = _hooks[i].fn;  // a hook may remove or add hooks
            (*fn)(_time);
        }
    }
    _runningHooks = false;
    // The latest First hook goes in front, as if each had been added at once.
    for (auto& h : _firstHooksWaiting) {
        _hooks.insert(_hooks.begin(), std::move(h));
    }
    _firstHooksWaiting.clear();
    std::erase_if(_hooks, [](const Hook& h) { return !h.fn; });
}

void Application::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    // Set before the notifications, so Paused() already gives the new state inside
    // OnApplicationPause.
    _paused = paused;
    ForEachComponent([paused](Component& c) {
        if (c.IsActiveAndEnabled())
            c.OnApplicationPause(paused);
    });
}

void Application::SetScreenSize(int width, int height) {
    _camera.SetScreenSize(width, height);
    ForEachComponent([](Component& c) {
        if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && c.IsAwake())
            canvas->Refresh();
    });
    RequestRedraw();
}

// Each far edge is clamped against the near one, so oversized insets give an empty area, never a
// negative size. On a 540x960 screen, insets of 40 at the bottom and 80 at the top give bottom 40,
// top 880 and height 840.
Rect Application::SafeArea() const {
    float w = static_cast<float>(_camera.Width());
    float h = static_cast<float>(_camera.Height());
    float left = std::clamp(_safeAreaInsets.left, 0.0f, w);
    float bottom = std::clamp(_safeAreaInsets.bottom, 0.0f, h);
    float right = std::clamp(w - _safeAreaInsets.right, left, w);
    float top = std::clamp(h - _safeAreaInsets.top, bottom, h);
    return {left, bottom, right - left, top - bottom};
}

void Application::QueuePointerDown(Vector2 screen) { _inputQueue.push_back({InputEvent::Down, screen, {}}); }
void Application::QueuePointerMove(Vector2 screen) { _inputQueue.push_back({InputEvent::Move, screen, {}}); }
void Application::QueuePointerUp(Vector2 screen) { _inputQueue.push_back({InputEvent::Up, screen, {}}); }
void Application::QueueScroll(Vector2 screen, Vector2 steps) {
    _inputQueue.push_back({InputEvent::Wheel, screen, steps});
}

// The count is fixed at the start, so components that fn adds are not visited.
void Application::ForEachComponent(const std::function<void(Component&)>& fn) {
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
        if (Component* c = _components[i]; c && !c->IsDestroyed())
            fn(*c);
    }
}

// The stored index finds the slot without a search. Checking that the slot still holds this
// component makes a second call do nothing.
void Application::Unregister(Component& c) {
    if (c._registryIndex < _components.size() && _components[c._registryIndex] == &c) {
        _components[c._registryIndex] = nullptr;
        _componentsHaveHoles = true;
    }
}

void Application::Inject(Component& c) {
    if (_injector)
        _injector(c);
}

void Application::Release(GameObject& subtree) {
    _events.Forget(subtree);
    std::vector<GameObject*> stack{&subtree};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->_destroyPending) {
            // Nulled rather than erased, because DestroyPending may be walking this queue by
            // index.
            std::replace(_destroyQueue.begin(), _destroyQueue.end(), o, static_cast<GameObject*>(nullptr));
        }
        for (auto& c : o->_components) {
            Unregister(*c);
            // A component can still be waiting to wake in a scene under construction, so the
            // pending scene is searched too.
            for (Scene* s : {_scene.get(), _persistent.get(), _pending ? _pending->scene.get() : nullptr}) {
                if (s)
                    std::replace(s->_deferred.begin(), s->_deferred.end(), c.get(), static_cast<Component*>(nullptr));
            }
        }
        for (auto& ch : o->_children)
            stack.push_back(ch.get());
    }
}

void Application::DestroyPending() {
    // Destroy hooks may queue more objects; keep going until the queue is empty.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        if (GameObject* o = _destroyQueue[i]) {
            // Cleared before the call, so the queue never holds a pointer to an object already
            // being freed.
            _destroyQueue[i] = nullptr;
            o->DestroyNow();
        }
    }
    _destroyQueue.clear();
}

// Closes the gaps while keeping creation order, then renumbers: with a hole at 1, the component at
// 2 moves to 1. It must not run while a loop over _components is under way.
void Application::Compact() {
    if (!_componentsHaveHoles)
        return;
    std::erase(_components, nullptr);
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->_registryIndex = i;
    _componentsHaveHoles = false;
}

void Application::Step(double unscaledDeltaSeconds) {
    if (unscaledDeltaSeconds < 0)
        unscaledDeltaSeconds = 0;
    _time.unscaledDeltaTime = static_cast<float>(unscaledDeltaSeconds);
    _time.unscaledTime += unscaledDeltaSeconds;
    // With timeScale 0.5, a step of 0.02 s gives a deltaTime of 0.01. While paused it is 0, but
    // updates still run and unscaled time advances.
    double scaled = _paused ? 0.0 : unscaledDeltaSeconds * _time.timeScale;
    _time.deltaTime = static_cast<float>(scaled);
    _time.time += scaled;
    ++_time.frameCount;

    RunPendingLoad();

    // Moved out first, so input queued by a handler waits for the next frame instead of changing
    // the list being read.
    std::vector<InputEvent> events = std::move(_inputQueue);
    _inputQueue.clear();
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Down:
                _events.PointerDown(e.position);
                break;
            case InputEvent::Move:
                _events.PointerMove(e.position);
                break;
            case InputEvent::Up:
                _events.PointerUp(e.position);
                break;
            case InputEvent::Wheel:
                _events.Scroll(e.position, e.steps);
                break;
        }
    }

    RunHooks(FramePhase::BeforeUpdate);

    // Components added during this frame wait for the next one.
    std::size_t count = _components.size();
    // A separate pass, so these Starts finish before the first Update. A component enabled too
    // late for this pass is still not started and is skipped below until the next frame.
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = _components[i]; c && c->IsActiveAndEnabled() && !c->_started)
            c->CallStart();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = _components[i]; c && c->IsActiveAndEnabled() && c->_started)
            c->Update();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = _components[i]; c && c->IsActiveAndEnabled() && c->HasRoutines())
            c->StepRoutines();
    }
    RunHooks(FramePhase::AfterRoutines);
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = _components[i]; c && c->IsActiveAndEnabled() && c->_started)
            c->LateUpdate();
    }
    RunHooks(FramePhase::Layout);

    _input.EndFrame();
    // Destruction leaves holes in _components, so it comes before Compact.
    DestroyPending();
    Compact();
}

}  // namespace Platform::Engine
