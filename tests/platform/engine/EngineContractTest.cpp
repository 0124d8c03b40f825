// The engine's contract points: misuse fails a check (aborts in the tests and debug builds; a
// release build logs it with file and line and refuses the change).
#include "EngineFixture.hpp"

#include "platform/engine/Routine.hpp"

using namespace EngineTest;

namespace {

// Moves its object (to the scene's roots, or to the end of its siblings) from a hook that its
// parent runs while walking its children.
class Mover : public Component {
public:
    enum class When { Enable, Resize };
    enum class How { Reparent, Reorder };
    Mover(When when, How how) : _when(when), _how(how) {}

protected:
    void OnEnable() override {
        if (_when == When::Enable)
            Move();
    }
    void OnRectTransformDimensionsChange() override {
        if (_when == When::Resize)
            Move();
    }

private:
    void Move() {
        if (_how == How::Reparent) {
            Object().SetParent(nullptr);
        } else {
            Object().SetAsLastSibling();
        }
    }
    When _when;
    How _how;
};

class Idle : public Component {};

Routine Wait() { co_await NextFrame{}; }

}  // namespace

TEST(EngineContractDeathTest, ChildrenTakenOutOrReorderedWhileTheirParentWalksThemFailACheck) {
    for (Mover::How how : {Mover::How::Reparent, Mover::How::Reorder}) {
        SCOPED_TRACE(how == Mover::How::Reparent ? "reparent" : "reorder");
        EXPECT_DEATH(
                {
                    Fixture f;
                    GameObject& parent = f.canvas->AddChild("P");
                    parent.SetActive(false);
                    parent.AddChild("A").AddComponent<Mover>(Mover::When::Enable, how);
                    parent.AddChild("B");
                    parent.SetActive(true);
                },
                "check failed at GameObject.cpp:[0-9]+: .*walks its children");
        EXPECT_DEATH(
                {
                    Fixture f;
                    GameObject& parent = f.Box(*f.canvas, "P", {0, 0}, {100, 100});
                    parent.AddChild("A").AddComponent<Mover>(Mover::When::Resize, how);
                    parent.AddChild("B");
                    parent.Transform().SetSizeDelta({200, 200});
                },
                "check failed at GameObject.cpp:[0-9]+: .*walks its children");
    }
}

TEST(EngineContract, OutsideAWalkChildrenMoveFreely) {
    // The same moves, made from a frame's update rather than a walk over the parent's children.
    Fixture f;
    GameObject& parent = f.canvas->AddChild("P");
    GameObject& a = parent.AddChild("A");
    parent.AddChild("B");
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetParent(nullptr);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST(EngineContractDeathTest, AComponentOnNoObjectCannotStartARoutine) {
    Idle loose;  // constructed by hand, never attached
    EXPECT_DEATH(loose.StartRoutine(Wait()), "check failed at Component.cpp:[0-9]+: .*on no object");
}
