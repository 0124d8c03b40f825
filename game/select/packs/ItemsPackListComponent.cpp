/*
 * Builds the pack cards once and afterwards only re-lays and scrolls them. Injection supplies two
 * card factories and the layout, the configured packs decide which factory makes each card, and
 * UpdateElements hands the player's last opened pack to the layout as the scroll target.
 */
#include "game/select/packs/ItemsPackListComponent.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/select/packs/ItemPackComponent.hpp"
#include "game/select/packs/ItemsPackListLayout.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/ComponentFactory.hpp"
#include "platform/engine/GameObject.hpp"

#include <algorithm>

namespace Lantrove::GameSystem::Screens::SelectLevel {

void ItemsPackListComponent::Construct(::Platform::DI::Injector& in) {
    _simple = in.TryGet<CardFactory>(SimpleFactoryId);
    _infinity = in.TryGet<CardFactory>(InfinityFactoryId);
    _layout = Tindrel::Components::InjectFromSibling<ItemsPackListLayout>(in);
    // Missing parts are logged but do not stop the list: the methods below test each pointer
    // before using it.
    if (_simple == nullptr || _infinity == nullptr || _layout == nullptr) {
        LOG_ERROR("pack list '{}' lacks its card factories or its layout", Object().Path());
    }
}

void ItemsPackListComponent::FirstInitialisation() {
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    if (config != nullptr) {
        const auto& packs = config->Packs();
        // Each slot starts as null and stays null when its pack's factory is missing, so the index
        // still equals the pack id.
        _cards.assign(packs.size(), nullptr);
        // The layout puts the first child lowest, so creating the highest id first leaves pack 0
        // on top.
        for (std::int32_t id = static_cast<std::int32_t>(packs.size()) - 1; id >= 0; --id) {
            CardFactory* factory = packs[static_cast<std::size_t>(id)].Infinity ? _infinity : _simple;
            if (factory != nullptr) {
                ItemPackComponent* card = factory->Create(id);
                _cards[static_cast<std::size_t>(id)] = card;
                // "Pack<id>": a path a script can tap.
                if (card != nullptr && card->Object().Parent() != nullptr) {
                    card->Object().Parent()->SetName("Pack" + std::to_string(id));
                }
            }
        }
    }
    AddGlobalSubscriber<Tindrel::Environment::DataRestoreSignal>([this] { UpdateElements(); });
}

void ItemsPackListComponent::UpdateElements() {
    if (_layout == nullptr) {
        return;
    }
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    const std::int32_t last = storage != nullptr ? storage->Player().PacksProgress().LastOpenedPackId() : 0;
    // Marked dirty before MoveTo, so that a rebuild left pending here makes MoveTo hold its index
    // until the cards are placed.
    _layout->SetDirtyDelayed();
    _layout->MoveTo(std::max(0, last));
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
