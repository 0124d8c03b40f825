#include "platform/engine/Canvas.hpp"
#include "platform/engine/Graphic.hpp"
#include "platform/engine/Input.hpp"
#include "platform/host/AutomationDriver.hpp"
#include "platform/host/Host.hpp"

#include <chrono>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

using namespace Platform;
using namespace Platform::Engine;

namespace {

class Clicks : public Graphic, public IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

// Notes the keys the application saw, with their modifiers.
class KeyRecorder : public Component {
public:
    std::vector<std::pair<Key, unsigned>> seen;
    // GetKeyDown has to match modifiers exactly: if Shift+Tab also answered to mask 0, it would be
    // recorded twice. Only the keys and masks listed here are noticed, so a test with another
    // combination must extend both lists.
    void Update() override {
        for (Key k : {Key::Tab, Key::Enter, Key::F11, Key::Left}) {
            for (unsigned m : {0u, 1u, 2u, 4u, 5u}) {
                if (App().GetInput().GetKeyDown(k, m))
                    seen.emplace_back(k, m);
            }
        }
    }
};

// Takes a known time in every update.
class SlowUpdate : public Component {
public:
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }
};

struct DriverFixture {
    Host::Options options;
    // Declared before the driver, which is built on *host, so that the driver is destroyed first.
    std::unique_ptr<Host::Host> host;
    std::unique_ptr<Host::AutomationDriver> driver;
    Clicks* button = nullptr;

    DriverFixture() {
        options.headless = true;
        host = std::make_unique<Host::Host>(options);
        // ASSERT_TRUE cannot be used in a constructor, because it returns from the function on
        // failure.
        EXPECT_TRUE(host->Init());
        auto& canvas = host->App().ActiveScene().CreateObject("Canvas");
        canvas.AddComponent<Canvas>(Vector2{540, 960}, 0.5f);
        auto& b = canvas.AddChild("Button");
        b.Transform().SetAnchoredPosition({100, 200});
        b.Transform().SetSizeDelta({80, 40});
        button = &b.AddComponent<Clicks>();
        driver = std::make_unique<Host::AutomationDriver>(*host);
    }
    Json::Node Run(const std::string& line) { return Json::Parse(driver->Execute(line)); }
};

}  // namespace

TEST(AutomationDriver, TreeListsObjectsWithScreenRectangles) {
    DriverFixture f;
    auto tree = f.Run("tree");
    ASSERT_TRUE(tree["ok"].AsBool());
    auto objects = tree["objects"];
    // The canvas comes first and its button second, so objects[1] below is the button.
    ASSERT_EQ(objects.Count(), 2u);
    EXPECT_EQ(objects[1]["path"].AsString(), "Canvas/Button");
    EXPECT_TRUE(objects[1]["active"].AsBool());
    // 80x40 centred 100 right and 200 up from the middle of a 540x960 view.
    EXPECT_NEAR(objects[1]["rect"][0].AsFloat(), 270 + 100 - 40, 0.1);
    // The y axis turns over: 200 up from the middle row 480, less half the height, puts the top
    // edge at 260.
    EXPECT_NEAR(objects[1]["rect"][1].AsFloat(), 480 - 200 - 20, 0.1);
    EXPECT_NEAR(objects[1]["rect"][2].AsFloat(), 80, 0.1);
}

TEST(AutomationDriver, ClickAndPointerCommandsReachTheScene) {
    DriverFixture f;
    EXPECT_TRUE(f.Run("click Canvas/Button")["ok"].AsBool());
    EXPECT_EQ(f.button->count, 1);
    // The button's centre on screen: 270 + 100 across and 480 - 200 down. A press and release
    // there make one click, while 10 10 lies outside its rectangle.
    EXPECT_TRUE(f.Run("press 370 280")["ok"].AsBool());
    EXPECT_TRUE(f.Run("release 370 280")["ok"].AsBool());
    EXPECT_EQ(f.button->count, 2);
    EXPECT_TRUE(f.Run("press 10 10")["ok"].AsBool());
    EXPECT_TRUE(f.Run("release 10 10")["ok"].AsBool());
    EXPECT_EQ(f.button->count, 2);
}

TEST(AutomationDriver, KeysWithModifiersReachTheApplicationAndTheWindowKeysDoNot) {
    DriverFixture f;
    auto& recorder = f.host->App().ActiveScene().CreateObject("Keys").AddComponent<KeyRecorder>();
    // Modifier and key names are accepted in either case. All six lines succeed, though two of
    // them do not reach the application.
    for (const char* line : {"key tab", "key shift+tab", "key Alt+Shift+Left", "key f11", "key alt+enter", "key enter"})
        EXPECT_TRUE(f.Run(line)["ok"].AsBool()) << line;
    const std::vector<std::pair<Key, unsigned>> expected = {
            {Key::Tab, ModNone}, {Key::Tab, ModShift}, {Key::Left, ModAlt | ModShift}, {Key::Enter, ModNone}};
    EXPECT_EQ(recorder.seen, expected) << "F11 and Alt+Enter are the window's keys";
    EXPECT_FALSE(f.Run("key super+tab")["ok"].AsBool(true));
    auto window = f.Run("window");
    EXPECT_TRUE(window["ok"].AsBool());
    // A missing field would read as the default true and fail here, so the answer must state false
    // itself.
    EXPECT_FALSE(window["window"].AsBool(true)) << "headless: no window";
    EXPECT_FALSE(window["fullscreen"].AsBool(true));
}

TEST(AutomationDriver, FrameTimesGiveEachFrameAndItsUpdateSinceTheLastCall) {
    DriverFixture f;
    f.host->App().ActiveScene().CreateObject("Slow").AddComponent<SlowUpdate>();
    EXPECT_TRUE(f.Run("frames 3")["ok"].AsBool());
    auto times = f.Run("frametimes");
    ASSERT_TRUE(times["ok"].AsBool());
    ASSERT_EQ(times["ms"].Count(), 3u);
    ASSERT_EQ(times["update"].Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GE(times["update"][i].AsFloat(), 2.9) << "the update sleeps 3 ms";
        EXPECT_GE(times["ms"][i].AsFloat(), times["update"][i].AsFloat()) << "the frame holds its update";
    }
    EXPECT_EQ(f.Run("frametimes")["update"].Count(), 0u) << "taken: the next call starts afresh";
}

TEST(AutomationDriver, ErrorsAnswerALineAndTheDriverGoesOn) {
    DriverFixture f;
    // In turn: an unknown command, an unknown path, a missing argument, arguments that are no
    // numbers, an unknown key and a negative count.
    const std::vector<std::string> bad = {"nonsense",  "click Canvas/Nope", "press 1",
                                          "press a b", "key nokey",         "frames -1"};
    for (const auto& line : bad) {
        auto a = f.Run(line);
        EXPECT_FALSE(a["ok"].AsBool(true)) << line;
        EXPECT_FALSE(a["error"].AsString().empty()) << line;
    }
    auto frames = f.Run("frames 3");
    EXPECT_TRUE(frames["ok"].AsBool());
    // Exactly 3, so the refused commands ran no frames.
    EXPECT_EQ(frames["frame"].AsInt(), 3);

    std::istringstream in("frames 2\nquit\nframes 5\n");
    std::ostringstream out;
    f.driver->RunBlocking(in, out);
    // The 3 frames from before and the 2 from the input make 5; the line after quit would have
    // made it 10.
    EXPECT_EQ(f.host->App().GetTime().frameCount, 5);  // nothing runs after quit
}
