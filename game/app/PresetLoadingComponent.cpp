/*
 * Polls the storage for a finished word index every frame, doing nothing while environment or
 * storage is missing.
 */
#include "game/app/PresetLoadingComponent.hpp"

#include "game/data/Storage.hpp"

namespace Lantrove::GameSystem {

void PresetLoadingComponent::Update() {
    auto* env = Env();
    auto* storage = env != nullptr ? env->Storage() : nullptr;
    if (storage != nullptr) {
        storage->PollWords();
    }
}

}  // namespace Lantrove::GameSystem
