/*
 * Finds or creates the canvas group whose opacity makes up the fade, and clears that opacity on
 * every enable so that a reused panel does not start out visible.
 */
#include "framework/ads/splash/ContainerAdsSplashComponent.hpp"

#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"

namespace Tindrel::GameSystem::AdsSplash {

void ContainerAdsSplashComponent::Awake() {
    _canvasGroup = Object().GetComponent<Platform::Engine::CanvasGroup>();
    // A group already on the object is kept; otherwise one is added, so Group() is non-null once
    // Awake has run.
    if (_canvasGroup == nullptr) {
        _canvasGroup = &Object().AddComponent<Platform::Engine::CanvasGroup>();
    }
    _canvasGroup->SetAlpha(0);
}

void ContainerAdsSplashComponent::OnEnable() {
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
    }
}

void ContainerAdsSplashComponent::ShowLabel(bool shown) {
    if (label != nullptr) {
        label->SetActive(shown);
    }
}

}  // namespace Tindrel::GameSystem::AdsSplash
