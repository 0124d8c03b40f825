/*
 * Loads the default button clips on injection and answers the sound and music switches from the
 * player's record.
 */
#include "game/app/SoundManager.hpp"

#include "game/data/Storage.hpp"
#include "platform/di/Injector.hpp"

namespace Lantrove::Environment {

void SoundManager::Construct(::Platform::DI::Injector& in) {
    _storage = in.Get<Data::Player::Storage>();
    // A clip that is already set is kept.
    if (!defaultPointerUpSound) {
        defaultPointerUpSound = Clip(DefaultPointerUpPath);
    }
    if (defaultPointerDownSound.empty()) {
        // A clip that fails to load is not added, so the list gets no null entry.
        if (auto clip = Clip(DefaultPointerDownPath)) {
            defaultPointerDownSound.push_back(std::move(clip));
        }
    }
}

bool SoundManager::SoundOn() const { return _storage == nullptr || _storage->Player().Settings().Sound(); }

bool SoundManager::MusicOn() const { return _storage == nullptr || _storage->Player().Settings().Music(); }

}  // namespace Lantrove::Environment
