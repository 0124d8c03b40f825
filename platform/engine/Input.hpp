#pragma once
// Keyboard state of the current frame, polled by components in Update: keys pressed this
// frame (with the modifier keys held at the press) and the text typed this frame (UTF-8). The
// back key is Key::Escape (the host maps the phone's back button onto it).
#include <string>
#include <vector>

namespace Platform::Engine {

enum class Key {
    Escape,
    Enter,
    Backspace,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Delete,
    F1,
    F2,
    F3,
    F4,
    F5,
    F11,
    Home,
    End,
    Other
};

// Modifier keys held when a key went down, as bits.
enum KeyModifier : unsigned { ModNone = 0, ModShift = 1, ModCtrl = 2, ModAlt = 4 };

class Input {
public:
    // Whether the key went down this frame, whatever modifiers were held.
    bool GetKeyDown(Key key) const;
    // Whether the key went down this frame with exactly these modifiers held.
    bool GetKeyDown(Key key, unsigned modifiers) const;
    // Answers GetKeyDown and takes the press away from later readers in this frame: for a
    // component that acts on a key before the others (a frame hook) and owns it when it does.
    bool UseKeyDown(Key key);
    // The same for a press with exactly these modifiers; other presses of the key stay.
    bool UseKeyDown(Key key, unsigned modifiers);
    // Takes every press and the typed text of this frame away from later readers: for a layer
    // over everything (a full-screen ad) that owns the keyboard while it is up.
    void UseAll() {
        _keysDown.clear();
        _text.clear();
    }
    // Whether any key went down this frame (and is not yet taken by an earlier reader).
    bool AnyKeyDown() const { return !_keysDown.empty(); }
    // Text typed this frame, UTF-8.
    const std::string& InputString() const { return _text; }

    // Fed by the host (or a test) before the frame runs; cleared after it.
    void PressKey(Key key, unsigned modifiers = ModNone) { _keysDown.push_back({key, modifiers}); }
    void AddText(const std::string& utf8) { _text += utf8; }
    void EndFrame() {
        _keysDown.clear();
        _text.clear();
    }

private:
    struct Press {
        Key key;
        unsigned modifiers;
    };
    std::vector<Press> _keysDown;
    std::string _text;
};

}  // namespace Platform::Engine
