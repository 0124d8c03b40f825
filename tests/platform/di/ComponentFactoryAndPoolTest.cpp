/*
 * Checks how components are built and reused through a container. Factories and pools are bound
 * with a function that builds the object tree, then resolved and asked for items, which get their
 * dependencies before they wake. An item can be given a container of its own, which looks in the
 * outer one for what it lacks. The small components here record what they were given and when, so
 * that the tests can check the order of injection, waking and spawning.
 */
#include "platform/di/ComponentFactory.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/di/Injectable.hpp"

#include "support/LogCapture.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
namespace {

using Engine::Component;
using Engine::GameObject;
using TestSupport::LogCapture;

struct Palette {
    std::string name = "light";
};

// The card's inner part: reads the pack id from the card's own context.
class CardLabel : public Component, public Injectable {
public:
    // The pointer refers to an int owned by a container, and stays null when none is bound. That
    // happens with cards built without their own context.
    void Inject(Injector& in) override { packId = in.TryGet<int>(); }
    int* packId = nullptr;
};

// A pack card: injected with the factory's argument before it wakes.
class PackCard : public Component, public Injectable {
public:
    void Inject(Injector& in) override {
        argument = in.Arg<int>();
        palette = in.Get<Palette>();
    }
    // Keeps the argument as it was at wake time: had Awake run before Inject, this would still be
    // -1.
    void Awake() override { awokeWith = argument; }
    int argument = -1;
    int awokeWith = -1;
    Palette* palette = nullptr;
};

// The tests reach the label as child 0 of the card, so it has to remain the first child.
void BuildCard(GameObject& root) {
    root.AddComponent<PackCard>();
    root.AddChild("Label").AddComponent<CardLabel>();
}

// Members are built in the order they are declared and destroyed in reverse. The injector needs
// the container and the application, and the content object comes from the application's scene, so
// the order must be kept.
struct Fixture : ::testing::Test {
    Container project;
    Engine::Application app{540, 960};
    ComponentInjector injector{project, app};
    GameObject& content = app.ActiveScene().CreateObject("Content");
};

using ComponentFactoryTest = Fixture;

TEST_F(ComponentFactoryTest, BuildsInjectedTreesUnderTheParentWithTheArgument) {
    project.Bind<Palette>();
    project.BindComponentFactory<PackCard, int>({.build = BuildCard, .parent = &content, .name = "Pack"})
            .WithId("factory-simple-pack-item");
    auto* factory = project.Resolve<ComponentFactory<PackCard, int>>("factory-simple-pack-item");
    ASSERT_NE(factory, nullptr);

    PackCard* first = factory->Create(4);
    // Zero is a real argument and must not be taken for a missing one; the default of -1 tells
    // them apart.
    PackCard* second = factory->Create(0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->argument, 4);
    EXPECT_EQ(first->awokeWith, 4);  // injected before Awake
    EXPECT_EQ(second->argument, 0);
    // The same address shows that the card got the container's one palette and not a copy.
    EXPECT_EQ(first->palette, project.Resolve<Palette>());
    ASSERT_EQ(content.ChildCount(), 2u);
    EXPECT_EQ(&content.Child(0), &first->Object());
    EXPECT_EQ(first->Object().Name(), "Pack");
}

TEST_F(ComponentFactoryTest, EachProductCanHaveItsOwnContextInstalledWithTheArguments) {
    project.Bind<Palette>();
    project.BindComponentFactory<PackCard, int>({.build = BuildCard, .parent = &content, .name = "Pack"},
                                                [](Container& card, const int& packId) {
                                                    // Runs once for each card, on that card's own
                                                    // container, which takes over the int. The factor of
                                                    // ten keeps the bound number apart from the
                                                    // argument, so the label's 10 for pack 1 can only
                                                    // come from here.
                                                    card.Bind<int>().FromInstance(std::make_unique<int>(packId * 10));
                                                });
    auto& factory = *project.Resolve<ComponentFactory<PackCard, int>>();
    PackCard* a = factory.Create(1);
    PackCard* b = factory.Create(2);
    ASSERT_TRUE(a && b);
    auto* labelA = a->Object().Child(0).GetComponent<CardLabel>();
    auto* labelB = b->Object().Child(0).GetComponent<CardLabel>();
    ASSERT_TRUE(labelA && labelB && labelA->packId && labelB->packId);
    EXPECT_EQ(*labelA->packId, 10);
    EXPECT_EQ(*labelB->packId, 20);
    EXPECT_EQ(a->palette, project.Resolve<Palette>());  // the card context falls back
    // The numbers were bound in the cards' containers and must not leak into the outer one.
    EXPECT_EQ(project.TryResolve<int>(), nullptr);
}

TEST_F(ComponentFactoryTest, TemplateWithoutTheProductIsLoggedAndDropped) {
    LogCapture log;
    project.BindComponentFactory<PackCard, int>(
            {.build = [](GameObject& root) { root.AddChild("Empty"); }, .parent = &content, .name = "Broken"});
    auto* factory = project.Resolve<ComponentFactory<PackCard, int>>();
    // The template makes a child but no PackCard, so there is nothing to return.
    EXPECT_EQ(factory->Create(1), nullptr);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "made no"), 1u);
    // A frame passes before the children are counted, which leaves room for an object that is
    // removed at the end of a step.
    app.Step(1.0 / 60);
    EXPECT_EQ(content.ChildCount(), 0u);
}

// A pooled day cell.
class DayCell : public Component, public Injectable {
public:
    void Inject(Injector& in) override { palette = in.Get<Palette>(); }
    // Stays false if the cell wakes before its palette is set.
    void Awake() override { awokeInjected = palette != nullptr; }
    void OnSpawned(const int& d) {
        day = d;
        // Recorded inside the callback, because the order matters: the object is already on when
        // OnSpawned runs, and already off when OnDespawned runs.
        activeWhenSpawned = Object().ActiveSelf();
    }
    void OnDespawned() {
        day = -1;
        activeWhenDespawned = Object().ActiveSelf();
    }
    Palette* palette = nullptr;
    bool awokeInjected = false;
    int day = -1;
    bool activeWhenSpawned = false;
    // Starts as true, so that a despawn which never calls back is noticed.
    bool activeWhenDespawned = true;
};

using ComponentPoolTest = Fixture;
using DayPool = ComponentPool<DayCell, int>;

TEST_F(ComponentPoolTest, MakesNamedInactiveItemsInAdvance) {
    project.Bind<Palette>();
    project.BindComponentPool<DayCell, int>({.initialSize = 31,
                                             .object = {.build = [](GameObject& o) { o.AddComponent<DayCell>(); },
                                                        .parent = &content,
                                                        .name = "Element"}});
    DayPool& pool = *project.Resolve<DayPool>();
    EXPECT_EQ(pool.NumTotal(), 31u);
    EXPECT_EQ(pool.NumInactive(), 31u);
    ASSERT_EQ(content.ChildCount(), 31u);
    for (const auto& child : content.Children()) {
        EXPECT_EQ(child->Name(), "Element");
        EXPECT_FALSE(child->ActiveSelf());
        auto* cell = child->GetComponent<DayCell>();
        ASSERT_NE(cell, nullptr);
        // Items are injected when they are made, before the first spawn and while still inactive.
        EXPECT_EQ(cell->palette, project.Resolve<Palette>());
    }
}

TEST_F(ComponentPoolTest, SpawnSwitchesOnPassesArgumentsAndPutsTheItemLast) {
    project.Bind<Palette>();
    project.BindComponentPool<DayCell, int>({.initialSize = 3,
                                             .object = {.build = [](GameObject& o) { o.AddComponent<DayCell>(); },
                                                        .parent = &content,
                                                        .name = "Element"}});
    DayPool& pool = *project.Resolve<DayPool>();

    DayCell* a = pool.Spawn(1);
    DayCell* b = pool.Spawn(2);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_TRUE(a->activeWhenSpawned);
    EXPECT_TRUE(a->awokeInjected);
    EXPECT_EQ(b->day, 2);
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{a, b}));
    // Each spawned item moves to the end of the parent, so the unused one is now first, followed
    // by a and b. Layout order thus follows spawn order.
    EXPECT_EQ(&content.Child(2), &b->Object());
    EXPECT_EQ(&content.Child(1), &a->Object());

    pool.Despawn(a);
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_FALSE(a->activeWhenDespawned);
    EXPECT_EQ(a->day, -1);
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{b}));

    // Two items are free here, and the one returned last is taken first. It goes behind b again,
    // both among the children and in the spawned list.
    DayCell* again = pool.Spawn(7);
    EXPECT_EQ(again, a);  // reused
    EXPECT_EQ(again->day, 7);
    EXPECT_EQ(&content.Child(2), &again->Object());
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{b, a}));

    // This takes the last free item, so the next call has to make a fourth.
    pool.Spawn(8);
    pool.Spawn(9);  // past the initial size: a new item
    EXPECT_EQ(pool.NumTotal(), 4u);
    EXPECT_EQ(content.ChildCount(), 4u);

    pool.DespawnAll();
    EXPECT_TRUE(pool.SpawnedItems().empty());
    EXPECT_EQ(pool.NumInactive(), 4u);
    for (const auto& child : content.Children()) {
        EXPECT_FALSE(child->ActiveSelf());
    }
}

TEST_F(ComponentPoolTest, ItemsWithTheirOwnContext) {
    struct PreviewWordData {
        std::string word;
    };
    class TempLettersContainer : public Component, public Injectable {
    public:
        void Inject(Injector& in) override { data = in.Get<PreviewWordData>(); }
        PreviewWordData* data = nullptr;
    };
    // The component takes no spawn arguments and has no spawn callbacks, so the pool must work
    // without them. The sub-container function gives each item its own word data.
    project.BindComponentPool<TempLettersContainer>(
            {.initialSize = 2,
             .object = {.build = [](GameObject& o) { o.AddComponent<TempLettersContainer>(); },
                        .parent = &content,
                        .name = "Temp"},
             .subContainer = [](Container& c) { c.Bind<PreviewWordData>(); }});
    auto& pool = *project.Resolve<ComponentPool<TempLettersContainer>>();
    TempLettersContainer* a = pool.Spawn();
    TempLettersContainer* b = pool.Spawn();
    ASSERT_TRUE(a && b && a->data && b->data);
    // Different addresses show one data object per item; a shared context would hand both the same
    // one.
    EXPECT_NE(a->data, b->data);
    EXPECT_EQ(project.TryResolve<PreviewWordData>(), nullptr);
}

TEST_F(ComponentPoolTest, PoolInASubContextPutsItemsUnderItsAnchorByDefault) {
    // The dialog has a container of its own, and the pool inside names no parent, so its items go
    // under the object that carries the context.
    GameObject& dialog = content.AddChild("Dialog");
    dialog.AddComponent<ObjectContext>([](Container& c) {
        c.Bind<Palette>().FromInstance(std::make_unique<Palette>(Palette{"dialog"}));
        c.BindComponentPool<DayCell, int>(
                {.initialSize = 1,
                 .object = {.build = [](GameObject& o) { o.AddComponent<DayCell>(); }, .name = "Letter"}});
    });
    // The container is expected right after the component is added, with no frame in between.
    Container* context = dialog.GetComponent<ObjectContext>()->GetContainer();
    ASSERT_NE(context, nullptr);
    DayCell* cell = context->Resolve<DayPool>()->Spawn(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Object().Parent(), &dialog);
    // The project binds no palette in this test, so the name can only come from the dialog's own
    // binding.
    EXPECT_EQ(cell->palette->name, "dialog");
}

}  // namespace
}  // namespace Platform::DI
