/*
 * Checks how a component with an environment is injected, woken, subscribed and switched off, and
 * how components and services are found by injection. Signals travel on two buses: global ones on
 * the environment's Events and local ones on the bus of the enclosing ObjectContext, where they
 * must be declared first. The Listener adds its handlers once, in FirstInitialisation, and its
 * journal shows the order in which the base class calls it. Building the scene runs the first
 * initialisation, while OnStart waits for the first frame, so what a journal holds depends on
 * whether a test has called Frame.
 */
#include "framework/components/BaseEnvTindrelComponent.hpp"

#include "framework/components/FrameworkSceneSupport.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "support/LogCapture.hpp"
#include "platform/engine/CanvasGroup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tindrel::Components {
namespace {

using Environment::ThemeUpdateSignal;
using GameSystem::ItemsPackListChangedSignal;
using GameSystem::SomeGameActionSignal;
using Platform::Engine::GameObject;
using Testing::FrameworkScene;
using Testing::TestEnvironment;

// Writes each life-cycle slot and each handler call into a journal.
class Listener : public BaseEnvTindrelComponent<TestEnvironment> {
public:
    std::vector<std::string> journal;
    std::vector<bool> fastFlags;
    // Starts as true so that a false can come only from the refused second subscription.
    bool secondAccepted = true;
    bool listeningDuringReinitialise = false;

    void FireAction() { FireLocalSignal<SomeGameActionSignal>(); }
    void FireActionNextFrame() { FireLocalSignalInUpdate<SomeGameActionSignal>(); }

protected:
    // Handlers are added just here, yet they work again after the object has been switched off and
    // on: the base class keeps them and renews the subscriptions.
    void FirstInitialisation() override {
        journal.push_back(Env() != nullptr ? "first with env" : "first without env");
        AddGlobalSubscriber<ThemeUpdateSignal>([this] { journal.push_back("theme"); });
        AddLocalSubscriber<SomeGameActionSignal>([this] { journal.push_back("action"); });
        AddLocalSubscriber<ItemsPackListChangedSignal>(
                [this](const ItemsPackListChangedSignal& s) { fastFlags.push_back(s.fast); });
        // The theme signal already has a handler in this component, so the call returns false and
        // "theme again" does not reach the journal.
        secondAccepted = AddGlobalSubscriber<ThemeUpdateSignal>([this] { journal.push_back("theme again"); });
    }
    void Reinitialise() override {
        // Counts the subscribers of the whole bus, not just this component's. A false therefore
        // proves that listening starts later only while no other component listens; in a second
        // Listener the first one's handler would be counted.
        listeningDuringReinitialise = Env()->Events()->NumSubscribers<ThemeUpdateSignal>() > 0;
        journal.push_back("reinitialise");
    }
    void OnStart() override { journal.push_back("start"); }
    void OnDisabled() override { journal.push_back("disabled"); }
};

struct BaseEnvTindrelComponentTest : ::testing::Test {
    FrameworkScene scene;
    Listener* listener = nullptr;
    GameObject* screen = nullptr;

    void SetUp() override {
        scene.Build([&](GameObject& root) {
            screen = &root.AddChild("GameScreen");
            // The context sits on the parent of the Listener, so the signals declared here live on
            // a bus of their own, which the Listener gets as its local bus.
            screen->AddComponent<Platform::DI::ObjectContext>().AddInstaller([](Platform::DI::Container& c) {
                GameSystem::DeclareGameScreenSignals(c);
                GameSystem::DeclarePackListSignals(c);
            });
            listener = &screen->AddChild("Dial").AddComponent<Listener>();
        });
    }

    void FireTheme() { scene.env->Events()->Fire(ThemeUpdateSignal{}); }
};

TEST_F(BaseEnvTindrelComponentTest, LifeCycleRunsInOrderWithEnvironmentInjectedFirst) {
    // SetUp has already built the scene, so both entries are there before any frame; "start" joins
    // them after Frame.
    EXPECT_EQ(listener->journal, (std::vector<std::string>{"first with env", "reinitialise"}));
    scene.Frame();
    FireTheme();
    listener->FireAction();
    EXPECT_EQ(listener->journal,
              (std::vector<std::string>{"first with env", "reinitialise", "start", "theme", "action"}));
    ASSERT_NE(listener->UiRect(), nullptr);
    EXPECT_EQ(listener->UiRect(), &listener->Object().Transform());
}

TEST_F(BaseEnvTindrelComponentTest, LocalSignalsTravelOnTheContextBusOnly) {
    EXPECT_NE(listener->LocalBus(), scene.env->Events());
    EXPECT_TRUE(listener->LocalBus()->IsDeclared<SomeGameActionSignal>());
    EXPECT_FALSE(scene.env->Events()->IsDeclared<SomeGameActionSignal>());
    // Fired from outside on the local bus, with a different flag each time, to show that the
    // handler receives the signal's own data.
    listener->LocalBus()->Fire(ItemsPackListChangedSignal{.fast = true});
    listener->LocalBus()->Fire(ItemsPackListChangedSignal{.fast = false});
    EXPECT_EQ(listener->fastFlags, (std::vector<bool>{true, false}));
}

TEST_F(BaseEnvTindrelComponentTest, InactiveComponentHearsNothingAndCatchesUpBeforeListening) {
    listener->Object().SetActive(false);
    // Cleared after switching off, so that whatever the switch itself logged does not count below.
    listener->journal.clear();
    FireTheme();
    listener->LocalBus()->Fire(SomeGameActionSignal{});
    EXPECT_EQ(listener->journal, (std::vector<std::string>{}));

    listener->Object().SetActive(true);
    // Reactivation runs Reinitialise before subscribing again, so a component brings its state up
    // to date first and cannot meet a signal while half updated.
    EXPECT_FALSE(listener->listeningDuringReinitialise);
    FireTheme();
    EXPECT_EQ(listener->journal, (std::vector<std::string>{"reinitialise", "theme"}));
}

TEST_F(BaseEnvTindrelComponentTest, DisablingUnsubscribesThenRunsOnDisabled) {
    listener->journal.clear();
    // Here the component alone is disabled and its object stays active, so the subscriptions
    // follow the component's enabled state as well.
    listener->SetEnabled(false);
    EXPECT_EQ(scene.env->Events()->NumSubscribers<ThemeUpdateSignal>(), 0u);
    EXPECT_EQ(listener->LocalBus()->NumSubscribers<SomeGameActionSignal>(), 0u);
    EXPECT_EQ(listener->journal, (std::vector<std::string>{"disabled"}));
}

TEST_F(BaseEnvTindrelComponentTest, SecondHandlerForOneSignalIsRefusedWithALogLine) {
    // The capture starts after SetUp, so the refusal of the first Listener is not in it and the
    // count of 1 belongs to the late one.
    TestSupport::LogCapture log;
    Listener* late = nullptr;
    {
        // The scope is closed before the checks; by then the late Listener has been injected and
        // has run its first initialisation.
        Platform::Engine::Scene::BuildScope scope(scene.app.ActiveScene());
        late = &screen->AddChild("Late").AddComponent<Listener>();
    }
    EXPECT_FALSE(late->secondAccepted);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "added twice"), 1u);
    late->journal.clear();
    FireTheme();
    EXPECT_EQ(late->journal, (std::vector<std::string>{"theme"}));
}

TEST_F(BaseEnvTindrelComponentTest, FireLocalSignalInUpdateWaitsOneFrame) {
    listener->journal.clear();
    listener->FireActionNextFrame();
    EXPECT_EQ(listener->journal, (std::vector<std::string>{}));
    scene.Frame();
    // No frame has run since SetUp, so this one also brings the pending OnStart, which comes
    // before the delayed signal.
    EXPECT_EQ(listener->journal, (std::vector<std::string>{"start", "action"}));
}

// The four tagged lookups.
class Marker : public Platform::Engine::Component {};
// Stores what each kind of lookup returns during injection, so that the test can compare it with
// the components it placed.
class Seeker : public BaseTindrelComponent {
public:
    Marker* sibling = nullptr;
    Marker* child = nullptr;
    Marker* parent = nullptr;
    std::vector<Marker*> all;
    Platform::Engine::CanvasGroup* group = nullptr;

protected:
    void Construct(Platform::DI::Injector& in) override {
        sibling = InjectFromSibling<Marker>(in);
        child = InjectFromChildren<Marker>(in);
        parent = InjectFromParent<Marker>(in);
        all = InjectArrayFromChildren<Marker>(in);
        // Asked for without a place tag, this gives the CanvasGroup on the seeker's own object.
        group = in.Get<Platform::Engine::CanvasGroup>();
    }
};

TEST(InjectFromPlaceTest, TagsFindComponentsOnTheObjectItsChildrenAndItsParents) {
    FrameworkScene scene;
    Marker* above = nullptr;
    Marker* own = nullptr;
    Marker* below = nullptr;
    Marker* deepInactive = nullptr;
    Seeker* seeker = nullptr;
    Platform::Engine::CanvasGroup* group = nullptr;
    scene.Build([&](GameObject& root) {
        GameObject& top = root.AddChild("Top");
        above = &top.AddComponent<Marker>();
        GameObject& middle = top.AddChild("Middle");
        // Added before the group and the marker on the same object, and still finds both, because
        // injection waits until the whole tree has been built.
        seeker = &middle.AddComponent<Seeker>();
        group = &middle.AddComponent<Platform::Engine::CanvasGroup>();
        own = &middle.AddComponent<Marker>();
        GameObject& child = middle.AddChild("Child");
        below = &child.AddComponent<Marker>();
        GameObject& hidden = child.AddChild("Hidden");
        hidden.SetActive(false);
        deepInactive = &hidden.AddComponent<Marker>();
    });
    EXPECT_EQ(seeker->sibling, own);
    EXPECT_EQ(seeker->child, own);  // the own object comes first among the children
    // The search upwards also begins at the own object, so the marker on Top is not reached while
    // the own one exists.
    EXPECT_EQ(seeker->parent, own);
    // The array runs from the own object downwards and includes markers on inactive objects.
    EXPECT_EQ(seeker->all, (std::vector<Marker*>{own, below, deepInactive}));
    EXPECT_EQ(seeker->group, group);
    (void)above;
}

}  // namespace
}  // namespace Tindrel::Components

namespace Tindrel::Components {
namespace {

// A service with the initialise-at-start contract, and a component that looks at it.
struct StartService {
    int initialised = 0;
    void Initialize() { ++initialised; }
};

// Copies the service's counter at two moments. The value -1 means that the moment was not reached
// or the service was null, which keeps it apart from 0, injected but not yet initialised.
class Observer : public BaseEnvTindrelComponent<TestEnvironment> {
public:
    StartService* service = nullptr;
    int initialisedAtInjection = -1;
    int initialisedAtFirstInitialisation = -1;

protected:
    void Construct(Platform::DI::Injector& in) override {
        service = in.Get<StartService>();
        initialisedAtInjection = service ? service->initialised : -1;
    }
    void FirstInitialisation() override { initialisedAtFirstInitialisation = service ? service->initialised : -1; }
};

TEST(InitializeAtStartTest, ServicesAreInitialisedOnceAfterEveryInjectionAndBeforeComponentsWake) {
    FrameworkScene scene;
    Observer* early = nullptr;
    Observer* late = nullptr;
    scene.Build([&](GameObject& root) {
        // The service is bound on the scene's root context, so components anywhere below the root
        // can ask for it.
        root.GetComponent<Platform::DI::SceneContext>()->AddInstaller(
                [](Platform::DI::Container& c) { c.Bind<StartService>().InitializeAtStart(); });
        early = &root.AddChild("Early").AddComponent<Observer>();
        late = &root.AddChild("Late").AddComponent<Observer>();
    });
    ASSERT_NE(early->service, nullptr);
    EXPECT_EQ(early->service, late->service);  // one instance
    EXPECT_EQ(early->initialisedAtInjection, 0);
    // Late is injected after Early, and a 0 in both shows that Initialize waits for the last
    // injection instead of running when the service is first handed out.
    EXPECT_EQ(late->initialisedAtInjection, 0);
    EXPECT_EQ(early->initialisedAtFirstInitialisation, 1);
    scene.Frame();
    // Neither the second component nor the first frame leads to another Initialize.
    EXPECT_EQ(early->service->initialised, 1);
}

}  // namespace
}  // namespace Tindrel::Components
