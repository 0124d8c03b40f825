/*
 * Checks how queued pointer input turns into events on canvas objects: what a raycast hits, and
 * who then hears enter, exit, down, up, click and drag. Each test places boxes under the fixture's
 * canvas; a Solid makes a box something the ray can hit, while a box without one can still hear
 * events as an ancestor of the hit. Input is queued in screen pixels and handled in order when a
 * frame is stepped. Listener components append to a string log, which most tests compare with the
 * full expected sequence.
 */
#include "EngineFixture.hpp"

#include "platform/engine/CanvasGroup.hpp"

using namespace EngineTest;

namespace {

// Logs every pointer event it hears, tagged with its object's name.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // With passClickUp set, the listener hands each click on to its parent after logging it;
    // otherwise the click ends here.
    explicit Listener(std::vector<std::string>& log, bool passClickUp = false) : _log(log), _passClickUp(passClickUp) {}
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData& e) override {
        Log("click");
        // Passing on comes after the logging, so the child's click stands before the parent's in
        // the log.
        if (_passClickUp)
            EventSystem::PassClickToParent(Object(), e);
    }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }

private:
    void Log(const char* what) { _log.push_back(Object().Name() + "." + what); }
    std::vector<std::string>& _log;
    bool _passClickUp;
};

// Logs bare event names without the object's name, so a log stays clear only while one of these
// writes to it. It handles no press or click, only the drag events.
class DragListener : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragListener(std::vector<std::string>& log) : _log(log) {}
    void OnBeginDrag(PointerEventData&) override { _log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { _log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { _log.push_back("end"); }

private:
    std::vector<std::string>& _log;
};

}  // namespace

TEST(EventSystem, RaycastPicksTheLastDrawnTargetAndSkipsNonTargetsAndBlockingGroups) {
    Fixture f;
    GameObject& under = f.Box(*f.canvas, "Under", {0, 0}, {100, 100});
    under.AddComponent<Solid>();
    GameObject& over = f.Box(*f.canvas, "Over", {0, 0}, {100, 100});
    over.AddComponent<Solid>();
    // Both boxes cover this point; the later sibling is drawn last and wins.
    EXPECT_EQ(f.app.Events().Raycast(Fixture::Px({0, 0})), &over);

    over.GetComponent<Solid>()->SetRaycastTarget(false);
    EXPECT_EQ(f.app.Events().Raycast(Fixture::Px({0, 0})), &under);

    over.GetComponent<Solid>()->SetRaycastTarget(true);
    auto& group = over.AddComponent<CanvasGroup>();
    // The graphic is a raycast target again, but its group now lets the ray through, so the box
    // below is hit.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(f.app.Events().Raycast(Fixture::Px({0, 0})), &under);

    over.SetActive(false);
    // Blocking is back on, which leaves the inactive object as the only reason for the ray to
    // pass.
    group.SetBlocksRaycasts(true);
    EXPECT_EQ(f.app.Events().Raycast(Fixture::Px({0, 0})), &under);
    // The boxes reach 50 units from the centre, so a point at 200 hits nothing, and the canvas
    // itself does not count as a hit.
    EXPECT_EQ(f.app.Events().Raycast(Fixture::Px({200, 0})), nullptr);
}

TEST(EventSystem, ClickGoesToTheFirstHandlerUpwardsAndCanBeHandedToTheParent) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& button = f.Box(*f.canvas, "Button", {0, 0}, {100, 40});
    button.AddComponent<Listener>(log);
    GameObject& face = f.Box(button, "Face", {0, 0}, {100, 40});
    face.AddComponent<Solid>();
    face.AddComponent<Listener>(log, true);
    GameObject& label = f.Box(face, "Label", {0, 0}, {50, 20});
    label.AddComponent<Solid>();  // a child without handlers: events go to Face

    f.app.QueuePointerDown(Fixture::Px({0, 0}));
    f.app.QueuePointerUp(Fixture::Px({0, 0}));
    f.Frames(1);
    // The ray hits Label, and events look upwards from there. Enter reaches each listening
    // ancestor, innermost first. Down and up stop at Face, the first handler, and so would the
    // click if Face did not pass it on; that is why Button has a click but no down.
    EXPECT_EQ(log, (std::vector<std::string>{"Face.enter", "Button.enter", "Face.down", "Face.up", "Face.click",
                                             "Button.click"}));
}

TEST(EventSystem, NoClickWhenReleasedElsewhereOrInsideANonInteractableGroup) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& a = f.Box(*f.canvas, "A", {-100, 0}, {50, 50});
    a.AddComponent<Solid>();
    a.AddComponent<Listener>(log);
    f.app.QueuePointerDown(Fixture::Px({-100, 0}));
    // A spans -125 to -75, so the release at 100 is outside it. The up still goes to the object
    // that was pressed, while a click needs the release to be over it as well.
    f.app.QueuePointerUp(Fixture::Px({100, 0}));
    f.Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.up"), 1);

    log.clear();
    // The group stops the press itself, not just the click, so the down is missing too even though
    // press and release are both over A.
    a.AddComponent<CanvasGroup>().SetInteractable(false);
    f.app.QueuePointerDown(Fixture::Px({-100, 0}));
    f.app.QueuePointerUp(Fixture::Px({-100, 0}));
    f.Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.down"), 0);
}

TEST(EventSystem, EnterAndExitKeepFiringWhileDraggingAcrossTargets) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& panel = f.Box(*f.canvas, "Panel", {0, 0}, {400, 100});
    panel.AddComponent<Solid>();
    for (int i = 0; i < 3; ++i) {
        // The tiles are centred at -120, 0 and 120 and are 60 wide, so they span -150 to -90, -30
        // to 30 and 90 to 150. The first move, to -60, falls in the gap between the first two.
        GameObject& tile = f.Box(panel, "T" + std::to_string(i), {-120.0f + 120 * i, 0}, {60, 60});
        tile.AddComponent<Solid>();
        tile.AddComponent<Listener>(log);
    }
    f.app.QueuePointerDown(Fixture::Px({-120, 0}));
    f.app.QueuePointerMove(Fixture::Px({-60, 0}));  // between tiles, over the panel
    f.app.QueuePointerMove(Fixture::Px({0, 0}));
    f.app.QueuePointerMove(Fixture::Px({120, 0}));
    f.app.QueuePointerMove(Fixture::Px({0, 0}));
    f.app.QueuePointerUp(Fixture::Px({0, 0}));
    f.Frames(1);
    // The press stays with T0: it gets the up although the pointer is over T1 by then, and with
    // press and release on different tiles nobody gets a click. The panel has no listener, so
    // crossing it only shows as T0.exit.
    EXPECT_EQ(log, (std::vector<std::string>{"T0.enter", "T0.down", "T0.exit", "T1.enter", "T1.exit", "T2.enter",
                                             "T2.exit", "T1.enter", "T0.up"}));
}

TEST(EventSystem, ADragTakenByAParentCancelsTheChildsClick) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& scroll = f.Box(*f.canvas, "Scroll", {0, 0}, {300, 300});
    scroll.AddComponent<Solid>();
    // Item handles no drag events, so a drag that starts on it goes up to this object.
    scroll.AddComponent<DragListener>(log);
    GameObject& item = f.Box(scroll, "Item", {0, 0}, {100, 100});
    item.AddComponent<Solid>();
    item.AddComponent<Listener>(log);
    f.app.QueuePointerDown(Fixture::Px({0, 0}));
    f.app.QueuePointerMove(Fixture::Px({0, 5}));   // under the threshold
    f.app.QueuePointerMove(Fixture::Px({0, 30}));  // drag begins
    f.app.QueuePointerUp(Fixture::Px({0, 30}));
    f.Frames(1);
    // The long move gives three entries: the drag begins, Item gets its up early because its press
    // is cancelled, and then the first drag event follows. The release adds only "end", with no
    // second up and no click.
    EXPECT_EQ(log, (std::vector<std::string>{"Item.enter", "Item.down", "begin", "Item.up", "drag", "end"}));
}

TEST(EventSystem, DestroyedObjectsAreForgotten) {
    std::vector<std::string> log;  // outlives the application, whose teardown logs
    Fixture f;
    GameObject& a = f.Box(*f.canvas, "A", {0, 0}, {50, 50});
    a.AddComponent<Solid>();
    a.AddComponent<Listener>(log);
    f.app.QueuePointerDown(Fixture::Px({0, 0}));
    f.Frames(1);
    // Destroyed between press and release, while it is still the pressed object. The next frame
    // frees it, so the release arrives with its target gone.
    a.Destroy();
    f.Frames(1);
    f.app.QueuePointerUp(Fixture::Px({0, 0}));
    f.Frames(1);  // must not touch the freed object
    EXPECT_EQ(f.app.Events().Pointer().pointerPress, nullptr);
}

TEST(EventSystem, ADragBeginsOnceThePointerHasMovedTheThresholdAndNotBefore) {
    // Distances straight from the press, in screen pixels; the threshold itself counts.
    struct Case {
        float threshold;
        Vector2 move;
        bool begins;
    };
    // The distance is the straight line: 6 and 8 give 10, while 6 and 7.9 give about 9.92; 15 and
    // 20 give 25, while 15 and 19.9 give about 24.92. The last row repeats the move that is enough
    // at 10 to show that the threshold set for the case is the one used.
    const Case cases[] = {
            {10, {6, 8}, true},      // exactly 10
            {10, {6, 7.9f}, false},  // just short
            {10, {0, -10}, true},    // straight down, exactly 10
            {25, {15, 20}, true},    // exactly 25
            {25, {15, 19.9f}, false}, {25, {6, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " px, moved " << c.move.x << "," << c.move.y);
        std::vector<std::string> log;  // outlives the application, whose teardown logs
        Fixture f;
        f.app.Events().SetDragThreshold(c.threshold);
        GameObject& area = f.Box(*f.canvas, "Area", {0, 0}, {300, 300});
        area.AddComponent<Solid>();
        area.AddComponent<DragListener>(log);
        const Vector2 press = Fixture::Px({0, 0});
        f.app.QueuePointerDown(press);
        // The move is added in pixels to a press already in pixels, so it does not go through Px
        // and its y is not flipped.
        f.app.QueuePointerMove({press.x + c.move.x, press.y + c.move.y});
        f.Frames(1);
        EXPECT_EQ(f.app.Events().Pointer().dragging, c.begins);
        // The move that reaches the threshold gives both the begin and a first drag. No release is
        // queued, so "end" is not expected.
        const std::vector<std::string> expected =
                c.begins ? std::vector<std::string>{"begin", "drag"} : std::vector<std::string>{};
        EXPECT_EQ(log, expected);
    }
}
