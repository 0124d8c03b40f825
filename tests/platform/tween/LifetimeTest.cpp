// Tweens die with the objects and components they are bound to. The components below write to
// their own members from the tweens' setters and callbacks, so any step after the component is
// freed is a use after free that the address sanitizer reports; the assertions check that no
// callback ran and nothing is left alive.
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Tween {
namespace {

using Engine::Application;
using Engine::Component;
using Engine::FramePhase;
using Engine::GameObject;
using Engine::Image;

// Makes its tweens the way the game's components do and records what they call back.
class Animated : public Component {
public:
    Animated(TweenManager& tweens, std::vector<std::string>& log) : _tweens(tweens), _log(log) {}

    float value = 0;
    int updates = 0;

    Tween Grow(float duration) {
        return _tweens.Value(0, 1, duration, [this](float v) { value = v; })
                .SetEase(Ease::Linear)
                .OnUpdate([this] { ++updates; })
                .OnComplete([this] { Note("complete"); })
                .OnKill([this] { Note("kill"); });
    }
    void Note(const std::string& what) { _log.push_back(Object().Name() + "." + what + "." + std::to_string(value)); }
    TweenManager& Tweens() { return _tweens; }

private:
    TweenManager& _tweens;
    std::vector<std::string>& _log;
};

struct Fixture {
    std::vector<std::string> log;  // outlives the application, whose teardown may log
    TweenManager tweens;
    std::unique_ptr<Application> app = std::make_unique<Application>(540, 960);

    Fixture() {
        tweens.SetWarnings(false);
        app->AddFrameHook(FramePhase::AfterRoutines,
                          [this](const Engine::Time& t) { tweens.Update(t.deltaTime, t.unscaledDeltaTime); });
    }
    Animated& Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = parent != nullptr ? parent->AddChild(name) : app->ActiveScene().CreateObject(name);
        return o.AddComponent<Animated>(tweens, log);
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            app->Step(dt);
    }
};

TEST(Lifetime, DestroyingTheBoundComponentMidTweenKillsItWithoutCallbacks) {
    // Every way a tween gets bound (explicitly, through its target, through the engine
    // shortcuts' rectangle and graphic, to the object rather than the component) against every
    // way a component goes (its object destroyed, its parent destroyed, its scene unloaded).
    struct Binding {
        const char* name;
        std::function<Tween(Animated&)> make;
    };
    const std::vector<Binding> bindings = {
            {"link to component", [](Animated& a) { return a.Grow(1).SetLink(&a); }},
            {"target component", [](Animated& a) { return a.Grow(1).SetTarget(&a); }},
            {"link to object", [](Animated& a) { return a.Grow(1).SetLink(&a.Object()); }},
            {"owner component", [](Animated& a) { return a.Grow(1).SetOwner(&a); }},
            {"rectangle shortcut",
             [](Animated& a) {
                 return TweenScale(a.Tweens(), a.Transform(), 3.0f, 1.0f).OnComplete([&a] { a.Note("complete"); });
             }},
            {"graphic shortcut",
             [](Animated& a) {
                 auto& image = a.Object().AddComponent<Image>();
                 return TweenFade(a.Tweens(), image, 0.0f, 1.0f).OnKill([&a] { a.Note("kill"); });
             }},
    };
    struct Ending {
        const char* name;
        std::function<void(Fixture&, Animated&)> end;
    };
    const std::vector<Ending> endings = {
            {"destroyed", [](Fixture&, Animated& a) { a.Object().Destroy(); }},
            {"parent destroyed", [](Fixture&, Animated& a) { a.Object().Parent()->Destroy(); }},
            {"scene unloaded", [](Fixture& f, Animated&) { f.app->LoadScene("Other"); }},
    };
    for (const Binding& b : bindings) {
        for (const Ending& e : endings) {
            SCOPED_TRACE(std::string(b.name) + ", " + e.name);
            Fixture f;
            f.app->RegisterScene("Other", {});
            Animated& a = f.Make("A", &f.app->ActiveScene().CreateObject("Root"));
            Tween t = b.make(a);
            f.Frames(4);
            EXPECT_TRUE(t.IsPlaying());
            e.end(f, a);
            f.Frames(1);  // freed at the end of this frame (or the scene replaced at its start)
            EXPECT_FALSE(t.IsActive());
            f.Frames(10);
            EXPECT_TRUE(f.log.empty()) << f.log.front();
            EXPECT_EQ(f.tweens.AliveCount(), 0);
        }
    }
}

TEST(Lifetime, ATweenDiesWithAnyOfItsBindingsAndOnlyTheLatestOfEachKind) {
    // A shortcut tween on one object's rectangle, made by a second component and retargeted to a
    // third (first to a fourth, which the later target replaces).
    for (const char* gone : {"maker", "target", "owner", "replaced target"}) {
        SCOPED_TRACE(gone);
        Fixture f;
        Animated& maker = f.Make("Maker");
        Animated& target = f.Make("Target");
        Animated& owner = f.Make("Owner");
        Animated& earlier = f.Make("Earlier");
        Tween t = TweenScale(f.tweens, owner.Transform(), 2.0f, 1.0f)
                          .SetLink(&maker)
                          .SetTarget(&earlier)
                          .SetTarget(&target)
                          .OnComplete([&maker] { maker.Note("complete"); });
        EXPECT_EQ(t.Link(), maker.Lifetime());
        std::map<std::string, Animated*> which = {
                {"maker", &maker}, {"target", &target}, {"owner", &owner}, {"replaced target", &earlier}};
        f.Frames(2);
        which[gone]->Object().Destroy();
        f.Frames(12);
        if (std::string(gone) == "replaced target") {
            EXPECT_EQ(f.log, (std::vector<std::string>{"Maker.complete.0.000000"}));
        } else {
            EXPECT_FALSE(t.IsActive());
            EXPECT_TRUE(f.log.empty()) << f.log.front();
            if (std::string(gone) != "owner") {
                // Stopped where it was when its binding went.
                EXPECT_GT(owner.Transform().LocalScale().x, 1.0f);
                EXPECT_LT(owner.Transform().LocalScale().x, 2.0f);
            }
        }
        EXPECT_EQ(f.tweens.AliveCount(), 0);
    }
}

TEST(Lifetime, UnboundTweensAndOtherOwnersLiveOn) {
    // Destroying one component leaves the tweens bound to another, and unbound ones, alone;
    // disabling a component or deactivating its object neither kills nor pauses its tweens.
    Fixture f;
    Animated& a = f.Make("A");
    Animated& b = f.Make("B");
    Tween ta = a.Grow(1).SetLink(&a);
    b.Grow(1).SetLink(&b);
    float loose = 0;
    Tween unbound = f.tweens.Value(0, 1, 1, [&loose](float v) { loose = v; }).SetEase(Ease::Linear);
    b.SetEnabled(false);
    b.Object().SetActive(false);
    f.Frames(2);
    a.Object().Destroy();
    f.Frames(10);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(unbound.IsActive());
    EXPECT_FLOAT_EQ(loose, 1);
    EXPECT_FLOAT_EQ(b.value, 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"B.complete.1.000000", "B.kill.1.000000"}));
}

TEST(Lifetime, ReusedSlotsAnswerToTheirNewBindingOnly) {
    // Many short tweens bound to A end and free their slots, which B's tweens then take; A goes
    // after, with one tween of its own still running: only that one dies, B's run to their end.
    Fixture f;
    Animated& a = f.Make("A");
    Animated& b = f.Make("B");
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 40; ++i) {
            a.Grow(0.05f).SetLink(&a);
        }
        f.Frames(2);
    }
    EXPECT_EQ(f.tweens.AliveCount(), 0);
    std::vector<Tween> ofB;
    for (int i = 0; i < 40; ++i) {
        ofB.push_back(b.Grow(1).SetLink(&b).SetTarget(&b));
    }
    Tween last = a.Grow(1).SetLink(&a);
    f.log.clear();
    f.Frames(2);
    a.Object().Destroy();
    f.Frames(1);
    EXPECT_FALSE(last.IsActive());
    for (const Tween& t : ofB) {
        EXPECT_TRUE(t.IsActive());
    }
    f.Frames(10);
    EXPECT_EQ(f.log.size(), 80u);  // B's completions and kills; nothing of A
    EXPECT_EQ(f.tweens.AliveCount(), 0);
}

TEST(Lifetime, TweensOfAChildDestroyedMidSequenceGoQuietAndTheSequenceKeepsTime) {
    // The controller's sequence fades a child's image and runs the child's own tween; the child
    // is destroyed half-way through them.
    Fixture f;
    Animated& controller = f.Make("Controller");
    Animated& child = f.Make("Child", &controller.Object());
    Image& image = child.Object().AddComponent<Image>();
    float after = 0;
    Sequence s = f.tweens.CreateSequence();
    s.Append(TweenFade(f.tweens, image, 0.0f, 1.0f).OnComplete([&child] { child.Note("fade-complete"); }));
    s.Join(child.Grow(1).SetLink(&child));
    s.Append(f.tweens.Value(0, 1, 1, [&after](float v) { after = v; }).SetEase(Ease::Linear));
    s.AppendCallback([&controller] { controller.Note("end"); });
    s.SetTarget(&controller).OnComplete([&controller] { controller.Note("complete"); });
    f.Frames(4);
    child.Object().Destroy();
    f.Frames(1);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(after, 0);
    f.Frames(10);
    EXPECT_NEAR(after, 0.5f, 1e-4f);  // the sequence's timing did not move
    f.Frames(6);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(after, 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Controller.end.0.000000", "Controller.complete.0.000000"}));
    EXPECT_EQ(f.tweens.AliveCount(), 0);
}

TEST(Lifetime, DestroyingTheSequencesMakerMidSequenceKillsAllOfItSilently) {
    Fixture f;
    Animated& controller = f.Make("Controller");
    Animated& child = f.Make("Child");  // outlives the controller
    Sequence s = f.tweens.CreateSequence();
    s.Append(child.Grow(1).SetLink(&child));
    s.Append(controller.Grow(1));  // unbound itself: it dies with the sequence
    s.AppendCallback([&controller] { controller.Note("end"); });
    s.SetLink(&controller).OnKill([&controller] { controller.Note("sequence-kill"); });
    f.Frames(4);
    controller.Object().Destroy();
    f.Frames(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(f.tweens.AliveCount(), 0);
    float childAt = child.value;
    f.Frames(20);
    EXPECT_FLOAT_EQ(child.value, childAt);
    EXPECT_TRUE(f.log.empty()) << f.log.front();
}

TEST(Lifetime, AComponentDestroyedInsideItsTweensCallback) {
    // A callback of the tween (or of its sequence) ends its maker: by a deferred Destroy (freed
    // when the frame ends, with more of the tween still to run), or by freeing the whole scene
    // there and then, while the tween or sequence is being stepped (the sequence with more
    // steps to run in the same long update).
    struct Case {
        const char* name;
        bool sequence;
        bool atOnce;
    };
    const std::vector<Case> cases = {
            {"update callback, deferred", false, false},
            {"update callback, freed at once", false, true},
            {"sequence callback, deferred", true, false},
            {"sequence callback, freed at once", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Animated& a = f.Make("A");
        Animated* self = &a;
        Application* app = f.app.get();
        auto end = [self, app, atOnce = c.atOnce] {
            if (atOnce) {
                app->ActiveScene().DestroyAll();
            } else {
                self->Object().Destroy();
            }
        };
        float step = 0.25f;
        if (!c.sequence) {
            a.Grow(1).SetLink(&a).OnUpdate([self, end] {
                ++self->updates;
                if (self->value >= 0.5f && !self->Object().IsDestroyPending()) {
                    end();
                }
            });
        } else {
            Sequence s = f.tweens.CreateSequence();
            s.InsertCallback(0.5f, end);
            s.Insert(0.6f, a.Grow(0.1f));
            s.InsertCallback(0.8f, [self] { self->Note("after"); });
            s.SetTarget(&a).OnComplete([self] { self->Note("sequence-complete"); });
            if (c.atOnce) {
                step = 2.0f;  // every step in one go
            }
        }
        for (int i = 0; i < 6; ++i) {
            f.tweens.Update(step, step);
            f.Frames(1, 0);  // ends the frame: a deferred destruction happens here
        }
        EXPECT_EQ(f.tweens.AliveCount(), 0);
        EXPECT_TRUE(f.log.empty()) << f.log.front();
        EXPECT_EQ(f.app->Lifetimes().AliveCount(), 0);
    }
}

TEST(Lifetime, ApplicationAndManagerMayGoInEitherOrder) {
    {
        // The application first (a test fixture declaring the manager before it): the manager
        // forgets the registry and keeps working.
        Fixture f;
        Animated& a = f.Make("A");
        Tween t = a.Grow(1).SetLink(&a);
        f.Frames(2);
        f.app.reset();
        EXPECT_FALSE(t.IsActive());
        float v = 0;
        f.tweens.Value(0, 1, 1, [&v](float x) { v = x; });
        f.tweens.Update(1, 1);
        EXPECT_FLOAT_EQ(v, 1);
        EXPECT_TRUE(f.log.empty());
    }
    {
        // The manager first (the program's order): the registry no longer calls it.
        std::vector<std::string> log;
        Application app;
        auto tweens = std::make_unique<TweenManager>();
        Animated& a = app.ActiveScene().CreateObject("A").AddComponent<Animated>(*tweens, log);
        a.Grow(1).SetLink(&a);
        tweens->Update(0.5f, 0.5f);
        tweens.reset();
        app.ActiveScene().DestroyAll();
        EXPECT_TRUE(log.empty());
    }
}

TEST(LifetimeDeathTest, BindingToAComponentOnNoObjectFailsACheck) {
    // It has no identity yet, so the tween could not die with it.
    TweenManager tweens;
    std::vector<std::string> log;
    Animated loose(tweens, log);
    EXPECT_DEATH(loose.Grow(1).SetLink(&loose), "check failed at Tween.cpp:[0-9]+: .*on no object");
    EXPECT_DEATH(loose.Grow(1).SetTarget(&loose), "check failed at Tween.cpp:[0-9]+: .*on no object");
}

}  // namespace
}  // namespace Platform::Tween
