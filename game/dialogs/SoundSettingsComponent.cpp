/*
 * Toggles the player's saved sound setting on a click and mirrors it in a switch picture found
 * among the children. The stored setting is the only state: the picture is read back from it after
 * each change and on each reinitialisation. Clips come from the scene or are looked up by path.
 */
#include "game/dialogs/SoundSettingsComponent.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/sound/SwitchImageComponent.hpp"
#include "game/data/Storage.hpp"

namespace Lantrove::GameSystem::Dialogs {

void SoundSettingsComponent::Construct(::Platform::DI::Injector& in) {
    _switch = Tindrel::Components::InjectFromChildren<Tindrel::Sound::SwitchImageComponent>(in);
}

void SoundSettingsComponent::FirstInitialisation() {
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    if (sound != nullptr) {
        // A clip handed over by the scene takes precedence over its path.
        if (onSound == nullptr && !onSoundPath.empty()) {
            onSound = sound->Clip(onSoundPath);
        }
        if (offSound == nullptr && !offSoundPath.empty()) {
            offSound = sound->Clip(offSoundPath);
        }
    }
}

void SoundSettingsComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*event*/) { Click(); }

void SoundSettingsComponent::Click() {
    auto* env = Env();
    if (env == nullptr || env->Storage() == nullptr) {
        return;
    }
    auto* sound = env->Sound();
    auto& settings = env->Storage()->Player().Settings();
    // Falls back on the path when the field is still empty at the click, for instance because
    // there was no sound manager at initialisation. The clip found here is not kept in the field.
    auto clip = [sound](const Tindrel::Sound::AudioClipPtr& set, const std::string& path) {
        return set != nullptr || path.empty() || sound == nullptr ? set : sound->Clip(path);
    };
    if (settings.Sound()) {
        if (sound != nullptr)
            sound->Play(clip(offSound, offSoundPath));
        settings.SetSound(false).Save();
    } else {
        settings.SetSound(true).Save();
        if (sound != nullptr)
            sound->Play(clip(onSound, onSoundPath));
    }
    Refresh();
}

void SoundSettingsComponent::Refresh() {
    if (_switch == nullptr) {
        return;
    }
    auto* env = Env();
    // Without an environment or storage the switch shows on, although Click does nothing in that
    // state.
    const bool on = env == nullptr || env->Storage() == nullptr || env->Storage()->Player().Settings().Sound();
    _switch->Switch(on ? 1 : 0);
}

}  // namespace Lantrove::GameSystem::Dialogs
