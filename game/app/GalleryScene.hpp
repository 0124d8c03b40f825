#pragma once
// The engine gallery: a scene that shows every drawing primitive (images, fills, sprites,
// grayscale, texts in several scripts, lines, a scroll view, canvas-group fades, tweens), kept
// as a visual check of the engine (`lantrove --gallery`).
namespace Platform::Engine {
class Application;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::App {

// Registers the scene "Gallery". `tweens` must outlive the scene.
void RegisterGallery(::Platform::Engine::Application& app, ::Platform::Tween::TweenManager& tweens);

}  // namespace Lantrove::App
