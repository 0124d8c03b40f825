/*
 * Turns text command lines into calls on the host and answers each with one line of JSON. A table
 * from name to handler, filled with the built-ins at construction and open to further entries, is
 * searched by Execute, which turns an exception from a handler into an error answer. Handlers that
 * feed input queue an event and then run a frame, so the application gets to process it before the
 * answer goes out. Three readers supply the lines: one over a stream and two over a descriptor,
 * which share a buffer for lines that have not fully arrived.
 */
#include "platform/host/AutomationDriver.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/Application.hpp"
#include "platform/host/Host.hpp"

#include <poll.h>
#include <cerrno>
#include <unistd.h>

#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace Platform::Host {

using Engine::GameObject;
using Engine::Vector2;

namespace {

// Splits at runs of whitespace, so doubled spaces give no empty words: "10  20" yields "10" and
// "20", and an empty text yields an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

float Number(const std::vector<std::string>& args, std::size_t i) {
    if (i >= args.size())
        throw std::runtime_error("missing number");
    try {
        std::size_t used = 0;
        float v = std::stof(args[i], &used);
        // stof stops quietly at the first character it can't use, so the whole word must have been
        // consumed: "12px" converts to 12 with used = 2 of 4 characters and is refused.
        if (used != args[i].size())
            throw std::runtime_error("");
        return v;
    } catch (const std::exception&) {
        // Also catches the empty error thrown just above, so a bad word, a trailing rest and a
        // value out of float's range all give the same message.
        throw std::runtime_error("not a number: '" + args[i] + "'");
    }
}

std::optional<Engine::Key> KeyByName(const std::string& name) {
    static const std::map<std::string, Engine::Key> keys = {
            {"escape", Engine::Key::Escape},
            {"back", Engine::Key::Escape},
            {"enter", Engine::Key::Enter},
            {"return", Engine::Key::Enter},
            {"backspace", Engine::Key::Backspace},
            {"space", Engine::Key::Space},
            {"tab", Engine::Key::Tab},
            {"left", Engine::Key::Left},
            {"right", Engine::Key::Right},
            {"up", Engine::Key::Up},
            {"down", Engine::Key::Down},
            {"delete", Engine::Key::Delete},
            {"f1", Engine::Key::F1},
            {"f2", Engine::Key::F2},
            {"f3", Engine::Key::F3},
            {"f4", Engine::Key::F4},
            {"f5", Engine::Key::F5},
            {"f11", Engine::Key::F11},
            {"home", Engine::Key::Home},
            {"end", Engine::Key::End},
    };
    // The table holds lower-case names only, so the name is folded first; "Enter" and "ENTER" find
    // the same key.
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = keys.find(lower);
    if (it == keys.end())
        return std::nullopt;
    return it->second;
}

struct KeyChord {
    Engine::Key key;
    unsigned modifiers;
};

// "tab", "shift+tab", "alt+enter", "ctrl+shift+left".
std::optional<KeyChord> ChordByName(const std::string& name) {
    unsigned modifiers = Engine::ModNone;
    std::string rest = name;
    // Takes one modifier off the front per pass: "ctrl+shift+left" leaves "shift+left", then
    // "left". A plus at the very end doesn't count as a separator, so "shift+" goes to the key
    // look-up as it stands and is refused there.
    for (auto plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
        std::string mod = rest.substr(0, plus);
        for (char& c : mod)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (mod == "shift")
            modifiers |= Engine::ModShift;
        else if (mod == "ctrl")
            modifiers |= Engine::ModCtrl;
        else if (mod == "alt")
            modifiers |= Engine::ModAlt;
        else
            return std::nullopt;
        rest = rest.substr(plus + 1);
    }
    auto key = KeyByName(rest);
    if (!key)
        return std::nullopt;
    return KeyChord{*key, modifiers};
}

// Leaves out the placement's fullscreen flag; the window command reports that once, beside the two
// placements.
Json::Node PlacementNode(const WindowPlacement& p) {
    Json::Node n = Json::Node::Object();
    n.Set("x", Json::Node::Integer(p.x));
    n.Set("y", Json::Node::Integer(p.y));
    n.Set("width", Json::Node::Integer(p.width));
    n.Set("height", Json::Node::Integer(p.height));
    return n;
}

}  // namespace

AutomationDriver::AutomationDriver(Host& host) : _host(host) { AddBuiltins(); }

void AutomationDriver::AddCommand(const std::string& name, const std::string& usage, Handler handler) {
    // Assigning through the index means that a later command of the same name replaces the earlier
    // one, built-ins included.
    _commands[name] = {usage, std::move(handler)};
}

void AutomationDriver::Frames(int n) {
    // Quitting is checked before each frame, so fewer than n frames may run once a quit is under
    // way.
    for (int i = 0; i < n && !_host.Quitting(); ++i)
        _host.RunFrame();
}

Json::Node AutomationDriver::Tree() const {
    auto& app = _host.App();
    const auto& cam = app.MainCamera();
    Json::Node list = Json::Node::Array();
    // An explicit stack gives a depth-first walk. It is empty again before the next root is
    // pushed, so one stack serves both scenes.
    std::vector<GameObject*> stack;
    for (auto* scene : {&app.ActiveScene(), &app.PersistentScene()}) {
        for (auto& root : scene->Roots()) {
            stack.push_back(root.get());
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                Json::Node item = Json::Node::Object();
                item.Set("path", Json::Node::String(o->Path()));
                item.Set("active", Json::Node::Boolean(o->ActiveInHierarchy()));
                Engine::Rect r = o->Transform().WorldBounds();
                // World y grows upwards, so the top edge is r.y + r.height. The corner is
                // converted to screen coordinates, while width and height only need scaling by the
                // pixels per unit.
                Vector2 topLeft = cam.WorldToScreen({r.x, r.y + r.height});
                float ppu = cam.PixelsPerUnit();
                Json::Node rect = Json::Node::Array();
                for (float v : {topLeft.x, topLeft.y, r.width * ppu, r.height * ppu}) {
                    // Rounds to a tenth of a pixel: 12.34 becomes 123.4, then 123, then 12.3.
                    rect.Append(Json::Node::Float(std::round(v * 10) / 10));
                }
                item.Set("rect", rect);
                if (_textOf) {
                    if (auto text = _textOf(*o))
                        item.Set("text", Json::Node::String(*text));
                }
                if (_stateOf) {
                    if (auto state = _stateOf(*o))
                        item.Set("state", Json::Node::String(*state));
                }
                list.Append(item);
                const auto& children = o->Children();
                // Children go on the stack last to first, so the first child is popped next and
                // the list keeps parent-before-child order. The test decrements after comparing,
                // which lets the unsigned index cover 0: three children give 2, 1, 0.
                for (std::size_t i = children.size(); i-- > 0;)
                    stack.push_back(children[i].get());
            }
        }
    }
    return list;
}

// Each handler captures this driver's address, so the table serves only the object it was filled
// in.
void AutomationDriver::AddBuiltins() {
    AddCommand("help", "help", [this](auto&, auto&, Json::Node& a) {
        Json::Node list = Json::Node::Array();
        // Reads the table when asked, so commands added after construction are listed too, sorted
        // by name.
        for (const auto& [name, c] : _commands)
            list.Append(Json::Node::String(c.usage));
        a.Set("commands", list);
    });
    AddCommand("tree", "tree", [this](auto&, auto&, Json::Node& a) { a.Set("objects", Tree()); });
    AddCommand("press", "press X Y", [this](const auto& args, auto&, Json::Node&) {
        // Both numbers are parsed before anything is queued, so a bad argument leaves the input
        // untouched and runs no frame. The coordinates are the screen pixels that tree reports in
        // "rect".
        _host.App().QueuePointerDown({Number(args, 0), Number(args, 1)});
        Frames(1);
    });
    AddCommand("move", "move X Y", [this](const auto& args, auto&, Json::Node&) {
        _host.App().QueuePointerMove({Number(args, 0), Number(args, 1)});
        Frames(1);
    });
    AddCommand("release", "release X Y", [this](const auto& args, auto&, Json::Node&) {
        _host.App().QueuePointerUp({Number(args, 0), Number(args, 1)});
        Frames(1);
    });
    AddCommand("click", "click PATH", [this](const auto&, const std::string& rest, Json::Node& a) {
        // The raw rest is used instead of the split words, so a path may contain spaces.
        GameObject* o = _host.App().Find(rest);
        if (!o)
            throw std::runtime_error("no object at '" + rest + "'");
        if (!o->ActiveInHierarchy())
            throw std::runtime_error("'" + rest + "' is not active");
        Engine::Rect r = o->Transform().WorldBounds();
        // Worked out once, before the press: the release goes to the same point even if the object
        // moves during the frame between them.
        Vector2 p = _host.App().MainCamera().WorldToScreen(r.Center());
        _host.App().QueuePointerDown(p);
        Frames(1);
        _host.App().QueuePointerUp(p);
        Frames(1);
        Json::Node at = Json::Node::Array();
        at.Append(Json::Node::Float(p.x));
        at.Append(Json::Node::Float(p.y));
        a.Set("at", at);
    });
    AddCommand("key", "key [shift+|ctrl+|alt+]NAME", [this](const auto& args, auto&, Json::Node&) {
        if (args.empty())
            throw std::runtime_error("missing key name");
        auto chord = ChordByName(args[0]);
        if (!chord)
            throw std::runtime_error("unknown key '" + args[0] + "'");
        // Goes through the host and not straight to the application's input, so F11 and Alt+Enter
        // switch fullscreen just as they do from the keyboard.
        _host.PressKey(chord->key, chord->modifiers);
        Frames(1);
    });
    AddCommand("window", "window", [this](auto&, auto&, Json::Node& a) {
        Host::WindowState w = _host.Window();
        a.Set("window", Json::Node::Boolean(w.window));
        a.Set("fullscreen", Json::Node::Boolean(w.fullscreen));
        a.Set("current", PlacementNode(w.current));
        a.Set("windowed", PlacementNode(w.windowed));
        a.Set("pixelWidth", Json::Node::Integer(w.pixelWidth));
        a.Set("pixelHeight", Json::Node::Integer(w.pixelHeight));
    });
    AddCommand("text", "text UTF8", [this](auto&, const std::string& rest, Json::Node&) {
        // Spaces inside the text survive because the raw rest is passed on; those at the end were
        // already trimmed by Execute.
        _host.App().GetInput().AddText(rest);
        Frames(1);
    });
    AddCommand("frames", "frames N", [this](const auto& args, auto&, Json::Node& a) {
        float n = Number(args, 0);
        if (n < 0 || n > 1e6f)
            throw std::runtime_error("frame count out of range");
        // The fraction is dropped, so 2.7 runs two frames. The answer carries the application's
        // own frame count, not the number asked for.
        Frames(static_cast<int>(n));
        a.Set("frame", Json::Node::Integer(_host.App().GetTime().frameCount));
    });
    // "ms": each frame's wall time since the last call; "update": the same frames' update alone.
    AddCommand("frametimes", "frametimes", [this](auto&, auto&, Json::Node& a) {
        Json::Node list = Json::Node::Array();
        for (float ms : _host.TakeFrameTimes())
            list.Append(Json::Node::Float(std::round(ms * 1000) / 1000));
        a.Set("ms", list);
        // RunFrame adds to both lists together, so taking both in one command keeps them aligned:
        // entry i of each belongs to the same frame.
        Json::Node update = Json::Node::Array();
        for (float ms : _host.TakeUpdateTimes())
            update.Append(Json::Node::Float(std::round(ms * 1000) / 1000));
        a.Set("update", update);
    });
    AddCommand("screenshot", "screenshot PATH", [this](auto&, const std::string& rest, Json::Node&) {
        if (rest.empty())
            throw std::runtime_error("missing path");
        if (!_host.SaveScreenshot(rest))
            throw std::runtime_error("could not save '" + rest + "'");
    });
    AddCommand("quit", "quit", [this](auto&, auto&, Json::Node&) {
        // Both are needed: the stream reader looks only at this flag, while the host's own loop
        // looks at the request. The answer to quit is still written, since the readers test the
        // flag after that.
        _quit = true;
        _host.RequestQuit();
    });
}

std::string AutomationDriver::Execute(const std::string& line) {
    std::string trimmed = line;
    // Drops the carriage return of a CRLF line end along with trailing spaces. Leading spaces
    // stay, so such a line is looked up under an empty name.
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' '))
        trimmed.pop_back();
    auto space = trimmed.find(' ');
    // Without a space the position is npos and substr takes the whole line. "click Menu/Play
    // Button" splits into "click" and "Menu/Play Button".
    std::string name = trimmed.substr(0, space);
    std::string rest = space == std::string::npos ? "" : trimmed.substr(space + 1);
    Json::Node answer = Json::Node::Object();
    auto it = _commands.find(name);
    if (it == _commands.end()) {
        answer.Set("ok", Json::Node::Boolean(false));
        answer.Set("error", Json::Node::String("unknown command '" + name + "' (try help)"));
        return answer.ToString();
    }
    // Kept apart from the answer until the handler returns, so one that throws halfway leaves none
    // of its fields in the error answer.
    Json::Node body = Json::Node::Object();
    try {
        it->second.handler(Words(rest), rest, body);
    } catch (const std::exception& e) {
        answer.Set("ok", Json::Node::Boolean(false));
        answer.Set("error", Json::Node::String(std::string(e.what()) + " (usage: " + it->second.usage + ")"));
        return answer.ToString();
    }
    answer.Set("ok", Json::Node::Boolean(true));
    for (const auto& m : body.Members())
        answer.Set(m.key, m.value);
    return answer.ToString();
}

void AutomationDriver::RunBlocking(std::istream& in, std::ostream& out) {
    for (std::string line; !_quit && std::getline(in, line);) {
        if (line.empty())
            continue;
        // Flushed per line because a script at the other end of a pipe waits for this answer
        // before sending its next command.
        out << Execute(line) << '\n' << std::flush;
    }
}

void AutomationDriver::RunBlocking(int fd, std::ostream& out) {
    // Waits in short slices rather than for ever, so a quit signal ends the run at once.
    constexpr int WaitMs = 100;
    while (!_quit && !_host.Quitting()) {
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, WaitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        if (!ReadAndExecute(fd, out))
            break;
    }
}

bool AutomationDriver::ReadAndExecute(int fd, std::ostream& out) {
    char buf[4096];
    ssize_t n = ::read(fd, buf, sizeof buf);
    // An interrupted read isn't the end of input; reporting true lets the caller check for a quit
    // and try again.
    if (n < 0 && errno == EINTR)
        return true;
    // A last line without a line feed stays in the buffer and is not run.
    if (n <= 0)
        return false;  // end of input
    _stdinBuffer.append(buf, static_cast<std::size_t>(n));
    for (auto nl = _stdinBuffer.find('\n'); nl != std::string::npos && !_quit; nl = _stdinBuffer.find('\n')) {
        std::string line = _stdinBuffer.substr(0, nl);
        // Removed before it runs, so a poll made from inside the command can't run the same line
        // twice. With "tree\nfra" in the buffer, tree runs and "fra" waits for the rest of its
        // line.
        _stdinBuffer.erase(0, nl + 1);
        if (!line.empty())
            out << Execute(line) << '\n' << std::flush;
    }
    return true;
}

void AutomationDriver::PollStdin(std::ostream& out) {
    pollfd fd{0, POLLIN, 0};
    // A zero timeout makes poll return at once. A closed pipe may report only POLLHUP, so that bit
    // also leads to a read, which then finds the end of input and leaves the loop.
    while (!_quit && ::poll(&fd, 1, 0) > 0 && (fd.revents & (POLLIN | POLLHUP))) {
        if (!ReadAndExecute(0, out))
            break;
    }
}

}  // namespace Platform::Host
