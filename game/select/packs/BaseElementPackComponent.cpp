/*
 * Finds the card's pack id and hands it to the derived element whenever that element has to
 * redraw. Reinitialise and the restore signal both end in Refresh, so UpdateElementPackData must
 * be able to run repeatedly on the same object. Pack and Progress give the derived classes their
 * data and may return nullptr, which callers have to check.
 */
#include "game/select/packs/BaseElementPackComponent.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/data/PackInfo.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/select/packs/PackIdentity.hpp"
#include "platform/di/Injector.hpp"

namespace Lantrove::GameSystem::Screens::SelectLevel {

void BaseElementPackComponent::Construct(::Platform::DI::Injector& in) {
    if (const auto* identity = in.TryGet<PackIdentity>()) {
        _packId = identity->packId;
    }
    // Called after the id is read, so PackId() already holds it when an element looks up its
    // components.
    ConstructElement(in);
}

void BaseElementPackComponent::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::DataRestoreSignal>([this] { Refresh(); });
}

void BaseElementPackComponent::Reinitialise() { Refresh(); }

void BaseElementPackComponent::Refresh() {
    // Without a PackIdentity the id stays -1 and the element is not told to update.
    if (_packId >= 0) {
        UpdateElementPackData(_packId);
    }
}

const Data::PackInfo* BaseElementPackComponent::Pack(std::int32_t packId) const {
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    if (config == nullptr || packId < 0 || packId >= static_cast<std::int32_t>(config->Packs().size())) {
        return nullptr;
    }
    return &config->Packs()[static_cast<std::size_t>(packId)];
}

Data::Player::PacksProgressSimplePlayerData* BaseElementPackComponent::Progress() const {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    return storage != nullptr ? &storage->Player().PacksProgress() : nullptr;
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
