#include "game/app/PresetLoadingComponent.hpp"

#include "game/data/Storage.hpp"

namespace Lantrove::GameSystem {

void PresetLoadingComponent::Update() {
    if (_firstFrame) {
        _firstFrame = false;
        return;
    }
    if (auto* env = Env(); env != nullptr && env->Storage() != nullptr) {
        env->Storage()->ContinueLoading(budgetSeconds);
    }
}

}  // namespace Lantrove::GameSystem
