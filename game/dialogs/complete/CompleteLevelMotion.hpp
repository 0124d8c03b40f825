#pragma once
// Moves of the completion dialogs' parts measured in world units (the view is 10 world units
// high), made as local moves so that they hold however the dialog's content is scaled. `rest`
// is the part's local position at rest.
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel::Motion {

// `units` world units straight up, in the local space of `rect`'s parent.
::Platform::Engine::Vector3 Up(const ::Platform::Engine::RectTransform& rect, float units);
// From `units` world units above `rest` back to `rest` over d (the start is set when it starts).
::Platform::Tween::Tween DropIn(::Platform::Tween::TweenManager& m, ::Platform::Engine::RectTransform& rect,
                                ::Platform::Engine::Vector3 rest, float units, float d);
// To `units` world units above `rest` over d.
::Platform::Tween::Tween MoveUp(::Platform::Tween::TweenManager& m, ::Platform::Engine::RectTransform& rect,
                                ::Platform::Engine::Vector3 rest, float units, float d);
// Back to `rest` over d.
::Platform::Tween::Tween MoveBack(::Platform::Tween::TweenManager& m, ::Platform::Engine::RectTransform& rect,
                                  ::Platform::Engine::Vector3 rest, float d);

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel::Motion
