/*
 * Checks that a WeakRef answers its target while the target exists and null once it is freed.
 * Destroy and LoadScene only mark the end, and the following frame does the freeing, so the tests
 * look both before and after Frames(1). Behind each reference is a lifetime id made of a slot
 * index and a generation, which the application counts and reuses.
 */
#include "EngineFixture.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/engine/WeakRef.hpp"

using namespace EngineTest;

namespace {

class Probe : public Component {};

}  // namespace

TEST(WeakRef, AnswersTheTargetUntilItIsFreedThenNothing) {
    // Kept through the end-of-frame destruction, an unload of the scene and a destroyed parent.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*end)(Fixture&, GameObject& object);
    };
    const Case cases[] = {
            {"destroyed", [](Fixture&, GameObject& o) { o.Destroy(); }},
            {"parent destroyed", [](Fixture&, GameObject& o) { o.Parent()->Destroy(); }},
            {"scene unloaded", [](Fixture& f, GameObject&) { f.app.LoadScene("Other"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Registered without content, so that the unload case has a scene to change to.
        f.app.RegisterScene("Other", {});
        // The holder in between gives the second case a parent to destroy without touching the
        // canvas.
        GameObject& object = f.canvas->AddChild("Holder").AddChild("Target");
        Probe& probe = object.AddComponent<Probe>();
        WeakRef<GameObject> weakObject = object;
        WeakRef<Probe> weakProbe = &probe;
        // Converts a reference to the derived type into one to its base; both must then expire
        // together.
        WeakRef<Component> weakBase = weakProbe;
        f.Frames(1);
        EXPECT_EQ(weakObject.Get(), &object);
        EXPECT_EQ(weakBase.Get(), &probe);
        c.end(f, object);
        // Still there while its destruction (or the scene change) is pending.
        EXPECT_EQ(weakProbe.Get(), &probe);
        f.Frames(1);
        EXPECT_EQ(weakObject.Get(), nullptr);
        EXPECT_EQ(weakProbe.Get(), nullptr);
        EXPECT_EQ(weakBase.Get(), nullptr);
        EXPECT_FALSE(weakObject);
    }
}

TEST(WeakRef, ANewcomerInTheSameSlotIsNotTheOldTarget) {
    Fixture f;
    GameObject& first = f.canvas->AddChild("First");
    // Copied by value, because first dangles once the frame has freed the object.
    const LifetimeId oldId = first.Lifetime().id;
    WeakRef<GameObject> weak = first;
    first.Destroy();
    f.Frames(1);
    GameObject& second = f.canvas->AddChild("Second");
    // Slots are reused: the newcomer took the freed one, under a new generation.
    EXPECT_EQ(second.Lifetime().id.index, oldId.index);
    EXPECT_NE(second.Lifetime().id.generation, oldId.generation);
    // The slot is occupied again, so the index alone would match; the differing generation is what
    // keeps the old reference from answering the newcomer.
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(WeakRef<GameObject>(second).Get(), &second);
}

TEST(WeakRef, EmptyAndUnattachedReferencesNameNothing) {
    Fixture f;
    WeakRef<GameObject> none;
    WeakRef<Probe> null = nullptr;
    Probe loose;  // never attached: no identity yet
    // The component exists on the stack, yet the reference is empty, because an identity comes
    // only with attachment.
    WeakRef<Probe> unattached = &loose;
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(null.Get(), nullptr);
    EXPECT_EQ(unattached.Get(), nullptr);
    EXPECT_TRUE(loose.Lifetime().Empty());
}

TEST(WeakRef, EveryObjectAndAttachedComponentHoldsOneIdentityUntilFreed) {
    Fixture f;
    const int before = f.app.Lifetimes().AliveCount();  // the canvas object and its canvas
    GameObject& parent = f.canvas->AddChild("P");
    parent.AddComponent<Probe>();
    parent.AddChild("C").AddComponent<Probe>();
    // Four more: the parent, its probe, the child and the child's probe.
    EXPECT_EQ(f.app.Lifetimes().AliveCount(), before + 4);
    // Destroying the parent must release the child and both probes too, or the count would stay
    // above its start.
    parent.Destroy();
    f.Frames(1);
    EXPECT_EQ(f.app.Lifetimes().AliveCount(), before);
}
