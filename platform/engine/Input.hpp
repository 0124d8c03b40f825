#pragma once
// Keyboard state of the current frame, polled by components in Update: keys pressed this
// frame and the text typed this frame (UTF-8). The back key is Key::Escape (the host maps the
// phone's back button onto it).
#include <string>
#include <vector>

namespace Platform::Engine {

enum class Key { Escape, Enter, Backspace, Space, Tab, Left, Right, Up, Down, Delete, F1, F2, F3, F4, F5, Other };

class Input {
public:
    bool GetKeyDown(Key key) const;
    // Answers GetKeyDown and takes the press away from later readers in this frame: for a
    // component that acts on a key before the others (a frame hook) and owns it when it does.
    bool UseKeyDown(Key key);
    // Text typed this frame, UTF-8.
    const std::string& InputString() const { return _text; }

    // Fed by the host (or a test) before the frame runs; cleared after it.
    void PressKey(Key key) { _keysDown.push_back(key); }
    void AddText(const std::string& utf8) { _text += utf8; }
    void EndFrame() {
        _keysDown.clear();
        _text.clear();
    }

private:
    std::vector<Key> _keysDown;
    std::string _text;
};

}  // namespace Platform::Engine
