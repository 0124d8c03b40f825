/*
 * Checks pooled items, rectangle edge helpers and singletons against a real Application. The pool
 * tests share a parent panel and a template, and follow items from the queue to active use and
 * back. The singleton test wires a registry through the project container, then carries one
 * instance across a scene load while a duplicate is turned away. Application steps are run by
 * hand, so deferred work can be checked before and after it happens.
 */
#include "framework/components/Pool.hpp"

#include "framework/components/BaseSingleton.hpp"
#include "framework/components/UIHelper.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/engine/Application.hpp"

#include <gtest/gtest.h>

namespace Tindrel::Components {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

class Wave : public Platform::Engine::Component {
public:
    int awakeCount = 0;
    int tag = 0;

protected:
    void Awake() override { ++awakeCount; }
};

// Template for pooled items. Tag 7 shows that it ran, and the 45 degree turn is the rotation that
// Activate must bring back.
void BuildWave(GameObject& object) {
    object.AddComponent<Wave>().tag = 7;
    object.Transform().SetLocalEulerAngles({0, 0, 45});
}

struct PoolTest : ::testing::Test {
    Platform::Engine::Application app{540, 960};
    GameObject* parent = &app.ActiveScene().CreateObject("Panel");
};

TEST_F(PoolTest, AdoptsActiveItemsThenMakesAndQueuesTheRest) {
    Wave* first = &parent->AddChild("A").AddComponent<Wave>();
    Wave* second = &parent->AddChild("B").AddComponent<Wave>();
    GameObject& off = parent->AddChild("Off");
    off.AddComponent<Wave>();
    off.SetActive(false);  // inactive ones are not adopted

    // Three items are asked for and two active ones are adopted, so one is made and queued.
    Pool<Wave> pool(BuildWave, *parent, 3, "Wave");
    ASSERT_EQ(pool.FullList().size(), 3u);
    EXPECT_EQ(pool.QueuedCount(), 1u);
    EXPECT_EQ(pool.ActiveInHierarchy(), (std::vector<Wave*>{first, second}));
    Wave* made = pool.FullList()[2];
    EXPECT_FALSE(made->Object().ActiveSelf());
    EXPECT_EQ(made->tag, 7);  // the template ran before the component woke
    EXPECT_EQ(made->awakeCount, 1);

    Wave* a = pool.Activate({10, 20, 0});
    EXPECT_EQ(a, made);  // the queued one first
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_EQ(a->Object().Transform().LocalPosition(), (Vector3{10, 20, 0}));
    EXPECT_EQ(&parent->Child(parent->ChildCount() - 1), &a->Object());  // last among its siblings

    Wave* b = pool.Activate();
    EXPECT_EQ(pool.FullList().size(), 4u);  // none queued: a fourth item
    EXPECT_EQ(b, pool.FullList()[3]);
    // The order is that of FullList: adopted items first, then made ones as they were created.
    // "Off" stays out of it.
    EXPECT_EQ(pool.ActiveInHierarchy(), (std::vector<Wave*>{first, second, a, b}));
}

TEST_F(PoolTest, BackQueuesItemsAndActivateRestoresTheTemplateRotation) {
    // The panel has no children here, so both items are made and queued, and the two Activate
    // calls empty the queue.
    Pool<Wave> pool(BuildWave, *parent, 2);
    Wave* a = pool.Activate();
    Wave* b = pool.Activate();
    // Turned away from the template's 45 degrees, so the later check fails if Activate leaves the
    // rotation alone.
    a->Object().Transform().SetLocalEulerAngles({0, 0, 90});
    pool.Back(a);
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_EQ(pool.ActiveInHierarchy(), (std::vector<Wave*>{b}));
    Wave* again = pool.Activate();
    // Item b is still in use, so a is the one queued item and must come back instead of a new one.
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->Object().Transform().LocalEulerAngles(), (Vector3{0, 0, 45}));

    pool.BackAll();
    EXPECT_TRUE(pool.ActiveInHierarchy().empty());
    EXPECT_EQ(pool.QueuedCount(), 2u);
    EXPECT_FALSE(b->Object().ActiveSelf());
    EXPECT_EQ(pool.FullList().size(), 2u);  // never destroyed
}

TEST_F(PoolTest, UiHelperGivesTheWorldYOfTheTopAndBottomEdges) {
    GameObject& card = parent->AddChild("Card");
    card.Transform().SetSizeDelta({100, 40});
    card.Transform().SetAnchoredPosition({0, 30});
    // Corner 0 is the bottom left and corner 1 the top left. World y grows upwards, so the top
    // edge has the larger value.
    const auto corners = card.Transform().WorldCorners();
    EXPECT_FLOAT_EQ(UIHelper::GetTopPositionRect(card.Transform()), corners[1].y);
    EXPECT_FLOAT_EQ(UIHelper::GetBottomPositionRect(card.Transform()), corners[0].y);
    EXPECT_GT(UIHelper::GetTopPositionRect(card.Transform()), UIHelper::GetBottomPositionRect(card.Transform()));
}

// Singletons.
class Music final : public BaseSingleton {
public:
    int variables = 0;
    int started = 0;

protected:
    void InitVariablesInSingleton() override { ++variables; }
    void InitSingleton() override { ++started; }
};

TEST(BaseSingletonTest, FirstInstanceSurvivesSceneLoadsAndASecondDestroysItself) {
    SingletonRegistry registry;
    Platform::DI::Container project;
    // The registry is bound before any Music is added, since the singletons register while
    // AddComponent runs.
    project.Bind<SingletonRegistry>().FromInstance(registry);
    Platform::Engine::Application app{540, 960};
    Platform::DI::ComponentInjector injector(project, app);
    Platform::Engine::SceneDefinition empty;
    empty.stages.push_back([](Platform::Engine::Scene&) {});
    app.RegisterScene("Next", empty);

    GameObject& holder = app.ActiveScene().CreateObject("Holder");
    Music& first = holder.AddChild("Music").AddComponent<Music>();
    EXPECT_TRUE(first.IsRegisteredInstance());
    EXPECT_EQ(first.Object().Parent(), nullptr);  // moved to the root
    EXPECT_EQ(&first.Object().GetScene(), &app.PersistentScene());
    EXPECT_EQ(first.FindInstance<Music>(), &first);

    Music& second = app.ActiveScene().CreateObject("Music2").AddComponent<Music>();
    EXPECT_FALSE(second.IsRegisteredInstance());
    EXPECT_EQ(second.variables, 1);  // runs in both cases
    // The duplicate is marked for destruction and not yet gone, which is why its fields can still
    // be read here.
    EXPECT_TRUE(second.Object().IsDestroyPending());

    app.LoadScene("Next");
    app.Step(1.0 / 60.0);
    EXPECT_EQ(app.Find("Music"), &first.Object());
    // Still 1 after the load: the surviving instance is not started again for the new scene.
    EXPECT_EQ(first.started, 1);
    EXPECT_EQ(registry.Find(typeid(Music)), &first);

    int called = 0;
    // The callback is held until the next Step, even though it is queued from the main thread.
    first.AsyncCallInMainThread([&] { ++called; });
    EXPECT_EQ(called, 0);
    app.Step(1.0 / 60.0);
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace Tindrel::Components
