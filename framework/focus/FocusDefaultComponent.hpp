#pragma once
// Marks the button a dialog's focus starts on (its main one: "Next level" on the completion
// dialogs). A keyboard player who faces the dialog finds the ring there as soon as the button
// can take it, and the first Tab starts there too; a player using the pointer sees no ring.
#include "platform/engine/Component.hpp"

namespace Tindrel::GameSystem {

class FocusDefaultComponent final : public Platform::Engine::Component {};

}  // namespace Tindrel::GameSystem
