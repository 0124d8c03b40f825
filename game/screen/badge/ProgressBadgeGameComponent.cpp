/*
 * Turns the open level's mode and parameters into a share from 0 to 1 and sets the fill's right
 * anchor to it. Construct looks up the fill and the level data that Reinitialise and Progress then
 * use; without level data the bar is empty, and without a fill nothing is drawn.
 */
#include "game/screen/badge/ProgressBadgeGameComponent.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::Game::Components::Badge {

void ProgressBadgeGameComponent::Construct(::Platform::DI::Injector& in) {
    ::Platform::Engine::GameObject* fill = Object().Find("Fill");
    _fill = fill != nullptr ? &fill->Transform() : nullptr;
    _currentGameData = in.TryGet<Data::CurrentGameData>();
    if (_fill == nullptr) {
        LOG_ERROR("badge progress '{}' has no fill", Object().Name());
    }
}

float ProgressBadgeGameComponent::Progress() const {
    if (_currentGameData == nullptr || Env() == nullptr) {
        return 0;
    }
    // The first parameter depends on the mode: the month's key here, an index into the packs
    // below.
    if (_currentGameData->Mode() == GameMode::Calendar) {
        if (Env()->Storage() == nullptr) {
            return 0;
        }
        return Env()->Storage()->Player().CalendarProgress().GetMonthProgress(_currentGameData->ModeParam1());
    }
    const GameConfigAsset* config = Env()->GameConfig();
    const std::int32_t packId = _currentGameData->ModeParam1();
    // Checked before the cast to an unsigned index, where -1 would become huge; with 5 packs, 0 to
    // 4 pass and 5 gives 0.
    if (config == nullptr || packId < 0 || packId >= static_cast<std::int32_t>(config->Packs().size())) {
        return 0;
    }
    // The levels before the open one are done; the open one is not counted yet.
    return config->Packs()[static_cast<std::size_t>(packId)].CalcProgress(_currentGameData->ModeParam2(), false);
}

void ProgressBadgeGameComponent::Reinitialise() {
    if (_fill != nullptr) {
        // Only x moves, so the fill keeps its height; a share of 1.2 would stop at 1.
        _fill->SetAnchorMax({std::clamp(Progress(), 0.0f, 1.0f), _fill->AnchorMax().y});
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Badge
