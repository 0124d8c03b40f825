/*
 * Checks that components of an engine scene receive their dependencies before they wake, and that
 * the right container serves each of them. The fixture joins a project-level Container to an
 * Application through a ComponentInjector. Tests then build object trees, either inside Build,
 * where injection waits until the scope closes, or directly, where AddComponent injects and wakes
 * at once. Context components add further containers for a scene or a subtree, and component
 * lookups answer a request by searching the object tree. Components keep what they were given in
 * public fields, which the tests compare afterwards.
 */
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ComponentLookup.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/di/Injectable.hpp"

#include "support/LogCapture.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
namespace {

using Engine::CanvasGroup;
using Engine::Component;
using Engine::GameObject;
using TestSupport::LogCapture;

struct Journal {
    std::vector<std::string> events;
};

// Logs its injection and its Awake, so tests can check that one comes before the other.
class Probe : public Component, public Injectable {
public:
    explicit Probe(std::string tag = "probe") : tag(std::move(tag)) {}
    // TryGet leaves the journal null in tests that bind none, and its later uses are guarded for
    // that. The context pointer is set on every injection, so it doubles as the mark that Inject
    // has run.
    void Inject(Injector& in) override {
        journal = in.TryGet<Journal>();
        bus = in.TryGet<SignalBus>();
        context = &in.Context();
        if (journal) {
            journal->events.push_back("inject " + tag);
        }
    }
    void Awake() override {
        // Taken at the moment of waking, because looking at context after the build could not tell
        // which of the two steps came first.
        awokeInjected = context != nullptr;
        if (journal) {
            journal->events.push_back("awake " + tag);
        }
    }
    std::string tag;
    Journal* journal = nullptr;
    SignalBus* bus = nullptr;
    Container* context = nullptr;
    bool awokeInjected = false;
};

struct Service {
    void Inject(Injector& in) {
        journal = in.Get<Journal>();
        journal->events.push_back("service made");
    }
    void Initialize() { journal->events.push_back("service initialised"); }
    Journal* journal = nullptr;
};

struct Fixture : ::testing::Test {
    Journal journal;  // outlives the application, whose teardown may log
    Container project;
    Engine::Application app{540, 960};
    // Declared last, so it is built after the container and the application it is given and
    // destroyed before them. No test calls it: its presence in the fixture is what connects
    // component creation to the project container.
    ComponentInjector injector{project, app};

    Engine::Scene& Scene() { return app.ActiveScene(); }

    // Runs `build` inside a build scope, as a scene load does: everything it adds is injected
    // when the scope closes, then woken.
    template <class F>
    void Build(F&& build) {
        // The guard lives until the end of Build, so build() has added everything before injection
        // begins. Results may be compared only once Build has returned.
        Engine::Scene::BuildScope scope(Scene());
        build();
    }
};

using EngineInjectionTest = Fixture;

TEST_F(EngineInjectionTest, SceneContextInstallsThenInjectsAllThenInitialisesBeforeOtherAwakes) {
    Build([&] {
        GameObject& root = Scene().CreateObject("Scene");
        root.AddComponent<SceneContext>().AddInstaller([this](Container& c) {
            journal.events.push_back("install");
            c.Bind<Journal>().FromInstance(journal);
            c.Bind<Service>().InitializeAtStart();
        });
        root.AddChild("A").AddComponent<Probe>("a");
        Scene().CreateObject("Other").AddComponent<Probe>("b");
        // Still inside the scope, so not even the installer has run.
        EXPECT_TRUE(journal.events.empty());
    });
    // Installing comes first because the bindings must exist before a and b are injected. Service
    // is made only after both injections, and its Initialize ends before the first Awake. Probe b
    // sits under a separate root object and still gets the scene's journal.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"install", "inject a", "inject b", "service made",
                                                        "service initialised", "awake a", "awake b"}));
}

TEST_F(EngineInjectionTest, InjectionComesBeforeAwakeOutsideABuildScopeToo) {
    project.Bind<Journal>().FromInstance(journal);
    Probe& probe = Scene().CreateObject("Loose").AddComponent<Probe>("p");
    // With no scope open, both steps have happened by the time AddComponent returns. No context
    // component sits above the object, so the project container serves it.
    EXPECT_TRUE(probe.awokeInjected);
    EXPECT_EQ(probe.context, &project);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"inject p", "awake p"}));
}

TEST_F(EngineInjectionTest, ObjectContextServesItsSubtreeAndFallsBackToTheScene) {
    struct ScreenData {
        int level = 0;
    };
    struct SomeGameActionSignal {};
    Probe* insideP = nullptr;
    Probe* outsideP = nullptr;
    Build([&] {
        GameObject& root = Scene().CreateObject("Scene");
        root.AddComponent<SceneContext>().AddInstaller(
                [this](Container& c) { c.Bind<Journal>().FromInstance(journal); });
        GameObject& screen = root.AddChild("GameScreen");
        // Opens a container for GameScreen and what lies below it. The Select branch is a sibling,
        // so it keeps the scene's container and sees neither ScreenData nor the signal declared
        // here.
        screen.AddComponent<ObjectContext>().AddInstaller([](Container& c) {
            c.Bind<ScreenData>();
            c.DeclareSignal<SomeGameActionSignal>();
        });
        insideP = &screen.AddChild("Dial").AddChild("Tile").AddComponent<Probe>("inside");
        outsideP = &root.AddChild("Select").AddComponent<Probe>("outside");
    });
    Probe& inside = *insideP;
    Probe& outside = *outsideP;

    ASSERT_NE(inside.context, nullptr);
    ASSERT_NE(outside.context, nullptr);
    EXPECT_NE(inside.context, outside.context);
    EXPECT_EQ(inside.context->Parent(), outside.context);
    EXPECT_NE(inside.context->TryResolve<ScreenData>(), nullptr);
    EXPECT_EQ(outside.context->TryResolve<ScreenData>(), nullptr);
    EXPECT_EQ(inside.journal, &journal);  // from the scene, through the screen's context
    // Each component gets its own context's bus.
    EXPECT_EQ(inside.bus, &inside.context->Bus());
    EXPECT_TRUE(inside.bus->IsDeclared<SomeGameActionSignal>());
    EXPECT_FALSE(outside.bus->IsDeclared<SomeGameActionSignal>());
}

// Components for the lookups.
class Marker : public Component {
public:
    explicit Marker(std::string n = "") : name(std::move(n)) {}
    std::string name;
};

struct IScreenController {
    virtual ~IScreenController() = default;
    virtual std::string Id() const = 0;
};

class ScreenController : public Component, public IScreenController {
public:
    explicit ScreenController(std::string id) : _id(std::move(id)) {}
    std::string Id() const override { return _id; }

private:
    std::string _id;
};

// The tags mean nothing to the container until a test ties each one to a LookupPlace with
// BindComponentLookup.
enum class InjectFromPlaceEnum { Parent = 0, Sibling = 1, Children = 2, ChildrenArray = 3 };

class TaggedLookups : public Component, public Injectable {
public:
    void Inject(Injector& in) override {
        sibling = in.TryGet<Marker>(InjectFromPlaceEnum::Sibling);
        child = in.TryGet<Marker>(InjectFromPlaceEnum::Children);
        parent = in.TryGet<Marker>(InjectFromPlaceEnum::Parent);
        all = in.GetAll<Marker>(InjectFromPlaceEnum::ChildrenArray);
        group = in.TryGet<CanvasGroup>(InjectFromPlaceEnum::Sibling);
        // Asks for its own type on its own object, which would find itself unless the search
        // leaves out the requester.
        self = in.TryGet<TaggedLookups>(InjectFromPlaceEnum::Sibling);
        plain = in.TryGet<Marker>();
    }
    Marker* sibling = nullptr;
    Marker* child = nullptr;
    Marker* parent = nullptr;
    std::vector<Marker*> all;
    CanvasGroup* group = nullptr;
    TaggedLookups* self = nullptr;
    Marker* plain = nullptr;
};

TEST_F(EngineInjectionTest, ConventionLookupsFindComponentsRelativeToTheInjectedOne) {
    project.BindComponentLookup(InjectFromPlaceEnum::Parent, LookupPlace::InParents);
    project.BindComponentLookup(InjectFromPlaceEnum::Sibling, LookupPlace::OnOwnObject);
    project.BindComponentLookup(InjectFromPlaceEnum::Children, LookupPlace::InChildren);
    project.BindComponentLookup(InjectFromPlaceEnum::ChildrenArray, LookupPlace::AllInChildren);

    Marker *topMarkerP = nullptr, *hiddenP = nullptr, *deepP = nullptr;
    TaggedLookups* lookupsP = nullptr;
    CanvasGroup* groupP = nullptr;
    {
        // Stays alive past the closing of the build scope, so the count of zero covers injection
        // as well: TryGet calls that find nothing must not log errors.
        LogCapture log;
        Build([&] {
            GameObject& top = Scene().CreateObject("Top");
            topMarkerP = &top.AddComponent<Marker>("top");
            GameObject& holder = top.AddChild("Holder");
            GameObject& hiddenChild = holder.AddChild("Hidden");
            hiddenChild.SetActive(false);
            hiddenP = &hiddenChild.AddComponent<Marker>("hidden");
            deepP = &holder.AddChild("Visible").AddChild("Deep").AddComponent<Marker>("deep");
            // The group is added after this component, yet injection finds it because it waits for
            // the scope to close. Added outside Build, this component would be injected too early
            // to see it.
            lookupsP = &holder.AddComponent<TaggedLookups>();
            groupP = &holder.AddComponent<CanvasGroup>();
        });
        EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0u);
    }
    Marker &topMarker = *topMarkerP, &hidden = *hiddenP, &deep = *deepP;
    TaggedLookups& lookups = *lookupsP;
    CanvasGroup& group = *groupP;

    EXPECT_EQ(lookups.sibling, nullptr);  // Holder carries no marker of its own
    EXPECT_EQ(lookups.child, &hidden);    // inactive ones included, hierarchy order
    EXPECT_EQ(lookups.parent, &topMarker);
    // AllInChildren searches every depth: hidden belongs to a direct child and deep sits two
    // levels down, and they are listed in tree order.
    EXPECT_EQ(lookups.all, (std::vector<Marker*>{&hidden, &deep}));
    EXPECT_EQ(lookups.group, &group);
    EXPECT_EQ(lookups.self, nullptr);   // never its own answer
    EXPECT_EQ(lookups.plain, nullptr);  // the tags are needed
}

TEST_F(EngineInjectionTest, ParentLookupIncludesTheOwnObject) {
    project.BindComponentLookup(InjectFromPlaceEnum::Parent, LookupPlace::InParents);
    GameObject& top = Scene().CreateObject("Top");
    top.AddComponent<Marker>("top");
    GameObject& holder = top.AddChild("Holder");
    Marker& own = holder.AddComponent<Marker>("own");
    // Injected as soon as it is added, so both markers must be in place first. The upward search
    // begins at Holder itself and ends at own, before reaching top.
    TaggedLookups& lookups = holder.AddComponent<TaggedLookups>();
    EXPECT_EQ(lookups.parent, &own);
}

class ScreensController : public Component, public Injectable {
public:
    void Inject(Injector& in) override { controllers = in.GetAll<IScreenController>(); }
    std::vector<IScreenController*> controllers;
};

class GameScreensController final : public ScreensController {};

class Stranger : public Component, public Injectable {
public:
    void Inject(Injector& in) override {
        controllers = in.GetAll<IScreenController>();
        screens = in.Get<ScreensController>();
    }
    std::vector<IScreenController*> controllers;
    ScreensController* screens = nullptr;
};

TEST_F(EngineInjectionTest, TypedLookupsByInterfaceForOneConsumerAndAnywhereInTheScene) {
    // The search starts from each requesting component, so one binding yields different lists:
    // select and game for the Screens object, pause for OtherScreens. Stranger is no
    // ScreensController and gets an empty list.
    project.Bind<IScreenController>().FromComponentsInChildren().WhenInjectedInto<ScreensController>();
    // Two components fit this contract, since GameScreensController derives from
    // ScreensController; the test expects the one that comes first in the tree.
    project.Bind<ScreensController>().FromComponentInScene();

    ScreenController *select = nullptr, *game = nullptr;
    ScreensController* screens = nullptr;
    GameScreensController* derived = nullptr;
    ScreenController* pause = nullptr;
    Stranger* stranger = nullptr;
    Build([&] {
        GameObject& canvas = Scene().CreateObject("Canvas");
        GameObject& screensObject = canvas.AddChild("Screens");
        screensObject.SetActive(false);  // inactive objects are found too
        select = &screensObject.AddChild("Select").AddComponent<ScreenController>("select");
        game = &screensObject.AddChild("Game").AddComponent<ScreenController>("game");
        screens = &screensObject.AddComponent<ScreensController>();
        stranger = &canvas.AddChild("Stranger").AddComponent<Stranger>();
        GameObject& others = canvas.AddChild("OtherScreens");
        pause = &others.AddChild("Pause").AddComponent<ScreenController>("pause");
        derived = &others.AddComponent<GameScreensController>();
    });
    EXPECT_EQ(screens->controllers, (std::vector<IScreenController*>{select, game}));
    EXPECT_TRUE(stranger->controllers.empty());
    // A component derived from the consumer is served too.
    EXPECT_EQ(derived->controllers, (std::vector<IScreenController*>{pause}));
    EXPECT_EQ(stranger->screens, screens);
}

// A service that reaches a scene component through a single lookup, made on first request.
class SoundManager : public Component {};
struct BaseSoundManagerUser : Component, Injectable {
    void Inject(Injector& in) override { sound = in.Get<SoundManager>(); }
    SoundManager* sound = nullptr;
};

TEST_F(EngineInjectionTest, SingleLookupKeepsTheAnswerFoundForTheFirstRequester) {
    // AsSingle keeps the first result for later requesters, whereas the children lookup in the
    // test above searches anew for each consumer.
    project.Bind<SoundManager>().FromComponentInChildren().AsSingle();
    GameObject& env = Scene().CreateObject("Environment");
    GameObject& soundObject = env.AddChild("Sound");
    SoundManager& sound = soundObject.AddComponent<SoundManager>();
    // The order matters: this component is injected on being added, so Sound must already be among
    // the children of Environment.
    auto& first = env.AddComponent<BaseSoundManagerUser>();
    // Elsewhere there is no sound manager among the children, but the first answer is kept.
    auto& later = Scene().CreateObject("Far").AddComponent<BaseSoundManagerUser>();
    EXPECT_EQ(first.sound, &sound);
    EXPECT_EQ(later.sound, &sound);
}

TEST_F(EngineInjectionTest, PlainObjectsLookFromTheirContextsAnchor) {
    // This type is no component and has no place in the tree, so the search for its Marker starts
    // from the object that carries the container's context, here Root, and finds the child M.
    struct UsesMarker {
        void Inject(Injector& in) { marker = in.Get<Marker>(); }
        Marker* marker = nullptr;
    };
    GameObject* root = nullptr;
    Marker* marker = nullptr;
    Build([&] {
        root = &Scene().CreateObject("Root");
        root->AddComponent<SceneContext>().AddInstaller([](Container& c) {
            c.Bind<Marker>().FromComponentInChildren();
            c.Bind<UsesMarker>();
        });
        marker = &root->AddChild("M").AddComponent<Marker>("m");
        root->AddComponent<Probe>();
    });
    Container* scene = root->GetComponent<SceneContext>()->GetContainer();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Resolve<UsesMarker>()->marker, marker);
}

}  // namespace
}  // namespace Platform::DI
