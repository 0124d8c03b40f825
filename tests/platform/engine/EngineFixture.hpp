#pragma once
// Shared helpers for engine tests: the canvas fixture and solid raycast target of tests/support,
// and a recorder component that logs its life cycle.
#include "platform/engine/Component.hpp"
#include "support/CanvasFixture.hpp"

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

using Fixture = TestSupport::CanvasFixture;
using TestSupport::Solid;

}  // namespace EngineTest
