#pragma once
// A scene: an ordered list of root objects. The application holds the active scene and a
// persistent one for objects that survive a scene change. Builders create a scene's objects in
// code; while a build scope is open, components' Awake/OnEnable wait until the scope closes, so
// a builder can set every field first (as if the objects had been loaded from a file).
#include "platform/engine/GameObject.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

class Scene {
public:
    Scene(Application& app, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    Application& App() const { return *_app; }

    GameObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // Finds an object by path from a root ("Canvas/Screens/Game").
    GameObject* Find(std::string_view path) const;

    // Defers life-cycle hooks of newly added components until the outermost scope ends.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& _scene;
    };
    bool Building() const { return _buildDepth > 0; }

    // Destroys every object now (used when the scene is unloaded).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Application;

    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);
    void Defer(Component& component) { _deferred.push_back(&component); }
    void FlushDeferred();

    Application* _app;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    int _buildDepth = 0;
    std::vector<Component*> _deferred;
};

}  // namespace Platform::Engine
