#pragma once
// Marks a list or grid of buttons (its object's subtree): while the focus is on one of them,
// the arrow keys move it to the nearest button of the same group in the arrow's direction, so
// rows, columns and grids of any shape need no further setup.
#include "platform/engine/Component.hpp"

namespace Tindrel::GameSystem {

class FocusGroupComponent final : public Platform::Engine::Component {};

}  // namespace Tindrel::GameSystem
