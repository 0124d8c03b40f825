#include "platform/engine/Input.hpp"

#include <algorithm>

namespace Platform::Engine {

bool Input::GetKeyDown(Key key) const { return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end(); }

}  // namespace Platform::Engine
