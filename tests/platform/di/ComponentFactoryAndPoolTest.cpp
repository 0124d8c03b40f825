/*
 * Checks how components are built through the container: factories that make one injected object
 * tree per Create call, pools that keep items switched off between uses, and a warm-up that
 * spreads the making of a pool's first items over steps. The tests bind a build callback in a
 * container, resolve the factory or pool, and look at the objects that appear under the chosen
 * parent. The fixture shares one project container, application and content object among the
 * helpers of a test. Small recording components note what they were given and when, which makes
 * the order of injection, waking and spawning visible.
 */
#include "platform/di/ComponentFactory.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ComponentPool.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/di/Injectable.hpp"
#include "platform/di/PoolWarmup.hpp"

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

// The default name tells a palette made by the container from the one a sub-context test names
// "dialog".
struct Palette {
    std::string name = "light";
};

// The card's inner part: reads the pack id from the card's own context.
class CardLabel : public Component, public Injectable {
public:
    // TryGet leaves the pointer null where no int is bound, which lets the same card be built in
    // the tests that give it no context of its own.
    void Inject(Injector& in) override { packId = in.TryGet<int>(); }
    int* packId = nullptr;
};

// A pack card: injected with the factory's argument before it wakes.
class PackCard : public Component, public Injectable {
public:
    // The argument is the value passed to the factory's Create, while the palette is looked up
    // among the bindings.
    void Inject(Injector& in) override {
        argument = in.Arg<int>();
        palette = in.Get<Palette>();
    }
    // Copies what injection had stored by now. Had Awake run first, this would keep -1 and the
    // comparison with the argument would fail.
    void Awake() override { awokeWith = argument; }
    int argument = -1;
    int awokeWith = -1;
    Palette* palette = nullptr;
};

// The product sits on the root and the label one level down, so a test can see whether injection
// also reaches the children.
void BuildCard(GameObject& root) {
    root.AddComponent<PackCard>();
    root.AddChild("Label").AddComponent<CardLabel>();
}

// Members are built in this order and destroyed in reverse: the injector needs both the project
// and the application, and content refers to an object owned by the application's scene.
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
    // The factory was bound under an id, so it is resolved with the same id.
    auto* factory = project.Resolve<ComponentFactory<PackCard, int>>("factory-simple-pack-item");
    ASSERT_NE(factory, nullptr);

    PackCard* first = factory->Create(4);
    PackCard* second = factory->Create(0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->argument, 4);
    EXPECT_EQ(first->awokeWith, 4);  // injected before Awake
    EXPECT_EQ(second->argument, 0);
    EXPECT_EQ(first->palette, project.Resolve<Palette>());
    ASSERT_EQ(content.ChildCount(), 2u);
    EXPECT_EQ(&content.Child(0), &first->Object());
    EXPECT_EQ(first->Object().Name(), "Pack");
}

TEST_F(ComponentFactoryTest, EachProductCanHaveItsOwnContextInstalledWithTheArguments) {
    project.Bind<Palette>();
    project.BindComponentFactory<PackCard, int>({.build = BuildCard, .parent = &content, .name = "Pack"},
                                                [](Container& card, const int& packId) {
                                                    // The factor of ten keeps the label's number apart
                                                    // from the factory argument: pack 1 must read 10 and
                                                    // pack 2 must read 20, each from its own card's
                                                    // container, which is handed ownership of the int.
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
    // The ints were bound in the cards' containers only, so none may show up in the project.
    EXPECT_EQ(project.TryResolve<int>(), nullptr);
}

TEST_F(ComponentFactoryTest, TemplateWithoutTheProductIsLoggedAndDropped) {
    LogCapture log;
    // The callback adds a child but no PackCard, so the factory has nothing to return.
    project.BindComponentFactory<PackCard, int>(
            {.build = [](GameObject& root) { root.AddChild("Empty"); }, .parent = &content, .name = "Broken"});
    auto* factory = project.Resolve<ComponentFactory<PackCard, int>>();
    EXPECT_EQ(factory->Create(1), nullptr);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "made no"), 1u);
    // The half-built object is looked for only after a frame, because destroyed objects leave
    // their parent at the end of the frame.
    app.Step(1.0 / 60);
    EXPECT_EQ(content.ChildCount(), 0u);
}

// A pooled day cell.
class DayCell : public Component, public Injectable {
public:
    void Inject(Injector& in) override { palette = in.Get<Palette>(); }
    void Awake() override { awokeInjected = palette != nullptr; }
    // Notes whether the object was already switched on when the pool called this, so the order of
    // the two can be checked afterwards.
    void OnSpawned(const int& d) {
        day = d;
        activeWhenSpawned = Object().ActiveSelf();
    }
    // Puts day back to -1 and notes whether the object was already switched off at this point.
    void OnDespawned() {
        day = -1;
        activeWhenDespawned = Object().ActiveSelf();
    }
    Palette* palette = nullptr;
    bool awokeInjected = false;
    int day = -1;
    // Both flags start at the opposite of what the tests expect, so a hook that was never called
    // fails them too.
    bool activeWhenSpawned = false;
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
    // Resolving creates the pool, and with no warm-up bound all 31 items are made right here.
    DayPool& pool = *project.Resolve<DayPool>();
    EXPECT_EQ(pool.NumTotal(), 31u);
    EXPECT_EQ(pool.NumInactive(), 31u);
    ASSERT_EQ(content.ChildCount(), 31u);
    for (const auto& child : content.Children()) {
        EXPECT_EQ(child->Name(), "Element");
        EXPECT_FALSE(child->ActiveSelf());
        auto* cell = child->GetComponent<DayCell>();
        ASSERT_NE(cell, nullptr);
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
    // Each spawn moves its item to the end: a goes to index 2, then b takes index 2 and a slides
    // down to 1. The unused third item is left at 0.
    EXPECT_EQ(&content.Child(2), &b->Object());
    EXPECT_EQ(&content.Child(1), &a->Object());

    pool.Despawn(a);
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_FALSE(a->activeWhenDespawned);
    EXPECT_EQ(a->day, -1);
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{b}));

    // Two items are free now, a and one never used. The pool hands back a, the one returned last.
    DayCell* again = pool.Spawn(7);
    EXPECT_EQ(again, a);  // reused
    EXPECT_EQ(again->day, 7);
    EXPECT_EQ(&content.Child(2), &again->Object());
    // The list follows the order of spawning, so a now comes after b although it was first spawned
    // before it.
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{b, a}));

    // With b and a out, this takes the last free item of the three, and the next spawn has to
    // build a fourth.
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
    // The subContainer callback runs for each item's own container, so every item gets a separate
    // PreviewWordData. The pool has no spawn arguments, and the item has no spawn hooks.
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
    EXPECT_NE(a->data, b->data);
    EXPECT_EQ(project.TryResolve<PreviewWordData>(), nullptr);
}

TEST_F(ComponentPoolTest, PoolInASubContextPutsItemsUnderItsAnchorByDefault) {
    GameObject& dialog = content.AddChild("Dialog");
    dialog.AddComponent<ObjectContext>([](Container& c) {
        c.Bind<Palette>().FromInstance(std::make_unique<Palette>(Palette{"dialog"}));
        // No parent is named here. The items then go under the object that carries the context,
        // and they are injected from that context's palette.
        c.BindComponentPool<DayCell, int>(
                {.initialSize = 1,
                 .object = {.build = [](GameObject& o) { o.AddComponent<DayCell>(); }, .name = "Letter"}});
    });
    Container* context = dialog.GetComponent<ObjectContext>()->GetContainer();
    ASSERT_NE(context, nullptr);
    DayCell* cell = context->Resolve<DayPool>()->Spawn(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Object().Parent(), &dialog);
    EXPECT_EQ(cell->palette->name, "dialog");
}

// Pools bound where a warm-up is bound start empty; the warm-up makes their initial items later.
struct WarmupFixture : Fixture {
    // As a member of the derived fixture it is destroyed before the project container of the base,
    // so the pools can outlive it.
    PoolWarmup warmup;
    WarmupFixture() {
        project.Bind<Palette>();
        // Bound in the project, the warm-up is also found by pools made in contexts below it, such
        // as the hints' pool.
        project.Bind<PoolWarmup>().FromInstance(warmup);
    }
    // A null parent leaves the items to the anchor of the context the pool is bound in.
    void BindDays(Container& c, std::size_t size, GameObject* parent, const char* name) {
        c.BindComponentPool<DayCell, int>(
                {.initialSize = size,
                 .object = {
                         .build = [](GameObject& o) { o.AddComponent<DayCell>(); }, .parent = parent, .name = name}});
    }
};

TEST_F(WarmupFixture, InitialItemsAreMadeLaterPoolByPoolInTheOrderThePoolsWereMade) {
    GameObject& hints = content.AddChild("Hints");
    hints.AddComponent<ObjectContext>([&](Container& c) { BindDays(c, 2, nullptr, "Hint"); });
    BindDays(project, 3, &content, "Element");
    // The hints were bound first, but the days are resolved first. Pools are made on resolving,
    // and that order decides who is warmed first.
    DayPool& days = *project.Resolve<DayPool>();
    DayPool& hintPool = *hints.GetComponent<ObjectContext>()->GetContainer()->Resolve<DayPool>();
    EXPECT_EQ(hintPool.NumTotal(), 0u);
    EXPECT_EQ(days.NumTotal(), 0u);
    EXPECT_EQ(warmup.PendingPools(), 2u);

    // With no time to spare, one item a step: the days' pool (made first), then the hints'.
    std::vector<std::pair<std::size_t, std::size_t>> totals;
    // Step returns true while work remains. The step that makes the fifth and last item returns
    // false, so its totals are added after the loop: four pairs from inside and one from here.
    while (warmup.Step(0)) {
        totals.emplace_back(hintPool.NumTotal(), days.NumTotal());
    }
    totals.emplace_back(hintPool.NumTotal(), days.NumTotal());
    EXPECT_EQ(totals, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}));
    EXPECT_FALSE(warmup.Pending());
    EXPECT_EQ(days.NumInactive(), 3u);
    ASSERT_EQ(hints.ChildCount(), 2u);
    for (const auto& child : hints.Children()) {
        EXPECT_EQ(child->Name(), "Hint");
        EXPECT_FALSE(child->ActiveSelf());
        ASSERT_NE(child->GetComponent<DayCell>(), nullptr);
        // The hints' context binds no palette, so its items fall back to the project's.
        EXPECT_EQ(child->GetComponent<DayCell>()->palette, project.Resolve<Palette>());
    }
}

TEST_F(WarmupFixture, ASpawnBeforeItsTurnIsServedAtOnceAndOnlyTheMissingItemsAreMadeAfter) {
    BindDays(project, 3, &content, "Element");
    DayPool& pool = *project.Resolve<DayPool>();
    DayCell* a = pool.Spawn(4);
    DayCell* b = pool.Spawn(5);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->day, 4);
    EXPECT_TRUE(a->awokeInjected);
    EXPECT_TRUE(b->Object().ActiveSelf());
    EXPECT_EQ(pool.NumTotal(), 2u);

    // Three items were asked for and two exist already through Spawn, so only one more is made and
    // nothing is left pending.
    EXPECT_FALSE(warmup.Step(10.0));  // time enough for everything due
    EXPECT_EQ(pool.NumTotal(), 3u);
    EXPECT_EQ(pool.NumInactive(), 1u);
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{a, b}));
    EXPECT_LT(a->Object().SiblingIndex(), b->Object().SiblingIndex()) << "drawn in spawn order";
    EXPECT_FALSE(content.Child(2).ActiveSelf()) << "the item made after waits, switched off";
}

// A word with its own pool of letters, taken from the word's context as it is injected.
class WordCell : public Component, public Injectable {
public:
    // Getting the pool creates it, so a word built during a warm-up step adds its letters to that
    // same warm-up.
    void Inject(Injector& in) override { letters = in.Get<DayPool>(); }
    void OnSpawned() {}
    void OnDespawned() {}
    DayPool* letters = nullptr;
};

TEST_F(WarmupFixture, AnItemsOwnPoolJoinsTheWarmupAndAPoolGoneLeavesIt) {
    // Each word has a pool of letters in a context of its own: made with the word, warmed after.
    GameObject& field = content.AddChild("Field");
    field.AddComponent<ObjectContext>([&](Container& c) {
        c.BindComponentPool<WordCell>(
                {.initialSize = 2,
                 .object = {.build = [](GameObject& o) { o.AddComponent<WordCell>(); }, .name = "Word"},
                 .subContainer = [this](Container& word) { BindDays(word, 3, nullptr, "Letter"); }});
    });
    auto& words = *field.GetComponent<ObjectContext>()->GetContainer()->Resolve<ComponentPool<WordCell>>();
    // Makes the first word only. True is returned because the second word and the first word's
    // letters are still to come.
    EXPECT_TRUE(warmup.Step(0));
    EXPECT_EQ(words.NumTotal(), 1u);
    ASSERT_EQ(field.ChildCount(), 1u);
    EXPECT_EQ(field.Child(0).ChildCount(), 0u) << "the word's letters wait for their turn";
    // The one long step also finishes pools that join while it runs: the second word, then three
    // letters for each of the two words.
    EXPECT_FALSE(warmup.Step(10.0));
    EXPECT_EQ(words.NumTotal(), 2u);
    for (const auto& word : field.Children()) {
        EXPECT_EQ(word->ChildCount(), 3u);
        ASSERT_NE(word->GetComponent<WordCell>(), nullptr);
        EXPECT_EQ(word->GetComponent<WordCell>()->letters->NumInactive(), 3u);
    }

    // A field destroyed while its pool waits takes the pool out of the warm-up.
    GameObject& other = content.AddChild("Other");
    other.AddComponent<ObjectContext>([&](Container& c) { BindDays(c, 5, nullptr, "Cell"); });
    ASSERT_NE(other.GetComponent<ObjectContext>()->GetContainer()->Resolve<DayPool>(), nullptr);
    // The word and letter pools are done and have left the queue, so the five waiting cells are
    // the only entry.
    EXPECT_EQ(warmup.PendingPools(), 1u);
    other.Destroy();
    app.Step(1.0 / 60);  // destroyed at the end of the frame
    EXPECT_FALSE(warmup.Pending());
    EXPECT_FALSE(warmup.Step(10.0));
}

// Uses the plain fixture, whose project has no warm-up, so that the test can own one and destroy
// it before its pool.
TEST_F(ComponentPoolTest, AWarmupGoneFirstLeavesItsPoolsToMakeTheirItemsWhenAsked) {
    project.Bind<Palette>();
    auto warmup = std::make_unique<PoolWarmup>();
    project.Bind<PoolWarmup>().FromInstance(*warmup);
    project.BindComponentPool<DayCell, int>({.initialSize = 3,
                                             .object = {.build = [](GameObject& o) { o.AddComponent<DayCell>(); },
                                                        .parent = &content,
                                                        .name = "Element"}});
    DayPool& pool = *project.Resolve<DayPool>();
    warmup.reset();
    DayCell* cell = pool.Spawn(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->day, 2);
    // Just the spawned item exists: without the warm-up the other two of the initial three are not
    // made up for.
    EXPECT_EQ(pool.NumTotal(), 1u);
}

}  // namespace
}  // namespace Platform::DI
