#pragma once
// The engine's heart: the scenes, the clocks, input, the camera and the frame loop. It knows
// no window: a host (the SDL window, or a test stepping a manual clock) feeds it input, calls
// Step() once per frame and draws when a redraw was requested.
//
// One frame: scene loads due -> input dispatch (pointer events, keys) -> BeforeUpdate hooks ->
// Start/Update -> routines -> AfterRoutines hooks (tweens) -> LateUpdate -> Layout hooks ->
// end-of-frame destruction. Drawing and presenting are the host's, after Step().
#include "platform/engine/Camera.hpp"
#include "platform/engine/EventSystem.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/LifetimeRegistry.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

enum class FramePhase { BeforeUpdate, AfterRoutines, Layout };

// Distances in screen pixels from each edge of the screen.
struct ScreenInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const ScreenInsets&) const = default;
};

// A scene is built in stages; an asynchronous load runs one stage per frame, so its progress
// is the share of stages done.
struct SceneDefinition {
    std::vector<std::function<void(Scene&)>> stages;
};

class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

private:
    friend class Application;
    float _progress = 0;
    bool _done = false;
};

class Application {
public:
    explicit Application(int screenWidth = 540, int screenHeight = 960);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Scenes.
    void RegisterScene(const std::string& name, SceneDefinition definition);
    // Replaces the active scene at the start of the next frame (all stages at once).
    void LoadScene(const std::string& name);
    // Loads over several frames, one stage per frame; the active scene is replaced when the
    // last stage has run.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& ActiveScene() { return *_scene; }
    Scene& PersistentScene() { return *_persistent; }
    // Moves a root object into the persistent scene, which survives scene changes.
    void DontDestroyOnLoad(GameObject& root);
    // Finds an object by path in the persistent, then the active scene.
    GameObject* Find(std::string_view path) const;

    // Frame loop.
    void Step(double unscaledDeltaSeconds);
    const Time& GetTime() const { return _time; }
    void SetTimeScale(float scale) { _time.timeScale = scale; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps > 0 ? fps : 60; }
    // While paused the game clock (scaled time) stands still; components hear
    // OnApplicationPause(true) when it starts and (false) when it ends.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    using HookId = int;
    // Hooks of a phase run in the order they were added; one added with HookPlace::First runs
    // before all the others (for a layer over everything that owns the keyboard while it is
    // up). A First hook added while its phase's hooks run joins from the next run on.
    enum class HookPlace { Last, First };
    HookId AddFrameHook(FramePhase phase, std::function<void(const Time&)> hook, HookPlace place = HookPlace::Last);
    void RemoveFrameHook(HookId id);

    // Screen and input.
    Camera& MainCamera() { return _camera; }
    const Camera& MainCamera() const { return _camera; }
    void SetScreenSize(int width, int height);
    // The safe area: the part of the screen that notches and rounded corners leave free, in
    // screen pixels with the origin at the bottom-left and y up. On the desktop it is the whole
    // window; a host on a phone (or a test) sets the insets the device reports, and the area
    // follows the screen size.
    void SetSafeAreaInsets(ScreenInsets insets) {
        _safeAreaInsets = insets;
        RequestRedraw();
    }
    ScreenInsets SafeAreaInsets() const { return _safeAreaInsets; }
    Rect SafeArea() const;
    EventSystem& Events() { return _events; }
    Input& GetInput() { return _input; }
    const Input& GetInput() const { return _input; }
    // Pointer input from the host, dispatched in order at the start of the next frame.
    void QueuePointerDown(Vector2 screen);
    void QueuePointerMove(Vector2 screen);
    void QueuePointerUp(Vector2 screen);
    void QueueScroll(Vector2 screen, Vector2 steps);

    // Drawing.
    // Objects ask for one when something drawn changes; changes under a switched-off object (a
    // pool's waiting items being made) leave the picture as it is.
    void RequestRedraw() { _redraw = true; }
    bool RedrawRequested() const { return _redraw; }
    // Returns whether a redraw was requested since the last call, and clears the request. In
    // the frame an asynchronous load puts its scene in, it answers false and keeps the request
    // for the next frame: that frame wakes every component of the new scene, and the previous
    // picture (the loading screen) stays up one frame longer rather than that frame drawing the
    // whole new screen too.
    bool ConsumeRedraw() {
        if (_holdRedraw) {
            _holdRedraw = false;
            return false;
        }
        bool r = _redraw;
        _redraw = false;
        return r;
    }

    // Called for every component after it is attached and before its Awake (and for
    // components built in a build scope, when the scope closes), so dependency injection can
    // fill it in first.
    void SetComponentInjector(std::function<void(Component&)> injector) { _injector = std::move(injector); }

    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Calls fn on every live component of both scenes, in creation order.
    void ForEachComponent(const std::function<void(Component&)>& fn);

    // The identities of every object and attached component (weak references, tween binding).
    LifetimeRegistry& Lifetimes() { return _lifetimes; }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;
        std::size_t nextStage = 0;
        bool async = false;
    };
    struct InputEvent {
        enum Kind { Down, Move, Up, Wheel } kind;
        Vector2 position;
        Vector2 steps;
    };
    struct Hook {
        HookId id;
        FramePhase phase;
        // Shared so that a call can hold it while the list changes under it; the hook itself is
        // called, never a copy, so what a mutable hook keeps lasts from frame to frame.
        std::shared_ptr<std::function<void(const Time&)>> fn;
    };

    void Register(Component& c) {
        c._registryIndex = _components.size();
        _components.push_back(&c);
    }
    void Unregister(Component& c);
    void Inject(Component& c);
    // Drops every reference the engine holds into a subtree that is about to be freed.
    void Release(GameObject& subtree);
    void RunPendingLoad();
    void RunHooks(FramePhase phase);
    void DestroyPending();
    void Compact();

    // First, so it outlives the scenes: objects release their identities as they are freed.
    LifetimeRegistry _lifetimes;
    Time _time;
    Camera _camera;
    EventSystem _events;
    Input _input;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _scene;
    std::map<std::string, SceneDefinition> _definitions;
    std::unique_ptr<PendingLoad> _pending;
    std::vector<InputEvent> _inputQueue;
    std::vector<Hook> _hooks;
    std::vector<Hook> _firstHooksWaiting;  // First hooks added during RunHooks
    bool _runningHooks = false;
    HookId _nextHookId = 1;
    std::vector<Component*> _components;  // non-owning; null where destroyed until compaction
    bool _componentsHaveHoles = false;
    std::vector<GameObject*> _destroyQueue;
    std::function<void(Component&)> _injector;
    ScreenInsets _safeAreaInsets;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _redraw = true;
    bool _holdRedraw = false;
    bool _quitRequested = false;
};

}  // namespace Platform::Engine
