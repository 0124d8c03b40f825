/*
 * Steps coroutine routines frame by frame and compares the log they write with the expected order.
 * StartRoutine runs a body up to its first co_await at once; after that each Frames call lets
 * waiting routines check their condition and go on. Runner's log shows how far a routine got, and
 * the "cleaned" entry shows that its locals were destroyed.
 */
#include "EngineFixture.hpp"

using namespace EngineTest;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Waits() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("next frame");
        co_await Seconds{0.5f};
        log.push_back("half second");
        // The lambda holds this, so the routine must not outlive its component.
        co_await Until{[this] { return flag; }};
        log.push_back("flag");
        co_await Child();
        log.push_back("after child");
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child end");
    }
    // The caller's counter is held by reference and must live as long as the routine does.
    Routine Forever(int& counter) {
        // The loop has no exit, so this destructor can run only when the coroutine itself is
        // destroyed.
        struct Guard {
            std::vector<std::string>& log;
            ~Guard() { log.push_back("cleaned"); }
        } guard{log};
        for (;;) {
            ++counter;
            co_await NextFrame{};
        }
    }
};

}  // namespace

TEST(Routine, WaitsForFramesSecondsConditionsAndNestedRoutines) {
    Fixture f;
    auto& r = f.canvas->AddChild("R").AddComponent<Runner>();
    r.StartRoutine(r.Waits());
    EXPECT_EQ(r.log, (std::vector<std::string>{"start"}));
    f.Frames(1);
    EXPECT_EQ(r.log.back(), "next frame");
    // The wait needs 30 frames of 1/60 s; after 29 only about 0.483 s have passed.
    f.Frames(29, 1.0 / 60);  // 29/60 s: not yet half a second
    EXPECT_EQ(r.log.back(), "next frame");
    f.Frames(1);
    EXPECT_EQ(r.log.back(), "half second");
    f.Frames(3);
    EXPECT_EQ(r.log.back(), "half second");
    r.flag = true;
    // A single frame logs both "flag" and "child", as the nested routine starts within the same
    // step.
    f.Frames(1);
    EXPECT_EQ(r.log.back(), "child");
    // The child's end resumes its parent without a further frame, so two entries arrive together.
    f.Frames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"start", "next frame", "half second", "flag", "child", "child end",
                                               "after child"}));
    EXPECT_FALSE(r.HasRoutines());
}

TEST(Routine, StopsWhenTheComponentIsDisabledOrDestroyed) {
    Fixture f;
    GameObject& o = f.canvas->AddChild("R");
    auto& r = o.AddComponent<Runner>();
    int counter = 0;
    r.StartRoutine(r.Forever(counter));
    f.Frames(3);
    // One count comes from StartRoutine itself and three from the frames.
    EXPECT_EQ(counter, 4);
    o.SetActive(false);
    // Deactivating destroys the routine immediately; no frame has to pass.
    EXPECT_EQ(r.log, (std::vector<std::string>{"cleaned"}));
    f.Frames(3);
    EXPECT_EQ(counter, 4);

    o.SetActive(true);
    auto id = r.StartRoutine(r.Forever(counter));
    EXPECT_TRUE(r.IsRoutineRunning(id));
    r.StopRoutine(id);
    EXPECT_FALSE(r.IsRoutineRunning(id));
    EXPECT_EQ(r.log.size(), 2u);

    r.StartRoutine(r.Forever(counter));
    o.Destroy();
    f.Frames(1);
    // The component is gone; its routine's locals were cleaned up with it (no leak under ASan).
}

TEST(Routine, SecondsFollowTheGameClockWhichStandsStillWhilePaused) {
    Fixture f;
    auto& r = f.canvas->AddChild("R").AddComponent<Runner>();
    r.flag = true;
    r.StartRoutine(r.Waits());
    f.Frames(1);
    f.app.SetPaused(true);
    f.Frames(120);
    EXPECT_EQ(r.log.back(), "next frame");
    f.app.SetPaused(false);
    f.Frames(31);
    // The flag is already true, so the routine may run on past "half second"; only leaving "next
    // frame" is checked.
    EXPECT_NE(r.log.back(), "next frame");
}
