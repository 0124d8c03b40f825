#pragma once
// The keyboard's focus in the game scene: the navigator on the canvas and the ring it places
// around the focused button, drawn over everything (four thin palette-coloured edges).
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem {

// Adds the ring as the canvas's last child and the navigator to the canvas.
void BuildKeyboardFocus(::Platform::Engine::GameObject& canvas);

}  // namespace Lantrove::GameSystem
