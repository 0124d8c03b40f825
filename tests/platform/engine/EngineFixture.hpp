#pragma once
// Shared helpers for engine tests: an application with a canvas, a recorder component that logs
// its life cycle, and a solid raycast target.
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/Graphic.hpp"

#include <string>
#include <vector>

namespace EngineTest {

using namespace Platform::Engine;

class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Awake() override { _log.push_back(_tag + ".Awake"); }
    void OnEnable() override { _log.push_back(_tag + ".OnEnable"); }
    void Start() override { _log.push_back(_tag + ".Start"); }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { _log.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { _log.push_back(_tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { _log.push_back(_tag + (paused ? ".Pause" : ".Resume")); }

private:
    std::vector<std::string>& _log;
    std::string _tag;
};

// A graphic that draws nothing but catches the pointer over its rectangle.
class Solid : public Graphic {};

struct Fixture {
    Application app{540, 960};
    GameObject* canvas = nullptr;

    Fixture() {
        canvas = &app.ActiveScene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>(Vector2{540, 960}, 0.5f);
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            app.Step(dt);
    }
    // A child of `parent` with a rectangle of `size` centred at `pos` (canvas units, from the
    // parent's centre).
    GameObject& Box(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject& o = parent.AddChild(name);
        o.Transform().SetAnchoredPosition(pos);
        o.Transform().SetSizeDelta(size);
        return o;
    }
    // Screen pixel of a canvas-unit point (the test canvas maps 1 unit to 1 pixel).
    static Vector2 Px(Vector2 canvasPoint) { return {270 + canvasPoint.x, 480 - canvasPoint.y}; }
};

}  // namespace EngineTest
