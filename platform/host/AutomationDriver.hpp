#pragma once
// The automation driver: a test-only line protocol, off unless --automation is given. One
// command per line on stdin, one JSON object per line on stdout ({"ok":true,...} or
// {"ok":false,"error":"..."}). Built-in commands drive input and frames; the composition root
// adds its own (preferences, records, the clock).
#include "platform/json/Json.hpp"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Host {

class Host;

class AutomationDriver {
public:
    // Handlers get the words after the command name and the raw rest of the line; they fill
    // `answer` (an object, "ok" is added) or throw std::runtime_error for an error answer.
    using Handler =
            std::function<void(const std::vector<std::string>& args, const std::string& rest, Json::Node& answer)>;

    explicit AutomationDriver(Host& host);

    void AddCommand(const std::string& name, const std::string& usage, Handler handler);
    // The text an object shows, if any (set by whoever knows the text components).
    void SetTextReader(std::function<std::optional<std::string>(const Engine::GameObject&)> reader) {
        _textOf = std::move(reader);
    }
    // What a game object says about its state for a script (a card's pack and lock state, a
    // day cell's day), if anything; shown as "state" in the tree.
    void SetStateReader(std::function<std::optional<std::string>(const Engine::GameObject&)> reader) {
        _stateOf = std::move(reader);
    }
    // Runs one command line and returns its answer line (without the line feed).
    std::string Execute(const std::string& line);
    // Headless: reads commands until "quit" or end of input; frames advance only on commands.
    void RunBlocking(std::istream& in, std::ostream& out);
    // The same over a file descriptor (standard input), waking every 100 ms so that the host's
    // quit (SIGTERM, SIGINT) ends the wait.
    void RunBlocking(int fd, std::ostream& out);
    // Windowed: handles whatever complete lines wait on standard input, without blocking.
    void PollStdin(std::ostream& out);
    bool QuitRequested() const { return _quit; }

private:
    void AddBuiltins();
    Json::Node Tree() const;
    void Frames(int n);
    // Reads what waits on `fd` and runs every complete line; false at the end of input.
    bool ReadAndExecute(int fd, std::ostream& out);

    Host& _host;
    struct Command {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Command> _commands;
    std::function<std::optional<std::string>(const Engine::GameObject&)> _textOf;
    std::function<std::optional<std::string>(const Engine::GameObject&)> _stateOf;
    std::string _stdinBuffer;
    bool _quit = false;
};

}  // namespace Platform::Host
