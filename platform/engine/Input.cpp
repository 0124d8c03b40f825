/*
 * Answers key queries by searching the list of this frame's presses; the Use variants also remove
 * what they match, so the order in which components ask matters.
 */
#include "platform/engine/Input.hpp"

#include <algorithm>

namespace Platform::Engine {

bool Input::GetKeyDown(Key key) const {
    return std::any_of(_keysDown.begin(), _keysDown.end(), [key](const Press& p) { return p.key == key; });
}

bool Input::GetKeyDown(Key key, unsigned modifiers) const {
    return std::any_of(_keysDown.begin(), _keysDown.end(),
                       [&](const Press& p) { return p.key == key && p.modifiers == modifiers; });
}

bool Input::UseKeyDown(Key key) {
    const auto before = _keysDown.size();
    // Removes repeated presses of the key too, so a second call in the same frame returns false
    // unless another press is fed in between.
    std::erase_if(_keysDown, [key](const Press& p) { return p.key == key; });
    return _keysDown.size() != before;
}

bool Input::UseKeyDown(Key key, unsigned modifiers) {
    const auto before = _keysDown.size();
    std::erase_if(_keysDown, [&](const Press& p) { return p.key == key && p.modifiers == modifiers; });
    return _keysDown.size() != before;
}

}  // namespace Platform::Engine
