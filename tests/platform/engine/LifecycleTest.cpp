#include "EngineFixture.hpp"

#include "platform/engine/Scene.hpp"

#include <string>
#include <vector>

using namespace EngineTest;

TEST(Lifecycle, AddOnActiveObjectAwakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    auto& r = f.canvas->AddChild("A").AddComponent<Recorder>(log, "a");
    // Both hooks have run inside AddComponent, before any frame; Start has not, as it waits for
    // the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(r.updates, 0);
    f.Frames(1);
    // Recorder counts its updates and does not log them, so Start is still the last entry although
    // Update and LateUpdate ran in the same frame.
    EXPECT_EQ(log.back(), "a.Start");
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(r.lateUpdates, 1);
    f.Frames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Start"), 1);
    EXPECT_EQ(r.updates, 3);
}

TEST(Lifecycle, InactiveParentDefersAwakeUntilActivation) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& parent = f.canvas->AddChild("P");
    parent.SetActive(false);
    GameObject& child = parent.AddChild("C");
    auto& r = child.AddComponent<Recorder>(log, "c");
    f.Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(r.updates, 0);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Only the parent is off. The child keeps its own flag, which is why switching the parent on
    // is enough to wake it.
    EXPECT_TRUE(child.ActiveSelf());

    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    // Awake runs once in a component's life; the second activation brings only OnEnable.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Lifecycle, ActivationTable) {
    // Which hooks a component hears as its own flag, its object and its parent change.
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer. They reach the scene only through the three arguments.
        void (*act)(GameObject& parent, GameObject& child, Component& c);
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
            {"disable component", [](GameObject&, GameObject&, Component& c) { c.SetEnabled(false); }, {"x.OnDisable"}},
            {"disable twice",
             [](GameObject&, GameObject&, Component& c) {
                 c.SetEnabled(false);
                 c.SetEnabled(false);
             },
             {"x.OnDisable"}},
            {"object off then parent off",
             [](GameObject& p, GameObject& o, Component&) {
                 o.SetActive(false);
                 // O is already inactive here, so losing its parent as well changes nothing for
                 // the component and no second OnDisable comes.
                 p.SetActive(false);
             },
             {"x.OnDisable"}},
            {"parent off, object off, parent on",
             [](GameObject& p, GameObject& o, Component&) {
                 p.SetActive(false);
                 o.SetActive(false);
                 // P is on again but O's own flag is still off, so O stays inactive in the
                 // hierarchy and OnEnable does not run.
                 p.SetActive(true);
             },
             {"x.OnDisable"}},
            {"disabled component, object cycles",
             [](GameObject&, GameObject& o, Component& c) {
                 c.SetEnabled(false);
                 o.SetActive(false);
                 // The component's own flag outlives the object's cycle: it was disabled before,
                 // so the object coming back does not enable it.
                 o.SetActive(true);
             },
             {"x.OnDisable"}},
            {"re-enable",
             [](GameObject&, GameObject&, Component& c) {
                 c.SetEnabled(false);
                 c.SetEnabled(true);
             },
             {"x.OnDisable", "x.OnEnable"}},
    };
    for (const auto& tc : cases) {
        std::vector<std::string> log;
        Fixture f;
        GameObject& p = f.canvas->AddChild("P");
        GameObject& o = p.AddChild("O");
        auto& c = o.AddComponent<Recorder>(log, "x");
        // AddComponent has already logged Awake and OnEnable; dropping them leaves only what the
        // case itself causes.
        log.clear();
        tc.act(p, o, c);
        EXPECT_EQ(log, tc.expected) << tc.name;
    }
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameAndRunsDisableThenDestroy) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& a = f.canvas->AddChild("A");
    a.AddComponent<Recorder>(log, "a");
    a.AddChild("B").AddComponent<Recorder>(log, "b");
    f.Frames(1);
    log.clear();
    // Destroy only marks the object. Until the frame ends it logs nothing, and both it and its
    // child can still be found by path.
    a.Destroy();
    EXPECT_TRUE(log.empty());
    EXPECT_NE(f.app.Find("Canvas/A/B"), nullptr);
    f.Frames(1);
    // The whole subtree is disabled before any of it is destroyed, parent before child in both
    // passes, so no OnDestroy runs while a relative is still enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    EXPECT_EQ(f.app.Find("Canvas/A"), nullptr);
}

TEST(Lifecycle, BuildScopeInjectsEverythingBeforeAnyAwake) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    // The injector is called once for each component and logs through a captured reference, which
    // puts injections and hooks in one sequence.
    f.app.SetComponentInjector([&](Component& c) { log.push_back("inject " + c.Object().Name()); });
    {
        // While the scope is open, added components are neither injected nor woken. Leaving the
        // block does both: first every injection, then the hooks, so an Awake in A can rely on B
        // being injected.
        Scene::BuildScope scope(f.app.ActiveScene());
        f.canvas->AddChild("A").AddComponent<Recorder>(log, "a");
        f.canvas->AddChild("B").AddComponent<Recorder>(log, "b");
        EXPECT_TRUE(log.empty());
    }
    // Hooks go component by component in the order of adding: A is awake and enabled before B
    // wakes.
    EXPECT_EQ(log,
              (std::vector<std::string>{"inject A", "inject B", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST(Lifecycle, PauseAndResumeReachActiveComponentsAndStopTheGameClock) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    f.canvas->AddChild("A").AddComponent<Recorder>(log, "a");
    GameObject& off = f.canvas->AddChild("Off");
    off.AddComponent<Recorder>(log, "off");
    // Off was active when its component was added, so it has already woken. Only its being
    // inactive keeps it from hearing the pause.
    off.SetActive(false);
    f.Frames(1);
    log.clear();
    double before = f.app.GetTime().time;
    f.app.SetPaused(true);
    f.Frames(10);
    // Frames still run while paused, but ten of them add nothing to the game time.
    EXPECT_DOUBLE_EQ(f.app.GetTime().time, before);
    f.app.SetPaused(false);
    f.Frames(1);
    EXPECT_GT(f.app.GetTime().time, before);
    // One entry per switch, not per paused frame, and none from the inactive object.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST(Lifecycle, ScenesLoadByNameAndPersistentObjectsSurvive) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& keep = f.app.ActiveScene().CreateObject("Keep");
    keep.AddComponent<Recorder>(log, "keep");
    f.app.DontDestroyOnLoad(keep);
    f.app.ActiveScene().CreateObject("Old").AddComponent<Recorder>(log, "old");
    SceneDefinition def;
    def.stages.push_back([&](Scene& s) { s.CreateObject("First").AddComponent<Recorder>(log, "first"); });
    def.stages.push_back([&](Scene& s) { s.CreateObject("Second").AddComponent<Recorder>(log, "second"); });
    f.app.RegisterScene("Next", def);
    f.Frames(1);
    log.clear();
    auto op = f.app.LoadSceneAsync("Next");
    f.Frames(1);
    EXPECT_FLOAT_EQ(op->Progress(), 0.5f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(log.empty());  // nothing wakes before the scene is activated
    f.app.ConsumeRedraw();
    f.Frames(1);
    EXPECT_TRUE(op->IsDone());
    // The frame that woke the new scene draws nothing; the next one draws it.
    EXPECT_FALSE(f.app.ConsumeRedraw());
    EXPECT_TRUE(f.app.ConsumeRedraw());
    EXPECT_FALSE(f.app.ConsumeRedraw());
    EXPECT_EQ(f.app.ActiveScene().Name(), "Next");
    EXPECT_NE(f.app.Find("Keep"), nullptr);
    EXPECT_EQ(f.app.Find("Old"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "first.Awake", "first.OnEnable",
                                             "second.Awake", "second.OnEnable", "first.Start", "second.Start"}));
}

namespace {

// Switches its own object (or its parent) off from inside one of its activation hooks.
class SwitchesOff : public Component {
public:
    // inAwake picks the hook that switches off, OnEnable being the other choice; parent picks
    // whose flag is cleared.
    SwitchesOff(std::vector<std::string>& log, bool inAwake, bool parent)
            : _log(log), _inAwake(inAwake), _parent(parent) {}

protected:
    void Awake() override {
        _log.push_back("s.Awake");
        if (_inAwake)
            Off();
    }
    void OnEnable() override {
        _log.push_back("s.OnEnable");
        if (!_inAwake)
            Off();
    }
    void OnDisable() override { _log.push_back("s.OnDisable"); }

private:
    void Off() {
        // With _parent set the object must have a parent, as the pointer is dereferenced
        // unchecked.
        GameObject& o = _parent ? *Object().Parent() : Object();
        o.SetActive(false);
    }
    // Refers to the test's vector, which must outlive the component because OnDisable still writes
    // to it.
    std::vector<std::string>& _log;
    bool _inAwake;
    bool _parent;
};

}  // namespace

TEST(Lifecycle, AComponentThatSwitchesItsObjectOffWhileActivatingStopsTheActivation) {
    // Object O holds [s, after]; O's child C holds [child]. O (or its parent P) is switched on;
    // s switches it off again from Awake or OnEnable. Nothing after s may wake or enable, and
    // nothing may stay enabled on an object that ends inactive.
    struct Case {
        const char* name;
        bool inAwake;
        bool parent;
        std::vector<std::string> expected;
    };
    // Switched off in OnEnable, s is already enabled and so gets the matching OnDisable. Switched
    // off in Awake, it was never enabled, so neither OnEnable nor OnDisable follows.
    const std::vector<Case> cases = {
            {"own object, in OnEnable", false, false, {"s.Awake", "s.OnEnable", "s.OnDisable"}},
            {"own object, in Awake", true, false, {"s.Awake"}},
            {"parent, in OnEnable", false, true, {"s.Awake", "s.OnEnable", "s.OnDisable"}},
            {"parent, in Awake", true, true, {"s.Awake"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;  // outlives the application, whose teardown logs
        Fixture f;
        GameObject& p = f.canvas->AddChild("P");
        // P must be off while O is filled; otherwise s would wake inside AddComponent, before the
        // components that should be held back exist.
        p.SetActive(false);
        GameObject& o = p.AddChild("O");
        o.AddComponent<SwitchesOff>(log, c.inAwake, c.parent);
        auto& after = o.AddComponent<Recorder>(log, "after");
        auto& child = o.AddChild("C").AddComponent<Recorder>(log, "child");
        p.SetActive(true);
        EXPECT_EQ(log, c.expected);
        // True of all four cases: either O's own flag is off or P has been switched off again
        // during its own activation.
        EXPECT_FALSE(o.ActiveInHierarchy());
        EXPECT_FALSE(after.IsAwake());
        EXPECT_FALSE(child.IsAwake());
        // The front component of O is s, so the one component that did wake is checked as well.
        for (Component* x : std::vector<Component*>{&after, &child, o.Components().front().get()})
            EXPECT_FALSE(x->IsActiveAndEnabled());
        // A frame afterwards shows that the cut-off activation was not merely postponed.
        f.Frames(1);
        EXPECT_EQ(after.updates, 0);
        EXPECT_EQ(child.updates, 0);
    }
}

namespace {

// Writes each phase of the frame it takes part in to a shared log.
class PhaseProbe : public Component, public IPointerDownHandler {
public:
    explicit PhaseProbe(std::vector<std::string>& log) : _log(log) {}
    // Not owned. Update destroys the object once and clears the pointer, so later frames do not
    // ask again.
    GameObject* destroyInUpdate = nullptr;

protected:
    // The routine starts when the box is built, before the first frame, so it is already waiting
    // when that frame reaches the routines.
    void OnEnable() override { StartRoutine(Loop()); }
    void Start() override { _log.push_back("start"); }
    void Update() override {
        _log.push_back("update");
        if (destroyInUpdate != nullptr) {
            // The request comes in the middle of the frame, yet "destroy" is expected last, after
            // the layout hooks.
            destroyInUpdate->Destroy();
            destroyInUpdate = nullptr;
        }
    }
    void LateUpdate() override { _log.push_back("late-update"); }
    void OnPointerDown(PointerEventData&) override { _log.push_back("input"); }

private:
    // Never finishes by itself. It gives up control at each co_await and logs once per resume;
    // without the wait the loop would never return.
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            _log.push_back("routine");
        }
    }
    std::vector<std::string>& _log;
};

// Marks the end-of-frame destruction in the log; it has no other hook, so it adds nothing else to
// the sequence.
class DestroyProbe : public Component {
public:
    explicit DestroyProbe(std::vector<std::string>& log) : _log(log) {}

protected:
    void OnDestroy() override { _log.push_back("destroy"); }

private:
    std::vector<std::string>& _log;
};

}  // namespace

TEST(Lifecycle, AFirstHookRunsBeforeTheOthersOfItsPhaseAndOneAddedDuringTheRunWaitsForTheNext) {
    std::vector<std::string> log;
    Fixture f;
    bool added = false;
    f.app.AddFrameHook(FramePhase::BeforeUpdate, [&](const Time&) {
        log.push_back("a");
        if (!added) {
            added = true;
            f.app.AddFrameHook(
                    FramePhase::BeforeUpdate, [&](const Time&) { log.push_back("late-first"); },
                    Application::HookPlace::First);
        }
    });
    const auto first = f.app.AddFrameHook(
            FramePhase::BeforeUpdate, [&](const Time&) { log.push_back("first"); }, Application::HookPlace::First);
    f.app.AddFrameHook(FramePhase::BeforeUpdate, [&](const Time&) { log.push_back("b"); });
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "a", "b"}));
    log.clear();
    f.app.RemoveFrameHook(first);
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late-first", "a", "b"}));
}

TEST(Lifecycle, AHookKeepsItsOwnStateAndMayRemoveItself) {
    // A mutable hook remembers what it saw (the frame a scene changed, a count) from one frame to
    // the next; one that removes itself while it runs finishes that call and is not called again.
    Fixture f;
    std::vector<int> counts;
    f.app.AddFrameHook(FramePhase::AfterRoutines, [&counts, n = 0](const Time&) mutable { counts.push_back(++n); });
    int calls = 0;
    Application::HookId self = 0;
    self = f.app.AddFrameHook(FramePhase::Layout, [&, tag = std::string("kept after removal")](const Time&) {
        ++calls;
        f.app.RemoveFrameHook(self);
        EXPECT_EQ(tag, "kept after removal");
    });
    f.Frames(3);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(calls, 1);
}

TEST(Lifecycle, OnlyChangesToWhatIsDrawnAskForARedraw) {
    // Objects made, moved, reordered and recoloured under a switched-off object (a pool's
    // waiting items) leave the picture as it is; switching it on, and taking a drawn object out
    // of the picture, ask for one.
    Fixture f;
    GameObject& off = f.Box(*f.canvas, "Off", {0, 0}, {100, 100});
    GameObject& shown = f.Box(*f.canvas, "Shown", {0, 0}, {100, 100});
    off.SetActive(false);
    f.app.ConsumeRedraw();

    GameObject& item = f.Box(off, "Item", {10, 10}, {20, 20});
    auto& graphic = item.AddComponent<Solid>();
    graphic.SetColor({1, 0, 0, 1});
    item.Transform().SetAnchoredPosition({30, 30});
    item.SetActive(false);
    item.SetActive(true);
    f.Box(off, "Second", {0, 0}, {5, 5}).SetAsFirstSibling();
    item.SetAsFirstSibling();
    EXPECT_FALSE(f.app.ConsumeRedraw());

    off.SetActive(true);
    EXPECT_TRUE(f.app.ConsumeRedraw()) << "switched on";
    graphic.SetColor({0, 1, 0, 1});
    EXPECT_TRUE(f.app.ConsumeRedraw()) << "recoloured while drawn";
    item.Transform().SetAnchoredPosition({40, 40});
    EXPECT_TRUE(f.app.ConsumeRedraw()) << "moved while drawn";
    shown.AddChild("Child");
    EXPECT_TRUE(f.app.ConsumeRedraw()) << "a child made while drawn";
    off.SetActive(false);
    f.app.ConsumeRedraw();
    shown.SetParent(&off, false);
    EXPECT_TRUE(f.app.ConsumeRedraw()) << "taken out of the picture under a switched-off parent";
}

TEST(Lifecycle, AFrameRunsItsPhasesInOrder) {
    // Scene load, input, BeforeUpdate hooks, Start, Update, routines, AfterRoutines hooks (the
    // tweens), LateUpdate, Layout hooks, end-of-frame destruction.
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    // The hooks are registered in the reverse of the order they run in, so the expected log can
    // only come from the phases.
    f.app.AddFrameHook(FramePhase::Layout, [&](const Time&) { log.push_back("layout-hooks"); });
    f.app.AddFrameHook(FramePhase::AfterRoutines, [&](const Time&) { log.push_back("after-routines-hooks"); });
    f.app.AddFrameHook(FramePhase::BeforeUpdate, [&](const Time&) { log.push_back("before-update-hooks"); });
    // A single stage, so the load is complete within the one frame that the test runs.
    f.app.RegisterScene("Next", {{[&](Scene&) { log.push_back("scene-load"); }}});
    GameObject& box = f.Box(*f.canvas, "Box", {0, 0}, {100, 100});
    box.AddComponent<Solid>();
    auto& probe = box.AddComponent<PhaseProbe>(log);
    f.canvas->AddChild("Victim").AddComponent<DestroyProbe>(log);
    probe.destroyInUpdate = f.app.Find("Canvas/Victim");
    // The canvas origin is the centre of the 100 x 100 box, so the press lands on the probe. It
    // stays queued until the frame's input phase.
    f.app.QueuePointerDown(Fixture::Px({0, 0}));
    f.app.LoadScene("Next");  // replaces the scene with this frame's objects only at its start
    // The load replaces the scene: keep this frame's objects by moving them to the persistent
    // scene first.
    f.app.DontDestroyOnLoad(*f.canvas);
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"scene-load", "input", "before-update-hooks", "start", "update", "routine",
                                             "after-routines-hooks", "late-update", "layout-hooks", "destroy"}));
}

TEST(Lifecycle, DestroyingADrawnObjectAsksForARedrawAndAHiddenOneDoesNot) {
    // The window would keep showing a destroyed object until something else changed.
    Fixture f;
    GameObject& shown = f.Box(*f.canvas, "Shown", {0, 0}, {100, 100});
    shown.AddComponent<Solid>().SetColor({1, 0, 0, 1});
    GameObject& hidden = f.Box(*f.canvas, "Hidden", {0, 0}, {100, 100});
    hidden.AddComponent<Solid>();
    hidden.SetActive(false);
    f.Frames(1);
    f.app.ConsumeRedraw();
    shown.Destroy();
    f.Frames(1);
    EXPECT_TRUE(f.app.ConsumeRedraw()) << "destroyed while drawn";
    hidden.Destroy();
    f.Frames(1);
    EXPECT_FALSE(f.app.ConsumeRedraw()) << "destroyed while switched off";
}
