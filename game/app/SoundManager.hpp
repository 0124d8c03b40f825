#pragma once
// The game's sound manager: effects and music follow the two switches of the player's settings
// record, read at each use, so a change takes effect at the next sound or the next music
// start. Without a storage the record's defaults (both on) apply.
#include "framework/sound/BaseSoundManager.hpp"

namespace Lantrove::Data::Player {
class Storage;
}

namespace Lantrove::Environment {

class SoundManager final : public Tindrel::Sound::BaseSoundManager {
public:
    // Default button sounds, loaded from the assets when the manager is injected.
    static constexpr const char* DefaultPointerDownPath = "sounds/click.ogg";
    static constexpr const char* DefaultPointerUpPath = "sounds/click_up.ogg";

    bool SoundOn() const override;
    bool MusicOn() const override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    Data::Player::Storage* _storage = nullptr;
};

}  // namespace Lantrove::Environment
