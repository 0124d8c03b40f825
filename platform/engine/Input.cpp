#include "platform/engine/Input.hpp"

#include <algorithm>

namespace Platform::Engine {

bool Input::GetKeyDown(Key key) const { return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end(); }

bool Input::UseKeyDown(Key key) {
    const auto it = std::find(_keysDown.begin(), _keysDown.end(), key);
    if (it == _keysDown.end()) {
        return false;
    }
    _keysDown.erase(std::remove(_keysDown.begin(), _keysDown.end(), key), _keysDown.end());
    return true;
}

}  // namespace Platform::Engine
