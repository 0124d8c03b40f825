#pragma once
// Carries on, a few milliseconds a frame, the indexing of the current language's word list that
// the storage starts at start-up and at a language change: the largest list takes several frames'
// worth of work, which done in one frame would freeze the game. Until the index is complete the
// words still answer for the whole list (see WordsContainer).
#include "game/core/BaseGameComponent.hpp"

namespace Lantrove::GameSystem {

class PresetLoadingComponent final : public BaseGameComponent {
public:
    // The work per frame, in seconds (at least one slice of the list is done each frame).
    double budgetSeconds = 0.004;

    void Update() override;

private:
    // The presets seen last frame. The frame new presets arrive in and the next are left alone:
    // they are the scene's first frame, which wakes every component, and the one that draws the
    // first screen, or the frame of a language change, which sets every text again, and the one
    // that draws them all anew.
    const void* _seen = nullptr;
    int _quietFrames = 0;
};

}  // namespace Lantrove::GameSystem
