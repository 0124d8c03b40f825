/*
 * Checks how a container turns bindings into objects: when each is made, how long it is kept,
 * which requester may receive it and what happens when it cannot be made. The tests bind contracts
 * on a fresh Container, call Start where timing matters, and compare the pointers that Resolve
 * hands out. Test types take their dependencies from an Injector, and several write to a Journal
 * so that the order of making, initialising and destroying can be compared as a list. Failure
 * cases also count error lines through LogCapture.
 */
#include "platform/di/Container.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
namespace {

using TestSupport::LogCapture;

// A record of what happened, in order, shared by the test objects below.
struct Journal {
    std::vector<std::string> events;
};

struct ISound {
    virtual ~ISound() = default;
    virtual std::string Name() const = 0;
};

struct IVolume {
    virtual ~IVolume() = default;
    virtual int Volume() const = 0;
};

// With two interface bases, the ISound and IVolume parts of one object lie at different addresses.
// The journal is fetched with TryGet and checked, so tests that bind no Journal can make this type
// too.
struct SoundManager : ISound, IVolume {
    explicit SoundManager(Injector& in) : journal(in.TryGet<Journal>()) {
        if (journal) {
            journal->events.push_back("SoundManager made");
        }
    }
    std::string Name() const override { return "sound"; }
    int Volume() const override { return 7; }
    Journal* journal;
};

// Member injection through a private hook.
class Storage {
public:
    ISound* Sound() const { return _sound; }

private:
    friend struct Platform::DI::Access;
    void Inject(Injector& in) { _sound = in.Get<ISound>(); }
    ISound* _sound = nullptr;
};

struct RemoteConfig {
    // Asking for Storage makes it, and its ISound in turn, before the journal line below is
    // written. Initialize relies on this method having run, since it uses the journal without a
    // null check.
    void Inject(Injector& in) {
        journal = in.Get<Journal>();
        storage = in.Get<Storage>();
        journal->events.push_back("RemoteConfig made");
    }
    void Initialize() {
        ++initializeCalls;
        // Everything made at start exists by now.
        journal->events.push_back("RemoteConfig initialised");
    }
    Journal* journal = nullptr;
    Storage* storage = nullptr;
    int initializeCalls = 0;
};

struct Platform {
    void Inject(Injector& in) {
        journal = in.Get<Journal>();
        journal->events.push_back("Platform made");
    }
    void Initialize() { journal->events.push_back("Platform initialised"); }
    Journal* journal = nullptr;
};

TEST(ContainerTest, LazySingleIsMadeOnceAtFirstResolution) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    c.Bind<ISound>().To<SoundManager>();
    c.Start();
    EXPECT_TRUE(journal.events.empty());

    ISound* first = c.Resolve<ISound>();
    ISound* second = c.Resolve<ISound>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Name(), "sound");
    EXPECT_EQ(journal.events, std::vector<std::string>{"SoundManager made"});
}

TEST(ContainerTest, InitializeAtStartMakesAllThenInitialisesOnceEach) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    c.Bind<ISound>().To<SoundManager>();
    c.Bind<Storage>();
    c.Bind<RemoteConfig>().InitializeAtStart();
    c.Bind<Platform>().InitializeAtStart();
    EXPECT_TRUE(journal.events.empty());

    c.Start();
    // RemoteConfig is bound first, so it is made first, but its Inject pulls in Storage, which
    // pulls in SoundManager; hence SoundManager leads the list. Both start objects exist before
    // either Initialize runs.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"SoundManager made", "RemoteConfig made", "Platform made",
                                                        "RemoteConfig initialised", "Platform initialised"}));
    RemoteConfig* config = c.Resolve<RemoteConfig>();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->storage, nullptr);
    EXPECT_EQ(config->storage->Sound(), c.Resolve<ISound>());

    c.Start();  // ignored
    EXPECT_EQ(config->initializeCalls, 1);
}

TEST(ContainerTest, InitializeAtStartThroughAnotherContractInitialisesTheSharedInstanceOnce) {
    struct BaseRemoteConfig {
        virtual ~BaseRemoteConfig() = default;
        virtual void Initialize() = 0;
    };
    struct Config : BaseRemoteConfig {
        void Initialize() override { ++calls; }
        int calls = 0;
    };
    Container c;
    c.Bind<Config>().InitializeAtStart();
    // FromResolve passes the request on to the Config binding instead of making a second Config.
    // Both bindings ask for initialising but lead to one object, so calls must end at 1, not 2.
    c.Bind<BaseRemoteConfig>().To<Config>().FromResolve().InitializeAtStart();
    c.Start();
    Config* config = c.Resolve<Config>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(c.Resolve<BaseRemoteConfig>(), config);
    EXPECT_EQ(config->calls, 1);
}

TEST(ContainerTest, NonLazyIsMadeAtStartWithoutInitialize) {
    struct Eager {
        explicit Eager(Injector& in) { ++*in.Get<int>(); }
    };
    int made = 0;
    Container c;
    c.Bind<int>().FromInstance(made);
    // Eager has no Initialize, and NonLazy asks only for making at start: made goes from 0 to 1 in
    // Start and stays there on the later Resolve.
    c.Bind<Eager>().NonLazy();
    EXPECT_EQ(made, 0);
    c.Start();
    EXPECT_EQ(made, 1);
    c.Resolve<Eager>();
    EXPECT_EQ(made, 1);
}

TEST(ContainerTest, SeveralContractsOfOneConcreteShareTheInstance) {
    Container c;
    c.Bind<ISound, IVolume>().To<SoundManager>();
    c.Bind<SoundManager>();
    ISound* sound = c.Resolve<ISound>();
    IVolume* volume = c.Resolve<IVolume>();
    SoundManager* manager = c.Resolve<SoundManager>();
    ASSERT_NE(manager, nullptr);
    // Each cast moves the pointer to the matching base part, so a container that merely
    // reinterpreted one stored address would fail at least one of these comparisons. The separate
    // Bind of SoundManager still leads to the same object.
    EXPECT_EQ(sound, static_cast<ISound*>(manager));
    EXPECT_EQ(volume, static_cast<IVolume*>(manager));
    EXPECT_EQ(volume->Volume(), 7);
}

TEST(ContainerTest, FromInstanceFromMethodAndTransient) {
    struct Counter {
        int value = 0;
    };
    Counter kept;
    int made = 0;
    Container c;
    // Given a reference, the container hands out that very object, so the caller must keep it
    // alive; given a unique_ptr, as for double below, it receives ownership.
    c.Bind<Counter>().FromInstance(kept);
    c.Bind<std::string>().FromMethod([&made](Injector&) {
        ++made;
        return std::make_unique<std::string>("made");
    });
    c.Bind<std::vector<int>>().AsTransient();
    c.Bind<double>().FromInstance(std::make_unique<double>(2.5));

    EXPECT_EQ(c.Resolve<Counter>(), &kept);
    EXPECT_EQ(*c.Resolve<std::string>(), "made");
    c.Resolve<std::string>();
    EXPECT_EQ(made, 1);
    EXPECT_NE(c.Resolve<std::vector<int>>(), c.Resolve<std::vector<int>>());
    EXPECT_EQ(*c.Resolve<double>(), 2.5);
}

TEST(ContainerTest, BindingIdsSeparateBindingsOfOneType) {
    enum class Place { Parent = 0, Sibling = 1 };
    Container c;
    c.Bind<std::string>().FromInstance(std::make_unique<std::string>("plain"));
    c.Bind<std::string>().WithId("named").FromInstance(std::make_unique<std::string>("named"));
    c.Bind<std::string>().WithId(Place::Sibling).FromInstance(std::make_unique<std::string>("tagged"));
    EXPECT_EQ(*c.Resolve<std::string>(), "plain");
    EXPECT_EQ(*c.Resolve<std::string>("named"), "named");
    EXPECT_EQ(*c.Resolve<std::string>(Place::Sibling), "tagged");
    // Place::Parent has the value 0 but still counts as an id of its own: the untagged binding
    // does not answer for it.
    EXPECT_EQ(c.TryResolve<std::string>(Place::Parent), nullptr);
}

TEST(ContainerTest, WhenInjectedIntoServesOnlyThatConsumer) {
    struct Controller {
        int id;
    };
    struct ScreensController {
        void Inject(Injector& in) { controllers = in.GetAll<Controller>(); }
        std::vector<Controller*> controllers;
    };
    struct Other {
        void Inject(Injector& in) { controllers = in.GetAll<Controller>(); }
        std::vector<Controller*> controllers;
    };
    Controller a{1}, b{2};
    Container c;
    c.Bind<Controller>().FromInstance(a).WhenInjectedInto<ScreensController>();
    c.Bind<Controller>().FromInstance(b).WhenInjectedInto<ScreensController>();
    c.Bind<ScreensController>();
    c.Bind<Other>();
    EXPECT_EQ(c.Resolve<ScreensController>()->controllers, (std::vector<Controller*>{&a, &b}));
    EXPECT_TRUE(c.Resolve<Other>()->controllers.empty());
    // A direct resolve has no consumer type to meet the condition, so both restricted bindings
    // stay out of reach.
    EXPECT_EQ(c.TryResolve<Controller>(), nullptr);
}

TEST(ContainerTest, ConsumerRestrictedBindingWinsOverGeneralOne) {
    struct Canvas {
        std::string name;
    };
    struct SafeArea {
        void Inject(Injector& in) { canvas = in.Get<Canvas>(); }
        Canvas* canvas = nullptr;
    };
    Canvas general{"general"}, special{"special"};
    Container c;
    c.Bind<Canvas>().FromInstance(general);
    c.Bind<Canvas>().FromInstance(special).WhenInjectedInto<SafeArea>();
    c.Bind<SafeArea>();
    // Both Canvas bindings fit this request, and the one restricted to SafeArea is chosen although
    // the general one was bound first.
    EXPECT_EQ(c.Resolve<SafeArea>()->canvas, &special);
    EXPECT_EQ(c.Resolve<Canvas>(), &general);
}

TEST(ContainerTest, SubContainerFallsBackToParentAndShadowsIt) {
    Container project;
    project.Bind<std::string>().FromInstance(std::make_unique<std::string>("project"));
    project.Bind<int>().FromInstance(std::make_unique<int>(1));
    auto screen = project.CreateSubContainer();
    screen->Bind<int>().FromInstance(std::make_unique<int>(2));

    EXPECT_EQ(*screen->Resolve<std::string>(), "project");
    EXPECT_EQ(*screen->Resolve<int>(), 2);
    EXPECT_EQ(*project.Resolve<int>(), 1);
    // ResolveAll gathers along the chain, so the child's 2 and the parent's 1 both count, although
    // a single Resolve lets the child's value hide the parent's.
    EXPECT_EQ(screen->ResolveAll<int>().size(), 2u);
    EXPECT_TRUE(screen->HasBinding<std::string>());
    EXPECT_FALSE(project.HasBinding<double>());
}

TEST(ContainerTest, ParentSinglesAreMadeInTheParentContext) {
    // A parent's service built on request from a child still sees the parent's bindings only.
    struct Service {
        void Inject(Injector& in) { name = in.Get<std::string>(); }
        std::string* name = nullptr;
    };
    Container parent;
    parent.Bind<std::string>().FromInstance(std::make_unique<std::string>("parent"));
    parent.Bind<Service>();
    auto child = parent.CreateSubContainer();
    child->Bind<std::string>().FromInstance(std::make_unique<std::string>("child"));
    // The child has no Service binding, so the parent answers and keeps the object. Using the
    // child's string would tie a shared object to whichever child asked first.
    Service* service = child->Resolve<Service>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(*service->name, "parent");
    EXPECT_EQ(parent.Resolve<Service>(), service);
}

TEST(ContainerTest, FromSubContainerResolvesFromAChildBuiltOnFirstUse) {
    struct Record {
        std::string json;
    };
    struct PlayerData {
        void Inject(Injector& in) { record = in.Get<Record>(); }
        Record* record = nullptr;
    };
    int installs = 0;
    Container scene;
    // The installer fills a child container on the first request, which the child's own PlayerData
    // binding then answers. Later requests reuse that player, so installs stays at 1.
    scene.Bind<PlayerData>().FromSubContainer([&installs](Container& sub) {
        ++installs;
        sub.Bind<Record>().WithArguments(std::string("{}")).FromMethod([](Injector& in) {
            return std::make_unique<Record>(Record{in.Arg<std::string>()});
        });
        // Bound in the child, this is a different binding from the outer one, so the lookup ends
        // here instead of starting the installer again.
        sub.Bind<PlayerData>();
    });
    EXPECT_EQ(installs, 0);
    PlayerData* player = scene.Resolve<PlayerData>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->record, nullptr);
    EXPECT_EQ(player->record->json, "{}");
    EXPECT_EQ(scene.Resolve<PlayerData>(), player);
    EXPECT_EQ(installs, 1);
    // The child's own bindings stay inside it.
    EXPECT_EQ(scene.TryResolve<Record>(), nullptr);
}

TEST(ContainerTest, InstallersAddBindings) {
    struct SoundInstaller : Installer {
        explicit SoundInstaller(int volume) : _volume(volume) {}
        void InstallBindings(Container& c) override {
            c.Bind<ISound, IVolume>().To<SoundManager>();
            c.Bind<int>().FromInstance(std::make_unique<int>(_volume));
        }
        int _volume;
    };
    Container c;
    c.Install<SoundInstaller>(4);
    EXPECT_EQ(*c.Resolve<int>(), 4);
    EXPECT_NE(c.Resolve<IVolume>(), nullptr);
}

TEST(ContainerTest, MissingAndBrokenBindingsGiveNullAndAnErrorLine) {
    struct Needy {
        void Inject(Injector& in) {
            sound = in.Get<ISound>();
            optional = in.TryGet<IVolume>();
        }
        // Both pointers start as a non-null dummy that is never dereferenced, so a null afterwards
        // proves that Inject stored the container's empty answer.
        ISound* sound = reinterpret_cast<ISound*>(1);
        IVolume* optional = reinterpret_cast<IVolume*>(1);
    };
    LogCapture log;
    Container c;
    c.Bind<Needy>();
    c.Bind<ISound>();  // abstract, no To<>()
    Needy* needy = c.Resolve<Needy>();
    ASSERT_NE(needy, nullptr);
    EXPECT_EQ(needy->sound, nullptr);
    EXPECT_EQ(needy->optional, nullptr);
    EXPECT_EQ(log.Count(::Platform::Log::Level::Error, "no way to make"), 1u);
    EXPECT_EQ(c.Resolve<IVolume>(), nullptr);
    // The count is 1 because only this Resolve complains; the earlier TryGet for the same unbound
    // contract returned null without a log line.
    EXPECT_EQ(log.Count(::Platform::Log::Level::Error, "nothing is bound"), 1u);
}

TEST(ContainerTest, CircularDependencyIsReportedNotRecursedForever) {
    struct A {
        void* b = nullptr;
    };
    struct B {
        void Inject(Injector& in) { a = in.Get<A>(); }
        A* a = nullptr;
    };
    LogCapture log;
    Container c;
    // Resolving A runs this maker, which asks for B, whose Inject asks for A while A is still
    // unfinished. That inner request gets null and one error line; B and A are then completed,
    // with only the link from B back to A left empty.
    c.Bind<A>().FromMethod([](Injector& in) {
        auto a = std::make_unique<A>();
        a->b = in.Get<B>();
        return a;
    });
    c.Bind<B>();
    A* a = c.Resolve<A>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->b, nullptr);
    EXPECT_EQ(static_cast<B*>(a->b)->a, nullptr);
    EXPECT_EQ(log.Count(::Platform::Log::Level::Error, "circular"), 1u);
}

TEST(ContainerTest, OwnedObjectsAreDestroyedInReverseCreationOrder) {
    struct Tracked {
        explicit Tracked(Injector& in) : journal(in.Get<Journal>()), name(in.Arg<std::string>()) {}
        ~Tracked() { journal->events.push_back(name); }
        Journal* journal;
        std::string name;
    };
    struct First : Tracked {
        using Tracked::Tracked;
    };
    struct Second : Tracked {
        using Tracked::Tracked;
    };
    Journal journal;
    {
        Container c;
        c.Bind<Journal>().FromInstance(journal);
        // Second is bound before First but resolved after it, so the expected order, second then
        // first, comes from reversing creation and not from reversing the bindings.
        c.Bind<Second>().WithArguments(std::string("second"));
        c.Bind<First>().WithArguments(std::string("first"));
        c.Resolve<First>();
        c.Resolve<Second>();
    }
    EXPECT_EQ(journal.events, (std::vector<std::string>{"second", "first"}));
}

TEST(ContainerTest, BindingThatResolvesToItselfIsReported) {
    LogCapture log;
    Container c;
    // With no To, the contract forwards to itself. The container must notice this and give null
    // with one error line instead of looping.
    c.Bind<Journal>().FromResolve();
    EXPECT_EQ(c.Resolve<Journal>(), nullptr);
    EXPECT_EQ(log.Count(::Platform::Log::Level::Error, "resolves to itself"), 1u);
}

TEST(ContainerTest, ParentDestroyedFirstCutsItsChildrenLoose) {
    LogCapture log;
    auto parent = std::make_unique<Container>();
    parent->Bind<int>().FromInstance(std::make_unique<int>(1));
    auto child = parent->CreateSubContainer();
    // Destroying the parent first logs one error and clears the parent links of the child and of
    // its bus, so a later lookup stops at the child instead of following a dead pointer.
    parent.reset();
    EXPECT_EQ(log.Count(::Platform::Log::Level::Error, "sub-container"), 1u);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(child->TryResolve<int>(), nullptr);
    EXPECT_EQ(child->Bus().Parent(), nullptr);
}

TEST(ContainerTest, EachContainerServesItsOwnBus) {
    Container parent;
    auto child = parent.CreateSubContainer();
    // SignalBus needs no Bind here: each container answers with its own bus, and the buses are
    // linked in the same parent chain as the containers.
    EXPECT_EQ(parent.Resolve<SignalBus>(), &parent.Bus());
    EXPECT_EQ(child->Resolve<SignalBus>(), &child->Bus());
    EXPECT_EQ(child->Bus().Parent(), &parent.Bus());
}

}  // namespace
}  // namespace Platform::DI
