#include "game/app/PresetLoadingComponent.hpp"

#include "game/data/Storage.hpp"

namespace Lantrove::GameSystem {

void PresetLoadingComponent::Update() {
    auto* env = Env();
    auto* storage = env != nullptr ? env->Storage() : nullptr;
    if (storage == nullptr || !storage->HasPreset()) {
        return;
    }
    if (const void* presets = &storage->Preset(); presets != _seen) {
        _seen = presets;
        _quietFrames = 2;
    }
    if (_quietFrames > 0) {
        --_quietFrames;
        return;
    }
    storage->ContinueLoading(budgetSeconds);
}

}  // namespace Lantrove::GameSystem
