#pragma once
// The sound manager as the environment exposes it (Env->Sound()): plays effects and one
// looping music track. This is the base the sound module builds on; whether effects and music
// are on is the game's to say.
#include "framework/components/BaseTindrelComponent.hpp"

namespace Tindrel::Sound {

class BaseSoundManager : public Components::BaseTindrelComponent {
public:
    virtual bool SoundOn() const = 0;
    virtual bool MusicOn() const = 0;
};

}  // namespace Tindrel::Sound
