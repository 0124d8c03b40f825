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
    // The scene's first frame wakes every component and draws the first screen: nothing more
    // is added to it.
    bool _firstFrame = true;
};

}  // namespace Lantrove::GameSystem
