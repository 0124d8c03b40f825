#pragma once
// The sound switch of the settings dialog. Shows the off picture (0) or the on picture (1) of
// its switch each time it becomes active and after each click. A click while sound is on
// plays the off sound first (still audible), then switches sound off and saves; while sound is
// off it switches sound on and saves first, then plays the on sound (now audible).
#include "framework/sound/BaseSoundManager.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <string>

namespace Tindrel::Sound {
class SwitchImageComponent;
}

namespace Lantrove::GameSystem::Dialogs {

class SoundSettingsComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    Tindrel::Sound::AudioClipPtr onSound;
    Tindrel::Sound::AudioClipPtr offSound;
    // Asset paths of the two sounds, for a scene that names them instead of handing clips over
    // (used when the clip itself is not set).
    std::string onSoundPath;
    std::string offSoundPath;

    void Click();
    void OnPointerClick(::Platform::Engine::PointerEventData& event) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    // Loads the two switch sounds before the first click.
    void FirstInitialisation() override;
    void Reinitialise() override { Refresh(); }

private:
    void Refresh();

    Tindrel::Sound::SwitchImageComponent* _switch = nullptr;  // among the children
};

}  // namespace Lantrove::GameSystem::Dialogs
