#pragma once
// The loading scene's component. When created it prepares the engine (screen kept awake,
// 30 frames per second, single touch, tweens logging errors only, capacity 500 tweens and 300
// sequences); when started it shows progress 0 and fades its canvas group in over 0.5 s;
// when the fade ends it starts the remote-configuration service's dependency check, whose completion (whatever the
// outcome) releases the loading routine: switch on the objects of ActivateAfter, wait for the
// check, load "GameScene" asynchronously, and show the load's progress each frame as a fill
// and as one letter of "a".."z".
#include "game/core/DeviceHooks.hpp"
#include "platform/di/Injectable.hpp"
#include "platform/engine/Component.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Platform::Engine
namespace Platform::Services {
class IRemoteConfigService;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem {

class LoadingComponent final : public ::Platform::Engine::Component, public ::Platform::DI::Injectable {
public:
    static constexpr const char* GameSceneName = "GameScene";
    static constexpr int TargetFrameRate = 30;
    static constexpr int TweensCapacity = 500;
    static constexpr int SequencesCapacity = 300;
    static constexpr float FadeInDuration = 0.5f;

    // The letter shown for a progress: "abcdefghijklmnopqrstuvwxyz"[min(trunc(clamp(p) * 26), 25)].
    static std::string LetterForProgress(float progress);

    // Scene objects switched on when the fade-in ends (set by the scene builder).
    std::vector<::Platform::Engine::GameObject*> ActivateAfter;
    // The image whose fill amount shows progress (optional; set by the scene builder).
    ::Platform::Engine::Image* ProgressImage = nullptr;

    bool ServicesReady() const { return _servicesReady; }
    void Inject(::Platform::DI::Injector& in) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowProgress(float progress);
    void OnFadeIn();
    ::Platform::Engine::Routine Loading();

    ::Platform::Engine::CanvasGroup* _container = nullptr;
    ::Platform::Engine::Text* _text = nullptr;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    ::Platform::Services::IRemoteConfigService* _remoteService = nullptr;
    const DeviceHooks* _device = nullptr;
    bool _servicesReady = false;
};

}  // namespace Lantrove::GameSystem
