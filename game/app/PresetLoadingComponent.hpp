#pragma once
// Takes over, once a frame, the current language's word index when the worker thread the storage
// starts at start-up and at a language change has finished it (see WordsIndexer). The frame only
// looks whether it is done: the index itself is never built here. Until it is taken over, the
// words wait for the worker when asked for, and the pools' warm-up waits for it (GameRoot).
#include "game/core/BaseGameComponent.hpp"

namespace Lantrove::GameSystem {

class PresetLoadingComponent final : public BaseGameComponent {
public:
    void Update() override;
};

}  // namespace Lantrove::GameSystem
