/*
 * Picks the badge's picture from the open level's mode and the game configuration, and sets it on
 * the sibling image at each Reinitialise. Construct only looks up the image and the level data;
 * either may be absent, and the later steps check for that.
 */
#include "game/screen/badge/IconBadgeGameComponent.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Badge {

namespace {

// Configuration pictures are named without folder and extension ("packs/pack_0").
std::string ArtPath(const std::string& name) { return name.empty() ? std::string{} : "art/" + name + ".svg"; }

}  // namespace

void IconBadgeGameComponent::Construct(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
    _currentGameData = in.TryGet<Data::CurrentGameData>();
    if (_image == nullptr) {
        LOG_ERROR("badge icon '{}' has no image", Object().Name());
    }
}

std::string IconBadgeGameComponent::IconPath() const {
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    if (config == nullptr || _currentGameData == nullptr) {
        return {};
    }
    // Calendar levels are handled before the pack lookup, because their first mode parameter is
    // not a pack index.
    if (_currentGameData->Mode() == GameMode::Calendar) {
        return ArtPath(config->GetMonthAwards().hiddenMonth);
    }
    const auto& packs = config->Packs();
    const std::int32_t packId = _currentGameData->ModeParam1();
    // The id indexes the pack list: with 3 packs, 0 to 2 pass. The sign is tested before the cast
    // below, where -1 would turn into a huge index.
    if (packId < 0 || packId >= static_cast<std::int32_t>(packs.size())) {
        return {};
    }
    return ArtPath(packs[static_cast<std::size_t>(packId)].Icon);
}

void IconBadgeGameComponent::Reinitialise() {
    if (_image != nullptr) {
        _image->SetSprite(IconPath());
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Badge
