/*
 * Derives a card's tap target and dimming from the player's progress, then applies the list's
 * visibility on top. UpdateItemPack runs on initialisation and after a data restore; it sets the
 * level, the open state and the two multipliers but leaves opacity and scale alone. Show or
 * FastShow has to follow to bring new multipliers to the canvas group and the transform.
 */
#include "game/select/packs/ItemPackComponent.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/data/PackInfo.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/select/packs/PackIdentity.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>
#include <cmath>

namespace Lantrove::GameSystem::Screens::SelectLevel {

namespace Tw = ::Platform::Tween;

void ItemPackComponent::Construct(::Platform::DI::Injector& in) {
    if (const auto* identity = in.TryGet<PackIdentity>()) {
        _packId = identity->packId;
    }
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
    _openGameScreen = Tindrel::Components::InjectFromSibling<OpenGameScreenByClickComponent>(in);
    _click = Tindrel::Components::InjectFromChildren<ClickComponent>(in);
    _tweens = in.TryGet<Tw::TweenManager>();
    if (_packId < 0 || _canvasGroup == nullptr || _openGameScreen == nullptr) {
        LOG_ERROR("pack card '{}' lacks its pack id, its canvas group or its open button", Object().Path());
    }
}

void ItemPackComponent::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::DataRestoreSignal>([this] { UpdateItemPack(); });
}

// The fade runs on the canvas group and the scaling on the transform, so both targets have to be
// cleared.
void ItemPackComponent::StopAnimations() {
    if (_tweens != nullptr) {
        _tweens->Forget(_canvasGroup);
        _tweens->Forget(&Object().Transform());
    }
}

void ItemPackComponent::UpdateItemPack() {
    StopAnimations();
    // No clamped visibility lies within 0.001 of -1, so the next Show runs even at an unchanged
    // progress and picks up new multipliers.
    _shownProgress = -1;
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    if (storage == nullptr || config == nullptr || _packId < 0) {
        return;
    }
    const auto& progress = storage->Player().PacksProgress();
    _level = progress.GetCurrentLevel(_packId);
    const auto& packs = config->Packs();
    if (_packId < static_cast<std::int32_t>(packs.size())) {
        const auto& pack = packs[static_cast<std::size_t>(_packId)];
        // With 40 levels, level 39 is kept and level 40 turns into 0; an infinite pack keeps its
        // count.
        if (!pack.Infinity && _level >= pack.CountLevels) {
            _level = 0;  // a finished pack is replayed from its first level
        }
    }
    _opened = progress.IsOpenedPack(_packId);
    if (_openGameScreen != nullptr) {
        _openGameScreen->Init(Game::GameMode::Pack, _packId, _level);
        _openGameScreen->place = Environment::Ads::PlaceInterstitial::StartFromPacksList;
        _openGameScreen->SetEnabled(_opened);
    }
    // The press feedback is switched together with the opening, so a locked card does not respond
    // as if it could open.
    if (_click != nullptr) {
        _click->SetEnable(_opened);
    }
    _multAlpha = _opened ? 1.0f : 0.5f;
    _multScale = _opened ? 1.0f : 0.95f;
}

void ItemPackComponent::Show(float progress) {
    if (_canvasGroup == nullptr || _tweens == nullptr) {
        return;
    }
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (std::abs(progress - _shownProgress) < 0.001f) {
        return;  // already there or on the way: a scroll frame that changes nothing starts nothing
    }
    _shownProgress = progress;
    StopAnimations();
    const float alpha = progress * _multAlpha;
    // At progress 0.5 an open card aims at alpha 0.5 and scale 0.95, a locked one at 0.25 and
    // 0.9025. At progress 0 an open card is fully transparent but still at 0.9 scale.
    const float scale = (0.9f + 0.1f * progress) * _multScale;
    Tw::TweenFade(*_tweens, *_canvasGroup, alpha, 0.3f);
    Tw::TweenScale(*_tweens, Object().Transform(), scale, 0.3f);
}

void ItemPackComponent::FastShow(float progress) {
    if (_canvasGroup == nullptr) {
        return;
    }
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Running tweens go first, or they would overwrite the values set below. There is no threshold
    // here, and recording the progress makes a following Show with the same value start nothing.
    StopAnimations();
    _shownProgress = progress;
    _canvasGroup->SetAlpha(progress * _multAlpha);
    const float scale = (0.9f + 0.1f * progress) * _multScale;
    Object().Transform().SetLocalScale({scale, scale, 1});
}

std::string ItemPackComponent::AutomationState() const {
    std::string state = "pack " + std::to_string(_packId);
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (!_opened || storage == nullptr) {
        return state + " locked";
    }
    const bool current = _packId == storage->Player().PacksProgress().LastOpenedPackId();
    // The level was already reset for a finished ordinary pack, so such a pack reports level 0. An
    // open pack other than the last opened one counts as done.
    return state + (current ? " play" : " done") + " level " + std::to_string(_level);
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
