#pragma once
// Builds a tutorial pointer: the object "Tutorial" (stretched over `parent`) with its
// TutorialComponent, and below it the hand (pointer switched off until a gesture starts) with the
// tap's blink. Put it after (over) what it points at; for the tap gesture, place the returned
// component's Pointer() object over the button (its pivot is the fingertip).
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Common {

class TutorialComponent;

struct TutorialPointerSettings {
    // The hand's side in reference-canvas units.
    float handSize = 170;
};

TutorialComponent& BuildTutorialPointer(::Platform::Engine::GameObject& parent,
                                        const TutorialPointerSettings& settings = {});

}  // namespace Lantrove::GameSystem::Screens::Common
