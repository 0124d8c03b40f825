#pragma once
// Marks a screen where the keyboard types (the game screen: letters, Backspace, Enter to
// submit, Space to shuffle): there Tab and Shift+Tab still move the focus, but the arrows and
// Space keep their own meaning, Enter activates the focused button only while the focus ring
// shows, and typing a letter hides the ring so that Enter submits the word again.
#include "platform/engine/Component.hpp"

namespace Tindrel::GameSystem {

class FocusTabOnlyComponent final : public Platform::Engine::Component {};

}  // namespace Tindrel::GameSystem
