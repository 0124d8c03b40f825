/*
 * Checks two ways of making objects repeatedly through a container: factories, which hand the
 * caller a new owned object per call, and pools, which lend out objects and take them back for
 * reuse. Both are bound on a Container, resolved by their full template type, and give what they
 * make access to that container's bindings. The pool tests count constructions apart from spawns
 * to tell reuse from making.
 */
#include "platform/di/Container.hpp"
#include "platform/di/Factory.hpp"
#include "platform/di/ObjectPool.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
namespace {

using TestSupport::LogCapture;

struct Palette {
    std::string name = "light";
};

struct PackCard {
    void Inject(Injector& in) {
        // The argument comes from the Create call and is read by type, the palette from the
        // container. Starting at -1 keeps an unset id apart from the argument 0 used below.
        packId = in.Arg<int>();
        palette = in.Get<Palette>();
    }
    int packId = -1;
    Palette* palette = nullptr;
};

using CardFactory = Factory<PackCard, int>;

TEST(FactoryTest, MakesANewInjectedObjectPerCallWithTheArgument) {
    Palette palette;
    Container scene;
    scene.Bind<Palette>().FromInstance(palette);
    scene.BindFactory<PackCard, int>().WithId("factory-simple-pack-item");
    auto* factory = scene.Resolve<CardFactory>("factory-simple-pack-item");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<PackCard> first = factory->Create(3);
    std::unique_ptr<PackCard> second = factory->Create(0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->packId, 3);
    EXPECT_EQ(second->packId, 0);
    EXPECT_EQ(first->palette, &palette);
    EXPECT_EQ(scene.TryResolve<CardFactory>(), nullptr);
}

TEST(FactoryTest, MethodReceivesTheArgumentsAndTheContext) {
    struct Label {
        std::string text;
    };
    Container c;
    c.Bind<Palette>();
    // The maker gets the injector first and then the Create arguments in their declared order: the
    // default palette name light, the word lantern and the count 2 give light:lanternx2.
    c.BindFactory<Label, std::string, int>([](Injector& in, const std::string& word, const int& count) {
        return std::make_unique<Label>(Label{in.Get<Palette>()->name + ":" + word + "x" + std::to_string(count)});
    });
    auto label = c.Resolve<Factory<Label, std::string, int>>()->Create("lantern", 2);
    EXPECT_EQ(label->text, "light:lanternx2");
}

TEST(FactoryTest, FactoryInASubContainerBuildsInThatContext) {
    Container scene;
    scene.Bind<Palette>().FromInstance(std::make_unique<Palette>(Palette{"scene"}));
    scene.BindFactory<PackCard, int>();
    auto dialog = scene.CreateSubContainer();
    dialog->Bind<Palette>().FromInstance(std::make_unique<Palette>(Palette{"dialog"}));
    // Bound again in the child so that cards made through it get the dialog's palette; each of the
    // two factories builds in the container that holds its binding.
    dialog->BindFactory<PackCard, int>();
    EXPECT_EQ(dialog->Resolve<CardFactory>()->Create(1)->palette->name, "dialog");
    EXPECT_EQ(scene.Resolve<CardFactory>()->Create(1)->palette->name, "scene");
}

// A pooled day cell of a calendar: told its day when spawned.
struct DayCell {
    void Inject(Injector& in) {
        palette = in.Get<Palette>();
        // Counts cells made, as the tests bind the int to a local variable. Spawning a kept cell
        // does not run Inject again, so the count then stays put.
        ++*in.Get<int>();
    }
    void OnSpawned(const int& d, const std::string& l) {
        day = d;
        label = l;
        ++spawns;
    }
    void OnDespawned() {
        day = -1;
        ++despawns;
    }
    Palette* palette = nullptr;
    int day = -1;
    std::string label;
    int spawns = 0;
    int despawns = 0;
};

using DayPool = ObjectPool<DayCell, int, std::string>;

TEST(ObjectPoolTest, MakesTheInitialSizeInAdvanceInjectedByItsContext) {
    int made = 0;
    Container c;
    c.Bind<int>().FromInstance(made);
    c.Bind<Palette>();
    c.BindPool<DayCell, int, std::string>(31);
    EXPECT_EQ(made, 0);
    DayPool* pool = c.Resolve<DayPool>();
    ASSERT_NE(pool, nullptr);
    // The first Resolve makes the pool and its 31 cells; binding alone made none. The Spawn below
    // takes from this stock, so the count does not move.
    EXPECT_EQ(made, 31);
    EXPECT_EQ(pool->NumTotal(), 31u);
    EXPECT_EQ(pool->NumInactive(), 31u);
    EXPECT_TRUE(pool->SpawnedItems().empty());

    DayCell* cell = pool->Spawn(5, "Tue");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->palette, c.Resolve<Palette>());
    EXPECT_EQ(made, 31);
}

TEST(ObjectPoolTest, SpawnPassesArgumentsAndListsItemsInSpawnOrder) {
    int made = 0;
    Container c;
    c.Bind<int>().FromInstance(made);
    c.Bind<Palette>();
    c.BindPool<DayCell, int, std::string>(2);
    DayPool& pool = *c.Resolve<DayPool>();

    DayCell* a = pool.Spawn(1, "Mon");
    DayCell* b = pool.Spawn(2, "Tue");
    DayCell* d = pool.Spawn(3, "Wed");  // beyond the initial size: grows
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{a, b, d}));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.NumTotal(), 3u);
    EXPECT_EQ(b->day, 2);
    EXPECT_EQ(b->label, "Tue");

    pool.Despawn(b);
    EXPECT_EQ(b->day, -1);
    // Removing the middle item keeps the order of the rest, and the cell is appended when it comes
    // back: a, b, d becomes a, d and later a, d, b.
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{a, d}));
    EXPECT_EQ(pool.NumInactive(), 1u);

    // The despawned item is reused, told its new arguments, and goes last.
    DayCell* again = pool.Spawn(9, "Sun");
    EXPECT_EQ(again, b);
    EXPECT_EQ(again->day, 9);
    EXPECT_EQ(again->spawns, 2);
    EXPECT_EQ(pool.SpawnedItems(), (std::vector<DayCell*>{a, d, b}));
    EXPECT_EQ(made, 3);
}

TEST(ObjectPoolTest, DespawnAllReturnsEveryItemAndTellsEach) {
    int made = 0;
    Container c;
    c.Bind<int>().FromInstance(made);
    c.Bind<Palette>();
    c.BindPool<DayCell, int, std::string>(0);
    DayPool& pool = *c.Resolve<DayPool>();
    std::vector<DayCell*> cells;
    for (int day = 1; day <= 4; ++day) {
        cells.push_back(pool.Spawn(day, "d"));
    }
    pool.DespawnAll();
    EXPECT_TRUE(pool.SpawnedItems().empty());
    EXPECT_EQ(pool.NumInactive(), 4u);
    for (DayCell* cell : cells) {
        EXPECT_EQ(cell->despawns, 1);
        EXPECT_EQ(cell->day, -1);
    }
}

TEST(ObjectPoolTest, DespawningTwiceOrAForeignItemIsLoggedAndIgnored) {
    LogCapture log;
    int made = 0;
    Container c;
    c.Bind<int>().FromInstance(made);
    c.Bind<Palette>();
    c.BindPool<DayCell, int, std::string>(1);
    DayPool& pool = *c.Resolve<DayPool>();
    DayCell* cell = pool.Spawn(1, "Mon");
    pool.Despawn(cell);
    // The cell is already back in the pool, and the stranger below never came from it. Each case
    // gives one error line and no OnDespawned call, and the free count stays at 1.
    pool.Despawn(cell);
    DayCell stranger;
    pool.Despawn(&stranger);
    EXPECT_EQ(cell->despawns, 1);
    EXPECT_EQ(stranger.despawns, 0);
    EXPECT_EQ(pool.NumInactive(), 1u);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "not out of it"), 2u);
}

TEST(ObjectPoolTest, ItemsWithoutNotificationsAndACustomMaker) {
    // Plain has no Inject, OnSpawned or OnDespawned, so the pool must treat those hooks as
    // optional.
    struct Plain {
        int serial;
    };
    int next = 0;
    Container c;
    c.BindPool<Plain>(2, [&next](Injector&) { return std::make_unique<Plain>(Plain{next++}); });
    auto& pool = *c.Resolve<ObjectPool<Plain>>();
    Plain* first = pool.Spawn();
    Plain* second = pool.Spawn();
    EXPECT_NE(first, second);
    // Both items were made in advance, so two spawns leave next at 2; the returned item is then
    // handed out again instead of a third being made.
    EXPECT_EQ(next, 2);
    pool.Despawn(first);
    EXPECT_EQ(pool.Spawn(), first);
}

}  // namespace
}  // namespace Platform::DI
