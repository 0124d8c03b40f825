#pragma once
// The full-screen panel that covers the hand-over to an ad: its opacity (a canvas group on its
// own object) and a label shown only before interstitials. Its opacity is 0 whenever it becomes
// active; the splash controller fades it.
#include "framework/components/BaseTindrelComponent.hpp"

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
}  // namespace Platform::Engine

namespace Tindrel::GameSystem::AdsSplash {

class ContainerAdsSplashComponent final : public Components::BaseTindrelComponent {
public:
    // The label's object (set by the scene; may be null).
    Platform::Engine::GameObject* label = nullptr;

    Platform::Engine::CanvasGroup* Group() const { return _canvasGroup; }
    void ShowLabel(bool shown);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Tindrel::GameSystem::AdsSplash
